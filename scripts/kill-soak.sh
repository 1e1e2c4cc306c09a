#!/usr/bin/env bash
# Kills the headless game with SIGKILL at random moments, run after run, in
# one save folder kept across the runs, and checks after every kill that the
# saves came through: the JSON saves parse, the next run loads every save
# without a damaged-save complaint, nothing was put aside as damaged, and the
# temporaries of interrupted saves do not pile up (the game removes stale
# ones at start-up). Ends by itself after the kills and a last whole run,
# prints a summary, and exits 1 at the first fault, keeping the folder and
# the logs to look at. Not part of CI: it takes minutes.
#
#   bash scripts/kill-soak.sh [--kills N] [--game PATH] [--data DIR] [--seed N] [--keep]
#
# --kills N   how many kills (default 200; 1000 for a long soak)
# --game P    the built game (default build/default/apps/game/game)
# --data D    the content folder (default data)
# --seed N    the seed of every run (default 11, the bundled run's); "random"
#             gives each run its own, and kills land less evenly over a run
# --keep      keep the folder and the logs after a clean soak too
set -uo pipefail
cd "$(dirname "$0")/.."

kills=200
game=build/default/apps/game/game
data=data
seed=11
keep=0
while [[ $# -gt 0 ]]; do
    case "$1" in
        --kills) kills="$2"; shift 2 ;;
        --game) game="$2"; shift 2 ;;
        --data) data="$2"; shift 2 ;;
        --seed) seed="$2"; shift 2 ;;
        --keep) keep=1; shift ;;
        -h|--help) sed -n '2,18p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
        *) echo "kill-soak: unknown option $1 (see --help)" >&2; exit 2 ;;
    esac
done
[[ "$kills" =~ ^[0-9]+$ && "$kills" -gt 0 ]] || { echo "kill-soak: --kills takes a positive number" >&2; exit 2; }
[[ -x "$game" ]] || { echo "kill-soak: no game at $game (build it: bash scripts/build.sh default game)" >&2; exit 2; }
[[ -d "$data" ]] || { echo "kill-soak: no content folder $data" >&2; exit 2; }

# A whole run that has not ended in this long is a fault too.
run_limit=120
# A kill leaves at most one temporary per save file being written.
max_temporaries=4
# What the game logs when it meets a damaged save (and puts it aside).
complaints='corrupt|damaged|unreadable|kept aside|was kept as|problem with deserialization'

root=$(mktemp -d "${TMPDIR:-/tmp}/kill-soak.XXXXXX")
export XDG_DATA_HOME="$root/data-home"
saves="$XDG_DATA_HOME/zemt"
mkdir -p "$saves"

killed=0
finished=0
most_temporaries=0
started=$(date +%s)

now_ms() { date +%s%3N; }

fault() {
    echo "kill-soak: FAULT after $((killed + finished)) of $kills runs: $*" >&2
    echo "kill-soak: the save folder and the logs are kept in $root" >&2
    exit 1
}

json_parses() {
    if command -v jq > /dev/null; then jq empty "$1" > /dev/null 2>&1
    else python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$1" > /dev/null 2>&1; fi
}

run_args() {
    run=(--data "$data" --verbose)
    if [[ "$seed" == random ]]; then run+=(--seed "$RANDOM"); else run+=(--seed "$seed"); fi
}

# A run to its end (bounded); its exit status in $status.
whole_run() {
    local log="$1"
    run_args
    timeout -s KILL "$run_limit" "$game" "${run[@]}" > "$log" 2>&1
    status=$?
}

# The saves as a kill (or a whole run) left them.
check_folder() {
    local what="$1" temporaries damaged file
    temporaries=$(find "$saves" -maxdepth 1 -name '*.tmp*' | wc -l)
    (( temporaries > most_temporaries )) && most_temporaries=$temporaries
    (( temporaries <= max_temporaries )) ||
        fault "$what: $temporaries temporaries in the save folder (stale ones pile up): $(ls "$saves" | tr "\n" " ")"
    damaged=$(find "$saves" -maxdepth 1 -name '*.corrupt*' | wc -l)
    (( damaged == 0 )) || fault "$what: a save was put aside as damaged: $(ls "$saves" | tr "\n" " ")"
    for file in vrkqnd.json timers.json preferences.json; do
        [[ ! -e "$saves/$file" ]] || json_parses "$saves/$file" || fault "$what: $file does not parse"
    done
}

# A run's log, whether it was killed or not: every save it loaded was whole.
check_log() {
    local what="$1" log="$2" lines
    lines=$(grep -E -i "$complaints" "$log" | head -5)
    [[ -z "$lines" ]] || fault "$what logged a damaged save (log $log):
$lines"
}

# Two whole runs first: the first writes every save, the second (from those
# saves, with warm caches) shows how long a run takes, so the kills fall
# anywhere from the start to the end of a run.
for first in 1 2; do
    log="$root/run-0-$first.log"
    t0=$(now_ms)
    whole_run "$log"
    run_ms=$(( $(now_ms) - t0 ))
    (( status == 0 )) || fault "whole run $first ended with status $status (log $log)"
    check_log "whole run $first" "$log"
    check_folder "whole run $first"
done
for file in vrkqnd.json timers.json save.data; do
    [[ -s "$saves/$file" ]] || fault "the whole runs wrote no $file"
done
window_ms=$(( run_ms + run_ms / 5 + 50 ))
echo "kill-soak: a whole run takes ${run_ms} ms; $kills kills at random moments within ${window_ms} ms, saves in $saves"

for ((k = 1; k <= kills; ++k)); do
    previous="$log"
    log="$root/run-$k.log"
    delay_ms=$(( (RANDOM * 32768 + RANDOM) % window_ms ))
    run_args
    "$game" "${run[@]}" > "$log" 2>&1 &
    pid=$!
    sleep "$(printf '%d.%03d' $((delay_ms / 1000)) $((delay_ms % 1000)))"
    kill -KILL "$pid" 2> /dev/null
    wait "$pid" 2> /dev/null
    status=$?
    # 128 + SIGKILL: the kill came first; anything else is the run's own end.
    if (( status == 137 )); then killed=$((killed + 1))
    elif (( status == 0 )); then finished=$((finished + 1))
    else fault "run $k ended before its kill with status $status (log $log)"; fi
    # This run started from what the last kill left.
    check_log "run $k" "$log"
    check_folder "kill $k (at ${delay_ms} ms)"
    rm -f "$previous"
    (( k % 50 == 0 )) && echo "kill-soak: $k of $kills done"
done

# A last whole run loads what the last kill left and cleans up after it.
previous="$log"
log="$root/run-last.log"
whole_run "$log"
(( status == 0 )) || fault "the last whole run ended with status $status (log $log)"
check_log "the last whole run" "$log"
check_folder "the last whole run"
rm -f "$previous"
left=$(find "$saves" -maxdepth 1 -name '*.tmp*' | wc -l)
(( left == 0 )) || fault "the last whole run left $left temporaries"

echo "kill-soak: $kills runs: $killed killed mid-run, $finished ended before their kill; no fault"
echo "kill-soak: at most $most_temporaries temporaries after a kill, none after the last whole run; $(($(date +%s) - started)) s"
if (( keep )); then echo "kill-soak: kept $root"; else rm -rf "$root"; fi
exit 0
