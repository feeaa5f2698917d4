#!/usr/bin/env bash
# kill_rounds.sh PLAYTEST_DRIVER [KILLS] [SEED]
#
# Plays rounds that earn and spend on one install and kills each with SIGKILL at a random moment until it has been
# killed KILLS times, first starts included: after every quarter of the kills the install is thrown away and the next
# round is a new player's first start. A kill that comes late may find the round over. After every
# kill the services file, as the next start will find it, must pass SQLite's integrity check, and every total that a
# round noted once it was stored must still hold at the next round. A round that is not killed must pass.
set -euo pipefail

driver=$1
kills=${2:-12}
RANDOM=${3:-$$}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work SDL_AUDIODRIVER=dummy

readonly kInstalls=4
per_install=$(((kills + kInstalls - 1) / kInstalls))

round=0
fail() {
    echo "FAILED in round $round: $*" >&2
    exit 1
}

# The last total noted of each value on this install, and whether the rounds may begin.
declare -A last
started=0

# Gold and keys only grow and gems only shrink, by what a round does, so a later total on the other side of one noted
# before means that a stored write was lost.
check_notes() {
    local name value before
    while read -r _ name _ value; do
        value=${value//\"/}
        [ "$value" = null ] && value=0
        before=${last[$name]:-}
        if [ -n "$before" ]; then
            case $name in
            Gem) ((value <= before)) || fail "$name went back up from $before to $value" ;;
            *) ((value >= before)) || fail "$name went back down from $before to $value" ;;
            esac
        fi
        last[$name]=$value
        started=1
    done < <(grep -E '^record [A-Za-z]+ = ' "$1")
}

# SQLite's own check, on a copy of what a start would open, so that the game still meets the log as the kill left it.
check_integrity() {
    rm -rf "$work/copy" && mkdir "$work/copy"
    cp "$data"/services.db* "$work/copy/" 2>/dev/null || return 0
    local verdict
    verdict=$(sqlite3 "$work/copy/services.db" 'PRAGMA integrity_check') || fail "sqlite3 could not open the file"
    [ "$verdict" = ok ] || fail "the integrity check says: $verdict"
}

# The script for the install as it stands: its first start until a round has reached the town.
script_now() {
    ((started)) && echo kill_round || echo kill_start
}

# Every start after the last kill of an install is seen to reach the town and to find the totals.
play_to_the_end() {
    "$driver" "$here/$(script_now).playtest" --data-dir "$data" >"$out" 2>"$err" || {
        cat "$err" >&2
        fail "the start after the last kill failed"
    }
    check_notes "$out"
}

out=$work/out err=$work/err

# Kills come at any moment of a first start and its round, which is timed once here: a build with the sanitizers is a
# few times slower.
began=$(date +%s%N)
"$driver" "$here/kill_start.playtest" --data-dir "$work/timing" >"$out" 2>"$err" || { cat "$err" >&2 && exit 1; }
latest_kill_ms=$((($(date +%s%N) - began) / 1000000))
killed=0 killed_in_first_start=0 finished=0 data=
while ((killed < kills)); do
    round=$((round + 1))
    if ((killed % per_install == 0)) && [ "${install_of_kill:-}" != "$killed" ]; then
        [ -z "$data" ] || play_to_the_end
        install_of_kill=$killed
        data=$work/install-$round
        last=() started=0
    fi
    script=$(script_now)
    "$driver" "$here/$script.playtest" --data-dir "$data" >"$out" 2>"$err" &
    game=$!
    sleep "$(awk -v ms=$((RANDOM % latest_kill_ms)) 'BEGIN { printf "%.3f", ms / 1000 }')"
    kill -KILL "$game" 2>/dev/null || true
    status=0
    { wait "$game"; } 2>/dev/null || status=$?
    if ((status == 137)); then
        killed=$((killed + 1))
    elif ((status == 0)); then
        finished=$((finished + 1))
    else
        cat "$err" >&2
        fail "$script ended with status $status"
    fi
    check_notes "$out"
    ((status != 137 || started)) || killed_in_first_start=$((killed_in_first_start + 1))
    check_integrity
done
play_to_the_end
echo "$killed kills in $round rounds ($killed_in_first_start in a first start; $finished played to the end):" \
    "every start after a kill reached the town, the file passed every integrity check and no noted total was lost"
