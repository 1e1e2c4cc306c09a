#!/usr/bin/env bash
# The compile guard: the build's compiler launcher. It runs one compile,
# records its peak resident memory and CPU time, and checks the peak against
# the configuration's limit (cmake/compile-limits.txt):
#   compile-guard.sh <record> <configuration> <limit-MiB> -- <compile command...>
# The record gets one line a compile: "peak-KiB cpu-s object source", so any
# build can show its heaviest units (scripts/compile-memory.sh --record).
# Over the limit it warns; with ZEMT_COMPILE_GUARD=fail in the environment
# (CI) the compile fails instead, naming the unit and its figure, and its
# object is removed so the next build compiles it again.
# ZEMT_COMPILE_LIMIT_MIB, when set, replaces the limit (to try the guard).
set -uo pipefail
if [ $# -lt 5 ] || [ "$4" != -- ]; then
  echo "usage: compile-guard.sh <record> <configuration> <limit-MiB> -- <command...>" >&2
  exit 2
fi
record=$1 config=$2 limit_mib=${ZEMT_COMPILE_LIMIT_MIB:-$3}
shift 4
# Without the timer the compile still runs, unmeasured.
[ -x /usr/bin/time ] || exec "$@"

object="" source="" prev=""
for a in "$@"; do
  case "$prev" in
    -o) object=$a ;;
    -c) source=$a ;;
  esac
  prev=$a
done

# The unit's name for the record and messages: the source below the project's
# folder, and for a unity batch the files it holds ("batch(a.cpp,b.cpp)").
root=$(cd "$(dirname "$0")/.." && pwd -P)
unit=${source:-${object:--}}
unit=${unit#"$root"/}
if [[ $unit == *Unity/unity_* ]] && [ -f "$source" ]; then
  held=$(sed -n 's|^#include "\(.*\)"$|\1|p' "$source" | sed "s|^$root/||" | paste -sd, -)
  unit="$unit($held)"
fi

times=$(mktemp "${TMPDIR:-/tmp}/compile-guard.XXXXXX")
/usr/bin/time -f '%M %U %S' -o "$times" "$@"
status=$?
# On a failed command the timer writes a status line before the figures.
read -r peak_kib user_s sys_s < <(tail -n 1 "$times")
rm -f "$times"
[[ ${peak_kib:-} =~ ^[0-9]+$ ]] || exit "$status"
cpu_s=$(awk -v u="$user_s" -v s="$sys_s" 'BEGIN { printf "%.2f", u + s }')
# One short line a write: appends from parallel compiles do not interleave.
printf '%s %s %s %s\n' "$peak_kib" "$cpu_s" "${object:--}" "$unit" >>"$record"
[ "$status" -eq 0 ] || exit "$status"

peak_mib=$((peak_kib / 1024))
if [ "$peak_mib" -gt "$limit_mib" ]; then
  message="compile-guard: $unit took $peak_mib MiB to compile, over the $config limit of $limit_mib MiB (cmake/compile-limits.txt): split it or lighten what it instantiates"
  if [ "${ZEMT_COMPILE_GUARD:-warn}" = fail ]; then
    echo "$message" >&2
    [ -z "$object" ] || rm -f "$object"
    exit 1
  fi
  echo "warning: $message" >&2
fi
exit 0
