#!/usr/bin/env bash
# Installs what is missing, builds everything (tests and benchmarks) and runs
# every test. Preset: sanitize (default), default or tsan. ZEMT_CMAKE_ARGS
# adds configure options (CI: -DZEMT_LINE_TABLES_ONLY=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-sanitize}"
bash scripts/setup.sh
read -ra extra <<<"${ZEMT_CMAKE_ARGS:-}"
cmake --preset "$preset" "${extra[@]}" >/dev/null
cmake --build --preset "$preset" -j "$(bash scripts/build-jobs.sh)"
ctest --preset "$preset" -j "$(nproc)"
