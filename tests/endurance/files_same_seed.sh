#!/usr/bin/env bash
# files_same_seed.sh PLAYTEST_DRIVER [RUNS]
#
# Plays files_same_seed.playtest RUNS times (2 unless told) on one seed, each time on a new install, and compares the
# player's record and season rows as the runs printed them. Generated ids, which come from the system's entropy, are masked; server times
# need no mask, as a playtest's clocks start on a fixed date and run with the frames. A third run on another seed must
# differ, or the comparison would prove nothing.
set -euo pipefail

driver=$1
runs=${2:-2}
((runs >= 2)) || { echo "usage: $0 DRIVER [RUNS >= 2]" >&2 && exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work SDL_AUDIODRIVER=dummy

readonly kAccountId='[0-9a-f]{28}'
readonly kGuid='[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[0-9a-f]{4}-[0-9a-f]{12}'

# One line for each value of what the run noted, by its path; the order of members whose keys are masked does not
# count, nor whether a key was quoted for starting with a digit.
stored() {
    "$driver" "$here/files_same_seed.playtest" --seed "$1" --shots "$work/shots" >"$work/out" 2>&1 || { cat "$work/out" >&2 && exit 1; }
    local name
    for name in 'record ""' 'season record'; do
        grep -F "$name = " "$work/out" | sed "s/^$name = //" >"$work/value.json"
        sqlite3 :memory: "SELECT '$name' || fullkey || ' = ' || quote(atom) FROM json_tree(readfile('$work/value.json'))
                          WHERE type NOT IN ('object', 'array')"
    done | sed -E "s/$kAccountId/ID/g; s/$kGuid/ID/g; s/\"ID\"/ID/g" | sort
}

stored 7 >"$work/first"
[ "$(wc -l <"$work/first")" -gt 20 ] || { echo "FAILED: the record is nearly empty" >&2 && cat "$work/first" >&2 && exit 1; }
for ((run = 2; run <= runs; run++)); do
    stored 7 >"$work/again"
    diff "$work/first" "$work/again" >&2 || { echo "FAILED: run $run of the same seed stored another record" >&2 && exit 1; }
done
stored 6 >"$work/other"
! cmp -s "$work/first" "$work/other" || { echo "FAILED: another seed stored the same record" >&2 && exit 1; }
echo "the same seed stored the same $(wc -l <"$work/first") values in $runs runs, and another seed stored others"
