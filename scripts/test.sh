#!/usr/bin/env bash
# Installs what is missing, builds everything (tests and benchmarks) and runs
# every test. Preset: sanitize (default), default or tsan. ZEMT_CMAKE_ARGS
# adds configure options (CI: -DZEMT_LINE_TABLES_ONLY=ON). The build shows
# its progress (scripts/build.sh); ctest's summary closes the output.
set -euo pipefail
cd "$(dirname "$0")/.."
preset="${1:-sanitize}"
bash scripts/setup.sh
bash scripts/build.sh "$preset"
ctest --preset "$preset" -j "$(nproc)"
