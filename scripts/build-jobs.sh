#!/usr/bin/env bash
# Prints how many compile jobs fit this machine for a preset:
#   scripts/build-jobs.sh [default|sanitize|tsan]     (sanitize when omitted)
# One a core, but no more than the memory left after a margin holds at the
# preset's per-job peak. ZEMT_JOBS, when set, is printed as it is.
set -euo pipefail

if [ -n "${ZEMT_JOBS:-}" ]; then
  echo "$ZEMT_JOBS"
  exit 0
fi

# The peak of one compile job, in MiB: the configuration's limit from
# cmake/compile-limits.txt, which the compile guard keeps every translation
# unit under. The sanitizers' instrumentation makes theirs heavier.
preset="${1:-sanitize}"
case "$preset" in
  default | sanitize | tsan) ;;
  *) echo "build-jobs.sh: unknown preset '$preset' (default, sanitize or tsan)" >&2; exit 2 ;;
esac
limits="$(dirname "$0")/../cmake/compile-limits.txt"
per_job_mib=$(awk -v c="$preset" '$1 == c { print $2 }' "$limits")
[[ $per_job_mib =~ ^[0-9]+$ ]] || { echo "build-jobs.sh: $limits has no limit for '$preset'" >&2; exit 2; }
# Left for the linker, which runs beside the last compiles, and the system.
margin_mib=1024

avail_mib=$(awk '/^MemAvailable:/ {print int($2 / 1024)}' /proc/meminfo 2>/dev/null || true)
avail_mib=${avail_mib:-0}
# A container's limit caps what we may use, whatever the host has free.
if [ -r /sys/fs/cgroup/memory.max ]; then
  limit=$(cat /sys/fs/cgroup/memory.max)
  if [ "$limit" != max ]; then
    used=$(cat /sys/fs/cgroup/memory.current 2>/dev/null || echo 0)
    cg_mib=$(( (limit - used) / 1048576 ))
    if [ "$avail_mib" -eq 0 ] || [ "$cg_mib" -lt "$avail_mib" ]; then avail_mib=$cg_mib; fi
  fi
fi

jobs=$(nproc)
if [ "$avail_mib" -gt 0 ]; then
  by_mem=$(( (avail_mib - margin_mib) / per_job_mib ))
  [ "$by_mem" -lt "$jobs" ] && jobs=$by_mem
fi
[ "$jobs" -lt 1 ] && jobs=1
echo "$jobs"
