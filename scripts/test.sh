#!/usr/bin/env bash
# Installs what is missing, builds everything (tests and benchmarks) and runs
# every test. Preset: sanitize (default), default or tsan.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-sanitize}"
bash scripts/setup.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(bash scripts/build-jobs.sh)"
ctest --preset "$preset" -j "$(nproc)"
