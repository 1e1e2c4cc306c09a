#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and runs each for a share of
# a bounded time (FUZZ_SECONDS in all, default 60): the save-file decoder and
# loader (tests/fuzz, a small project of its own), and, over the whole system
# built for fuzzing (ZEMT_FUZZ), the content reader with the scene build, the
# strategy content reader, the application of decoded snapshots to a world,
# the key-value, timer and inventory saves' readers and the input timeline's
# (tests/fuzz/system). Each target runs with a temporary folder of its own,
# which must be empty when it ends. Exits non-zero on a crash, a leak, a
# sanitizer report or files left behind; the failing input is left in that
# target's folder under build/fuzz/. ZEMT_CMAKE_ARGS adds configure
# options to the system's build (CI: -DZEMT_LINE_TABLES_ONLY=ON).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${FUZZ_BUILD_DIR:-$root/build/fuzz}"
seconds="${FUZZ_SECONDS:-60}"
cxx="${FUZZ_CXX:-clang++}"
read -ra extra <<<"${ZEMT_CMAKE_ARGS:-}"
# Its compiles carry AddressSanitizer and UndefinedBehaviorSanitizer, as the
# sanitize preset's do.
jobs="${FUZZ_JOBS:-$(bash "$root/scripts/build-jobs.sh" sanitize)}"

if ! command -v "$cxx" >/dev/null 2>&1; then
  echo "fuzz.sh: $cxx not found (libFuzzer needs clang)" >&2
  exit 2
fi

# -O1, as libFuzzer's own guide builds: the sanitizers' checks stay cheap to
# run and the system's build is lighter than at -O2.
opt=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g -DNDEBUG")
cmake -S "$root/tests/fuzz" -B "$build/save" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" "${opt[@]}" >/dev/null
cmake --build "$build/save" -j "$jobs" --target save_file_fuzzer
cmake -S "$root" -B "$build/system" -G Ninja -DCMAKE_CXX_COMPILER="$cxx" "${opt[@]}" \
  -DZEMT_FUZZ=ON -DZEMT_BUILD_TESTS=OFF -DZEMT_BUILD_BENCH=OFF "${extra[@]}" >/dev/null
cmake --build "$build/system" -j "$jobs" --target content_fuzzer strategy_content_fuzzer snapshot_apply_fuzzer key_value_save_fuzzer \
  timer_save_fuzzer inventory_fuzzer input_timeline_fuzzer
# The compile guard's record of both builds: their heaviest compile.
for tree in "$build/save" "$build/system"; do
  { bash "$root/scripts/compile-memory.sh" --record "$tree" 1 || true; } | sed -n 's/^total: /fuzz.sh: compiles of '"${tree##*/}"': /p'
done

# name, binary, checked-in seeds, longest input
targets=(
  "save $build/save/save_file_fuzzer $root/tests/fuzz/corpus 4096"
  "content $build/system/tests/fuzz/system/content_fuzzer $root/tests/fuzz/corpus-content 8192"
  "strategy $build/system/tests/fuzz/system/strategy_content_fuzzer $root/tests/fuzz/corpus-strategy 8192"
  "apply $build/system/tests/fuzz/system/snapshot_apply_fuzzer $root/tests/fuzz/corpus-apply 4096"
  "keyvalue $build/system/tests/fuzz/system/key_value_save_fuzzer $root/tests/fuzz/corpus-keyvalue 4096"
  "timers $build/system/tests/fuzz/system/timer_save_fuzzer $root/tests/fuzz/corpus-timers 4096"
  "inventory $build/system/tests/fuzz/system/inventory_fuzzer $root/tests/fuzz/corpus-inventory 4096"
  "timeline $build/system/tests/fuzz/system/input_timeline_fuzzer $root/tests/fuzz/corpus-timeline 4096"
)
share=$(( seconds / ${#targets[@]} ))
(( share < 1 )) && share=1
for t in "${targets[@]}"; do
  read -r name binary seeds maxlen <<<"$t"
  # Work on a copy so the checked-in seeds stay as they are.
  work="$build/$name/corpus"
  mkdir -p "$work"
  cp -n "$seeds/"* "$work/" 2>/dev/null || true
  # The target's scratch files go to a folder of its own (std::filesystem's
  # temp_directory_path() reads TMPDIR), so what it leaves behind shows.
  tmp="$build/$name/tmp"
  rm -rf "$tmp"
  mkdir -p "$tmp"
  echo "fuzz.sh: $name for ${share}s"
  (cd "$build/$name" && TMPDIR="$tmp" "$binary" "$work" -max_total_time="$share" -max_len="$maxlen" -timeout=10 \
    -rss_limit_mb=2048 -print_final_stats=1)
  left=$(find "$tmp" -mindepth 1 | wc -l)
  if (( left > 0 )); then
    echo "fuzz.sh: $name left $left files in $tmp" >&2
    exit 1
  fi
done
