#!/usr/bin/env bash
# Checks C++ files against .clang-format (clang-format 14).
#   scripts/check-format.sh [file...]
# With files, checks those; without, every git-tracked .h/.cpp. Either way
# ZEMTGenerated/ (written by the generator) and tests/codegen/fixtures/ (the
# tests read them by line number) are left out. Prints each file whose
# formatting differs and exits 1 if any does. Fix one with `clang-format -i`.
set -euo pipefail

command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed (scripts/setup.sh)" >&2; exit 2; }
version=$(clang-format --version | sed -n 's/.*version \([0-9]*\).*/\1/p')
[ "$version" = 14 ] || echo "check-format: clang-format $version, not 14: its output may differ" >&2

if [ $# -eq 0 ]; then
    cd "$(dirname "$0")/.."
    mapfile -t files < <(git ls-files -- '*.h' '*.cpp')
else
    files=("$@")
fi

tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
status=0
for f in "${files[@]}"; do
    case "$f" in
        ZEMTGenerated/* | */ZEMTGenerated/* | tests/codegen/fixtures/* | */tests/codegen/fixtures/*) continue ;;
    esac
    if [ ! -f "$f" ]; then
        echo "check-format: $f: no such file" >&2
        status=2
    elif ! clang-format --style=file "$f" >"$tmp"; then
        echo "check-format: clang-format failed on $f" >&2
        status=2
    elif ! cmp -s "$tmp" "$f"; then
        echo "$f"
        [ $status -ne 0 ] || status=1
    fi
done
exit $status
