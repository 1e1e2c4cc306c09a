#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it headless on the
# bundled content in data/. Extra arguments go to the game (see --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(bash scripts/build-jobs.sh)" --target game
exec build/default/apps/game/game --data data "$@"
