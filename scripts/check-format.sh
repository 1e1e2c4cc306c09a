#!/usr/bin/env bash
# Checks C++ files against .clang-format (clang-format 14).
#   scripts/check-format.sh [file...]
# With files, checks those; without, every git-tracked .h/.cpp. Either way
# ZEMTGenerated/ (written by the generator) and tests/codegen/fixtures/ (the
# tests read them by line number) are left out. Prints each file whose
# formatting differs and exits 1 if any does (2 on an error). Fix one with
# `clang-format -i`.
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

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
status=0
checked=()
for f in "${files[@]}"; do
    case "$f" in
        ZEMTGenerated/* | */ZEMTGenerated/* | tests/codegen/fixtures/* | */tests/codegen/fixtures/*) continue ;;
    esac
    if [ -f "$f" ]; then
        checked+=("$f")
    else
        echo "check-format: $f: no such file" >&2
        status=2
    fi
done

# Checks a batch in one clang-format process: its replacements come out as
# one XML document a file, in order, and a file with none is formatted. A
# file with replacements is formatted in full and compared, so what counts
# as a difference is exactly the formatted text differing. Prints the files
# that differ; exits 2 when clang-format fails. Run through xargs.
# shellcheck disable=SC2317
check_batch() {
    local xml f i=0
    local -a flagged=()
    if ! xml=$(clang-format --style=file --output-replacements-xml "$@" 2>/dev/null); then
        # Each file of the batch alone, to tell which failed (with
        # clang-format's message) from which differ.
        local out msg status=0
        out=$(mktemp)
        for f in "$@"; do
            # Its message in one write, so parallel batches do not mix theirs.
            if ! msg=$(clang-format --style=file "$f" 2>&1 >"$out"); then
                printf '%s\ncheck-format: clang-format failed on %s\n' "$msg" "$f" >&2
                status=2
            elif ! cmp -s "$out" "$f"; then
                echo "$f"
            fi
        done
        rm -f "$out"
        return "$status"
    fi
    mapfile -t flagged < <(awk '/^<replacements / { n++ } /^<replacement / { hit[n] = 1 }
        END { for (i in hit) print i }' <<<"$xml")
    local -a all=("$@")
    for i in "${flagged[@]}"; do
        f=${all[i - 1]}
        clang-format --style=file "$f" | cmp -s - "$f" || echo "$f"
    done
}
export -f check_batch

# Batches small enough that every core gets several.
jobs=$(nproc)
per=$(( ${#checked[@]} / (jobs * 4) + 1 ))
[ "$per" -gt 64 ] && per=64
if [ ${#checked[@]} -gt 0 ]; then
    printf '%s\n' "${checked[@]}" >"$tmp/files"
    xargs -d '\n' -n "$per" -P "$jobs" bash -c 'check_batch "$@"' _ <"$tmp/files" >"$tmp/differ" || status=2
    # In the order the files were given, as one process a file would print them.
    awk 'NR == FNR { differ[$0] = 1; next } $0 in differ' "$tmp/differ" "$tmp/files" >"$tmp/ordered"
    if [ -s "$tmp/ordered" ]; then
        cat "$tmp/ordered"
        [ $status -ne 0 ] || status=1
    fi
fi
exit $status
