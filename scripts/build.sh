#!/usr/bin/env bash
# Configures a preset's tree and builds it, showing the progress on one line:
#   scripts/build.sh <preset> [target...]          (every target when none)
# On a terminal the line updates in place; elsewhere (CI logs) a line comes
# every tenth of the build or every minute. The build's own output goes to a
# temporary file, printed in full when the configure or the build fails.
# ZEMT_CMAKE_ARGS adds configure options; the job count comes from
# scripts/build-jobs.sh for the preset.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ $# -lt 1 ]; then
  echo "usage: scripts/build.sh <preset> [target...]" >&2
  exit 2
fi
preset="$1"
shift
targets=("$@")
what="${targets[*]:-everything}"
jobs=$(bash scripts/build-jobs.sh "$preset")
read -ra extra <<<"${ZEMT_CMAKE_ARGS:-}"

log=$(mktemp)
trap 'rm -f "$log"' EXIT
tty=false
[ -t 2 ] && tty=true

# Shows one progress line: in place on a terminal, as a line of its own elsewhere.
show() {
  if $tty; then printf '\r\033[K%s' "$1" >&2; else printf '%s\n' "$1" >&2; fi
}
# Ends the progress line; on a failure, shows the whole output.
finish() {
  $tty && printf '\r\033[K' >&2
  if [ "$1" != ok ]; then
    cat "$log" >&2
    echo "build.sh: the $1 of $what ($preset) failed (its output is above)" >&2
    exit 1
  fi
}
took() {
  local s=$SECONDS
  if [ "$s" -ge 60 ]; then echo "$((s / 60))m$((s % 60))s"; else echo "${s}s"; fi
}

# A first build takes long, so say so before anything else runs.
first=""
[ -f "build/$preset/.ninja_log" ] || first="; the first build takes several minutes"
echo "building $what ($preset, $jobs jobs$first)..." >&2

show "  configuring..."
cmake --preset "$preset" "${extra[@]}" >"$log" 2>&1 || finish configure

# Ninja prints "[finished/total] description" as each step ends when its
# output is not a terminal; the status format is set so a user's own
# NINJA_STATUS cannot change that.
progress() {
  local line finished total pct next=10 last=$SECONDS
  exec 3>>"$log"
  while IFS= read -r line; do
    printf '%s\n' "$line" >&3
    [[ $line =~ ^\[([1-9][0-9]*)/([0-9]+)\]\  ]] || continue
    finished=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
    pct=$((finished * 100 / total))
    if $tty; then
      show "  building $finished of $total ($pct%)"
    elif [ "$pct" -ge "$next" ] || [ $((SECONDS - last)) -ge 60 ]; then
      show "  building $finished of $total ($pct%)"
      last=$SECONDS
      while [ "$next" -le "$pct" ]; do next=$((next + 10)); done
    fi
  done
  exec 3>&-
}
# The compile guard appends a line a compile to the tree's record; what this
# build adds is read back at its end.
record="build/$preset/compile-memory.log"
recorded=0
[ -f "$record" ] && recorded=$(wc -l <"$record")
target_args=()
[ ${#targets[@]} -eq 0 ] || target_args=(--target "${targets[@]}")
if NINJA_STATUS='[%f/%t] ' cmake --build --preset "$preset" -j "$jobs" "${target_args[@]}" 2>&1 | progress; then
  finish ok
else
  finish build
fi
echo "  built in $(took)" >&2
if [ -f "$record" ]; then
  tail -n +"$((recorded + 1))" "$record" | sort -k1,1nr | awk -v limits=cmake/compile-limits.txt -v preset="$preset" '
    BEGIN { while ((getline l < limits) > 0) { split(l, f, " "); if (f[1] == preset) limit = f[2] } }
    NR == 1 { top = sprintf("%d MiB, %.0f s: %s", $1 / 1024, $2, $4) }
    { n++ }
    END { if (n) printf "  heaviest of its %d compiles: %s (limit %s MiB)\n", n, top, limit }' >&2
fi
