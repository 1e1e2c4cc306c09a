#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it headless on the
# bundled content in data/. Extra arguments go to the game (see --help).
# The build shows only its progress (its output when it fails), so what the
# terminal keeps is the game's own story.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
bash scripts/build.sh default game
exec build/default/apps/game/game --data data "$@"
