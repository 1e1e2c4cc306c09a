#!/usr/bin/env bash
# Takes the README's pictures with a game that is already built: the main
# menu, a level with its HUD, the lose window ("You fell!"), the win window,
# the mini-game the story enters from the menu, a stand-alone mini-game and
# the store-review popup of a second launch,
# small PNGs in docs/pictures/. It builds nothing.
#   scripts/screenshots.sh [GAME]   (default: build/default/apps/game/game)
# The main run is the scripted player's story; its [Run] lines say at which
# frame each screen is up, and the picture just before that moment is kept.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
game="${1:-$root/build/default/apps/game/game}"
out="$root/docs/pictures"
size=960x540
[ -x "$game" ] || { echo "screenshots: no game at $game (build it first: bash scripts/build.sh default game)" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out" "$work/home"
# A fresh save folder, so an earlier run's progress does not show; one
# rasteriser thread, so the pictures do not depend on the machine.
run_game() {
    env XDG_DATA_HOME="$work/home" HOME="$work/home" LP_NUM_THREADS=0 MESA_SHADER_CACHE_DISABLE=true \
        "$game" --data "$root/data" --screenshot-size "$size" "$@"
}

# The frame of the first [Run] line saying $1.
frame_of() {
    local line
    line=$(grep -m1 -F -- "$1" "$work/main.log") || { echo "screenshots: the run never said \"$1\"" >&2; exit 1; }
    sed -n 's/^\[\([0-9]*\)\].*/\1/p' <<<"$line"
}

# Copies the picture of frame $2 (or the nearest one before it) in $1 to $3.
keep() {
    local dir=$1 frame=$2 name=$3
    while [ "$frame" -gt 0 ] && [ ! -f "$dir/$(printf 'frame_%06d.png' "$frame")" ]; do frame=$((frame - 1)); done
    [ "$frame" -gt 0 ] || { echo "screenshots: no picture for $name" >&2; exit 1; }
    cp "$dir/$(printf 'frame_%06d.png' "$frame")" "$out/$name.png"
    echo "  $name.png (frame $frame)"
}

echo "screenshots: the main run ..."
run_game --seed 1 --screenshot-every 2 "$work/main" >"$work/main.log" 2>&1 || { cat "$work/main.log" >&2; exit 1; }
keep "$work/main" $(($(frame_of "the scripted player picks the main mode") - 2)) main-menu
keep "$work/main" $(($(frame_of "[Run] checkpoint 1 reached at") + 10)) level
keep "$work/main" $(($(frame_of "the scripted player taps Retry") - 2)) lose-window
keep "$work/main" $(($(frame_of "the scripted player taps the win window's Close") - 2)) win-window
keep "$work/main" $(($(frame_of "red light: the scripted player does not stop in time") - 2)) menu-mini-game
keep "$work/main" $(($(frame_of "the scripted player taps the wheel's Spin") + 120)) menu-wheel-spin
keep "$work/main" $(($(frame_of "the scripted player taps the case's Claim") - 2)) menu-case-result
keep "$work/main" $(($(frame_of "the scripted player taps the leaderboard's Close") - 2)) menu-leaderboard

# The main run was the first launch; the second asks for a store review.
echo "screenshots: a second launch ..."
run_game --seed 1 --frames 50 --screenshot-every 2 "$work/again" >"$work/again.log" 2>&1 ||
    { cat "$work/again.log" >&2; exit 1; }
grep -q -F "the review popup opens" "$work/again.log" || { echo "screenshots: no review popup on the second launch" >&2; exit 1; }
keep "$work/again" 50 review-popup

echo "screenshots: a mini-game ..."
run_game --scene RedLightGreenLight --seed 3 --frames 240 --input "$root/data/InputTimelines/red-light-green-light.json" \
    --screenshot-every 240 "$work/mode" >"$work/mode.log" 2>&1 ||
    { cat "$work/mode.log" >&2; exit 1; }
keep "$work/mode" 240 mini-game

echo "screenshots: $(du -ch "$out"/*.png | tail -1 | cut -f1) in $out"
