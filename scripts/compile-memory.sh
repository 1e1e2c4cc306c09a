#!/usr/bin/env bash
# Measures what each translation unit of a configured build tree costs to
# compile, alone, with the tree's own command:
#   scripts/compile-memory.sh [options] [build-dir] [count]
#     build-dir      a configured tree (default build/default; any preset's, or
#                    the fuzz build's)
#     count          how many of the heaviest to list (default 10)
#     --match REGEX  only the sources whose path (relative to the sources)
#                    matches the extended regular expression
#     --limit-mb N   exit 1 when a unit's peak exceeds N MiB
#     -j N           compiles at once (default: scripts/build-jobs.sh for the
#                    tree's configuration)
#     --no-lines     skip counting the preprocessed lines (one more -E pass)
#     --record       compile nothing: report what the tree's builds recorded
#                    (the compile guard's build/<preset>/compile-memory.log),
#                    each unit's last compile
# Prints the heaviest units by peak resident memory and by CPU time (user and
# system), then one line of totals. Each compile writes a temporary object,
# so the tree itself is left as it is. The per-job peaks in build-jobs.sh
# come from this report.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"

usage() { sed -n '4,16s/^# \{0,1\}//p' "$0" >&2; exit "${1:-2}"; }
match="" limit_mb="" jobs="" lines=true from_record=false positional=()
while [ $# -gt 0 ]; do
  case "$1" in
    --match) [ $# -ge 2 ] || usage; match="$2"; shift 2 ;;
    --limit-mb) [ $# -ge 2 ] || usage; limit_mb="$2"; shift 2 ;;
    -j) [ $# -ge 2 ] || usage; jobs="$2"; shift 2 ;;
    --no-lines) lines=false; shift ;;
    --record) from_record=true; shift ;;
    -h | --help) usage 0 ;;
    -*) echo "compile-memory.sh: unknown option $1" >&2; usage ;;
    *) positional+=("$1"); shift ;;
  esac
done
tree="${positional[0]:-$here/../build/default}"
count="${positional[1]:-10}"
[[ $count =~ ^[0-9]+$ ]] || usage
[ -z "$limit_mb" ] || [[ $limit_mb =~ ^[0-9]+$ ]] || usage

# The guard's record: "peak-KiB cpu-s object unit" a compile, the last one of
# each object counting.
if $from_record; then
  log="$tree/compile-memory.log"
  [ -f "$log" ] || { echo "compile-memory.sh: $log does not exist: build the tree first (the compile guard writes it)" >&2; exit 2; }
  latest=$(awk '{ last[$3] = $0 } END { for (o in last) print last[o] }' "$log" |
    awk -v m="$match" 'm == "" || $4 ~ m { printf "%d %.1f %s\n", $1 / 1024, $2, $4 }')
  [ -n "$latest" ] || { echo "compile-memory.sh: no recorded unit${match:+ matches \"$match\"}" >&2; exit 2; }
  echo "heaviest by peak resident memory (MiB), as last built:"
  sort -k1,1nr <<<"$latest" | head -n "$count" | awk '{ printf "%8d  %s\n", $1, $3 }'
  echo "heaviest by CPU time, user + system (s):"
  sort -k2,2nr <<<"$latest" | head -n "$count" | awk '{ printf "%8.1f  %s\n", $2, $3 }'
  sort -k1,1nr <<<"$latest" | awk 'NR == 1 { max = $1; f = $3 } { cpu += $2 }
    END { printf "total: %d TUs, %.0f CPU s, max RSS %d MiB (%s)\n", NR, cpu, max, f }'
  if [ -n "$limit_mb" ]; then
    over=$(awk -v lim="$limit_mb" '$1 > lim { printf "  %d MiB  %s\n", $1, $3 }' <<<"$latest")
    if [ -n "$over" ]; then
      echo "compile-memory.sh: over the limit of $limit_mb MiB:" >&2
      echo "$over" >&2
      exit 1
    fi
  fi
  exit 0
fi

db="$tree/compile_commands.json"
if [ ! -f "$db" ] || [ ! -f "$tree/CMakeCache.txt" ]; then
  echo "compile-memory.sh: $tree is not a configured build tree (no compile_commands.json); configure it first, e.g. cmake --preset default" >&2
  exit 2
fi
for tool in jq /usr/bin/time; do
  command -v "$tool" >/dev/null || { echo "compile-memory.sh: $tool is missing (apt-get install ${tool##*/})" >&2; exit 2; }
done
tree="$(cd "$tree" && pwd)"
src=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$tree/CMakeCache.txt")

if [ -z "$jobs" ]; then
  # The tree's configuration decides the per-job peak to plan for.
  preset=default
  grep -qE '^ZEMT_(SANITIZE|FUZZ):BOOL=ON' "$tree/CMakeCache.txt" && preset=sanitize
  grep -qE '^ZEMT_TSAN:BOOL=ON' "$tree/CMakeCache.txt" && preset=tsan
  jobs=$(bash "$here/build-jobs.sh" "$preset")
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One job file a unit: its directory, its source and its command.
n=0
while IFS= read -r dir && IFS= read -r file && IFS= read -r cmd; do
  rel=${file#"$src"/}
  if [ -n "$match" ] && ! [[ $rel =~ $match ]]; then continue; fi
  n=$((n + 1))
  printf '%s\n%s\n%s\n' "$dir" "$rel" "$cmd" >"$work/$n.job"
done < <(jq -r '.[] | .directory, .file, (.command // (.arguments | map(@sh) | join(" ")))' "$db")
if [ "$n" -eq 0 ]; then
  echo "compile-memory.sh: no translation unit in $db${match:+ matches \"$match\"}" >&2
  exit 2
fi

# Compiles one unit under /usr/bin/time and writes its result line:
# "peak-KiB user-s system-s preprocessed-lines path", or "FAILED path".
# Run through xargs.
# shellcheck disable=SC2317
measure() {
  local job=$1 dir rel cmd w skip=""
  { IFS= read -r dir; IFS= read -r rel; IFS= read -r cmd; } <"$work/$job.job"
  local -a words args=() pp=()
  # The command is written for a shell, as the build runs it.
  eval "words=($cmd)"
  # The compile guard runs the command after its "--"; a launcher (ccache and
  # the like) would answer from its cache.
  if [[ ${words[1]:-} == */compile-guard.sh ]]; then
    while [ ${#words[@]} -gt 1 ] && [ "${words[0]}" != -- ]; do words=("${words[@]:1}"); done
    words=("${words[@]:1}")
  fi
  while [ ${#words[@]} -gt 1 ]; do
    case "${words[0]}" in
      *=* | */ccache | ccache | */sccache | sccache | */distcc | distcc | */icecc | icecc | */env | env)
        words=("${words[@]:1}") ;;
      *) break ;;
    esac
  done
  # Our own output replaces the tree's object and dependency files.
  for w in "${words[@]}"; do
    if [ -n "$skip" ]; then skip=""; continue; fi
    case "$w" in
      -o | -MF | -MT | -MQ) skip=1 ;;
      -o* | -MF* | -MT* | -MQ* | -MD | -MMD) ;;
      *) args+=("$w") ;;
    esac
  done
  local lines=-
  if ! (cd "$dir" && /usr/bin/time -f '%M %U %S' -o "$work/$job.time" \
      "${args[@]}" -o "$work/$job.o" >"$work/$job.log" 2>&1); then
    echo "FAILED $rel" >"$work/$job.res"
  else
    if [ "$count_lines" = true ]; then
      for w in "${args[@]}"; do [ "$w" = -c ] || pp+=("$w"); done
      lines=$(cd "$dir" && "${pp[@]}" -E -P 2>/dev/null | wc -l) || lines=-
    fi
    echo "$(tail -n 1 "$work/$job.time") $lines $rel" >"$work/$job.res"
  fi
  rm -f "$work/$job.o"
  if [ -t 2 ]; then
    local results=("$work"/*.res)
    printf '\r\033[K  measured %d of %d' "${#results[@]}" "$total" >&2
  fi
}
export -f measure
export work count_lines=$lines total=$n

echo "compile-memory.sh: compiling $n translation units of $tree, $jobs at once..." >&2
# A unit that breaks the worker itself shows as missing below.
seq "$n" | xargs -P "$jobs" -I{} bash -c 'measure {}' || true
[ -t 2 ] && printf '\r\033[K' >&2
cat "$work"/*.res >"$work/all" 2>/dev/null || true
measured=$(wc -l <"$work/all")
[ "$measured" -eq "$n" ] || echo "compile-memory.sh: only $measured of $n units were measured" >&2

failed=$(grep -c '^FAILED ' "$work/all" || true)
grep -v '^FAILED ' "$work/all" | awk '{ printf "%d %.1f %s %s\n", $1 / 1024, $2 + $3, $4, $5 }' >"$work/ok" || true

echo "heaviest by peak resident memory (MiB):"
sort -k1,1nr "$work/ok" | head -n "$count" | awk '{ printf "%8d  %s\n", $1, $4 }'
echo "heaviest by CPU time, user + system (s):"
sort -k2,2nr "$work/ok" | head -n "$count" | awk '{ printf "%8.1f  %s\n", $2, $4 }'
median=$(awk '$3 != "-" { print $3 }' "$work/ok" | sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }')
sort -k1,1nr "$work/ok" | awk -v failed="$failed" -v median="$median" '
  NR == 1 { max = $1; maxfile = $4 }
  { cpu += $2 }
  END {
    printf "total: %d TUs, %.0f CPU s", NR, cpu
    if (NR) printf ", max RSS %d MiB (%s)", max, maxfile
    if (median != "") printf ", median %d preprocessed lines", median
    if (failed) printf ", %d failed", failed
    printf "\n"
  }'

status=0
if [ "$failed" -gt 0 ]; then
  for r in "$work"/*.res; do
    if grep -q '^FAILED ' "$r"; then
      echo "compile-memory.sh: $(cut -d' ' -f2- "$r") did not compile:" >&2
      head -n 20 "${r%.res}.log" >&2
    fi
  done
  status=2
fi
if [ -n "$limit_mb" ]; then
  over=$(awk -v lim="$limit_mb" '$1 > lim { printf "  %d MiB  %s\n", $1, $4 }' "$work/ok")
  if [ -n "$over" ]; then
    echo "compile-memory.sh: over the limit of $limit_mb MiB:" >&2
    echo "$over" >&2
    [ $status -ne 0 ] || status=1
  fi
fi
exit $status
