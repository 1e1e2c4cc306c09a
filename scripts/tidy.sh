#!/usr/bin/env bash
# Static analysis: clang-tidy 14 with the root .clang-tidy over the
# hand-written sources of the system, the platform layer and the game; the
# tests and ZEMTGenerated/ (written by the generator) are left out, and the
# headers are checked through the files that include them.
#   scripts/tidy.sh [regex]
# It configures build/tidy as the default preset does, without tests and
# benchmarks, for its compile_commands.json only: nothing is built (no header
# is generated into the build tree). The sources are checked in the build's
# unity batches, as they are compiled: a batch parses the headers its files
# share once, which makes the run several times faster than file by file. A
# regex narrows the batches and files (matched against the absolute path).
# One clang-tidy a core (TIDY_JOBS to change); every finding is printed once,
# and the exit status is 1 if there is any (2 on an error of its own).
set -euo pipefail
cd "$(dirname "$0")/.."

for tool in clang-tidy cmake jq; do
    command -v "$tool" >/dev/null || { echo "tidy: $tool is not installed (scripts/setup.sh)" >&2; exit 2; }
done
version=$(clang-tidy --version | sed -n 's/.*version \([0-9]*\).*/\1/p')
[ "$version" = 14 ] || echo "tidy: clang-tidy $version, not 14: its findings may differ" >&2

build=build/tidy
mkdir -p "$build"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    -DZEMT_BUILD_TESTS=OFF -DZEMT_BUILD_BENCH=OFF >"$build/configure.log" 2>&1 ||
    { cat "$build/configure.log" >&2; exit 2; }

folders='core|commands|serialization|components|strategies|game|ui|MorvaneFramework|gameplay|DunroFramework|engine|sdk|apps'
batches="$build/(CMakeFiles/zemt\.dir|engine|sdk|apps)/.*/unity_[0-9]+_cxx\.cxx"
files="${1:-^$PWD/($batches|($folders)/.*\.cpp)\$}"
jobs="${TIDY_JOBS:-$(nproc)}"
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

# One clang-tidy a file, each writing its own log (plain xargs: a worker that
# dies cannot leave the run waiting); a log ends with the file's exit status.
jq -r '.[].file' "$build/compile_commands.json" | grep -E "$files" | sort -u >"$out/files"
[ -s "$out/files" ] || { echo "tidy: no file matches $files" >&2; exit 2; }
n=0
while read -r f; do
    n=$((n + 1))
    printf '%s\0%s\0' "$f" "$out/$n.log"
done <"$out/files" |
    xargs -0 -n 2 -P "$jobs" sh -c 'clang-tidy -p "$0" --quiet "$1" >"$2" 2>&1; echo "status $?" >>"$2"' "$build"
log="$out/all.log"
cat "$out"/*.log >"$log"

# A finding is a diagnostic in a source of the tree; a header included by
# several batches is reported by each, so each finding is shown once. The
# batches themselves include .cpp files by design (bugprone-suspicious-include).
diagnostic="^$PWD/[^ ]*:[0-9]+:[0-9]+: (warning|error):"
findings=$(grep -E "$diagnostic" "$log" | grep -v "^$PWD/$build/" | sort -u || true)
if [ -n "$findings" ]; then
    # Each finding with the lines clang-tidy shows under it.
    awk -v d="$diagnostic" -v b="^$PWD/$build/" '
        $0 ~ d { show = ($0 !~ b) && !seen[$0]++ }
        /^(status [0-9]+|[0-9]+ warnings? (and [0-9]+ errors? )?generated|Suppressed [0-9]+ warnings|Use -header-filter)/ { show = 0 }
        show' "$log"
    echo "tidy: $(echo "$findings" | wc -l) finding(s)" >&2
    exit 1
fi
if grep -qE '^[^ ]*:[0-9]+:[0-9]+: error:' "$log"; then
    grep -E '^[^ ]*:[0-9]+:[0-9]+: error:' "$log" >&2
    echo "tidy: clang-tidy could not read a file (errors above)" >&2
    exit 2
fi
if grep -qvx 'status 0' <(grep '^status ' "$log"); then
    cat "$log" >&2
    echo "tidy: clang-tidy failed on a file" >&2
    exit 2
fi
echo "tidy: $(wc -l <"$out/files") files, no findings"
