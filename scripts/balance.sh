#!/bin/sh
# Plays the game's balance scripts over several seeds and prints each level's game time and outcome.
#
#   scripts/balance.sh [SCRIPT] [SEEDS] [BUILD]    e.g. scripts/balance.sh campaign "1 2 3 4 5" release
#
# SCRIPT is one of tests/playtests/balance/*.playtest: campaign (a new player through the first act, improving the
# hero between levels), unimproved (acts 1 to 3 with the first lesson's gear alone) or geared (all 25 levels with the
# gear of each act). Three seeds run at a time; each one's whole output is kept in build/balance/.
set -eu
script=${1:-campaign}
seeds=${2:-1 2 3 4 5}
build=${3:-release}
root=$(cd "$(dirname "$0")/.." && pwd)
out="$root/build/balance"
mkdir -p "$out"
"$root/scripts/build.sh" "$build" torvanel-playtest >&2

play() {
    "$root/build/$build/torvanel-playtest" "$root/tests/playtests/balance/$script.playtest" --seed "$1" \
        --shots "$out/shots-$script-$1" >"$out/$script-$1.log" 2>&1 || true
}

running=0
for seed in $seeds; do
    play "$seed" &
    running=$((running + 1))
    if [ "$running" -ge 3 ]; then
        wait
        running=0
    fi
done
wait

for seed in $seeds; do
    log="$out/$script-$seed.log"
    echo "seed $seed"
    # A level's line gives its time; the line after it, whether it was won or lost.
    awk '/^report: [0-9]-[0-9]:/ { level = $2; sub(":", "", level); time = $3; rest = $0; sub(/^[^;]*; /, "", rest); next }
         /^report: (won|lost):/ && level != "" { outcome = $2; sub(":", "", outcome);
             printf "  %s  %-4s %4s s  %s\n", level, outcome, time, rest; level = "" }' "$log"
    grep -q "steps passed" "$log" || { echo "  stopped:"; grep -m2 -A1 "^tests/playtests" "$log" | sed 's/^/    /'; }
done
