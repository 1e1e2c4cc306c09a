#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it headless on the
# bundled content in data/. Extra arguments go to the game (see --help).
# The build is quiet: its output is shown only when it fails, so what the
# terminal shows is the game's own story.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build_log="$(mktemp)"
trap 'rm -f "$build_log"' EXIT
if ! { cmake --preset default && cmake --build --preset default -j "$(bash scripts/build-jobs.sh)" --target game; } \
    >"$build_log" 2>&1; then
  cat "$build_log" >&2
  echo "play.sh: the build failed (its output is above)" >&2
  exit 1
fi
rm -f "$build_log"
exec build/default/apps/game/game --data data "$@"
