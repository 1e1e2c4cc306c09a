#!/usr/bin/env bash
# Builds the save-file fuzzer with clang's libFuzzer and runs it for a
# bounded time (FUZZ_SECONDS, default 60). Exits non-zero on a crash, a leak
# or a sanitizer report; the failing input is left in build/fuzz/.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build/fuzz}"
seconds="${FUZZ_SECONDS:-60}"
cxx="${FUZZ_CXX:-clang++}"

if ! command -v "$cxx" >/dev/null 2>&1; then
  echo "fuzz.sh: $cxx not found (libFuzzer needs clang)" >&2
  exit 2
fi

cmake -S "$root/tests/fuzz" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target save_file_fuzzer

# Work on a copy so the checked-in seeds stay as they are.
work="$build/corpus"
mkdir -p "$work"
cp -n "$root/tests/fuzz/corpus/"* "$work/" 2>/dev/null || true

cd "$build"
"$build/save_file_fuzzer" "$work" \
  -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
