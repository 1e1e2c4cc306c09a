#!/usr/bin/env bash
# Prints how many compile jobs fit this machine: one a core, but no more than
# memory allows (sanitized compiles of the heavier files take ~1.5 GiB each).
jobs=$(nproc)
mem_kib=$(awk '/MemAvailable/ {print $2}' /proc/meminfo 2>/dev/null || echo 0)
if [ "${mem_kib:-0}" -gt 0 ]; then
  by_mem=$(( mem_kib / (1536 * 1024) ))
  [ "$by_mem" -lt 1 ] && by_mem=1
  [ "$by_mem" -lt "$jobs" ] && jobs=$by_mem
fi
echo "$jobs"
