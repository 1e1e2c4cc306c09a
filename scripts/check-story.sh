#!/usr/bin/env bash
# Runs the README's main command as a newcomer would (scripts/play.sh: set-up,
# the default preset's build of the game, the headless run on the bundled
# content) with a seed and a save folder of its own, and checks that the run
# tells the whole story: the menu, the level built, the goal reached, the win
# window, back at the menu, a second level, exit status 0, and no error line.
#   scripts/check-story.sh [seed]       (seed 1 when omitted)
# The run's output is shown as it comes; a missing milestone is named.
set -uo pipefail
cd "$(dirname "$0")/.."
seed="${1:-1}"
saves=$(mktemp -d)
log=$(mktemp)
trap 'rm -rf "$saves" "$log"' EXIT

XDG_DATA_HOME="$saves" bash scripts/play.sh --seed "$seed" 2>&1 | tee "$log"
status=${PIPESTATUS[0]}

failed=0
if [ "$status" -ne 0 ]; then
  echo "check-story: the run exited with status $status" >&2
  failed=1
fi
# milestone | a line of the story that shows it
milestones=(
  "the main menu|\\[Run\\] game state [A-Za-z]+ -> MainMenuState"
  "the level built|\\[Run\\] game state LoadLevelState -> LevelInProgressState"
  "the goal reached|\\[Run\\] the goal is reached"
  "the win window|\\[Run\\] the win window opens"
  "back at the menu|\\[Run\\] game state ResetState -> MainMenuState"
  "a second level|\\[Run\\] a second level is under way"
  "the run's summary|\\[Run\\] summary: level won"
)
for m in "${milestones[@]}"; do
  name=${m%%|*} pattern=${m#*|}
  if ! grep -Eq "$pattern" "$log"; then
    echo "check-story: the story never shows $name (no line matches '$pattern')" >&2
    failed=1
  fi
done
errors=$(grep -E '^(error|fatal)[: ]|\] error: ' "$log" || true)
if [ -n "$errors" ]; then
  echo "check-story: the run logged errors:" >&2
  echo "$errors" >&2
  failed=1
fi
[ "$failed" -eq 0 ] && echo "check-story: the story holds (seed $seed): menu, level, goal, win window, menu, second level, exit 0"
exit "$failed"
