#!/usr/bin/env bash
# files_two_processes.sh PLAYTEST_DRIVER [ROUNDS]
#
# Two processes play at once on one services file, each with installs of its own; then a third start checks that
# no add to the shared count of players was lost. Each of ROUNDS (1 unless told) does so on a new services file.
set -euo pipefail

driver=$1
rounds=${2:-1}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work SDL_AUDIODRIVER=dummy

play() {
    "$driver" "$here/files_two_processes_$1.playtest" --data-dir "$work/$1" --services "$work/services.db" \
        --shots "$work/shots" >"$work/$1.log" 2>&1
}

for ((round = 1; round <= rounds; round++)); do
    rm -rf "${work:?}"/a "${work:?}"/b "${work:?}"/check "$work"/services.db*
    play a &
    first=$!
    play b &
    second=$!
    status=0
    wait "$first" || { status=1 && cat "$work/a.log" >&2; }
    wait "$second" || { status=1 && cat "$work/b.log" >&2; }
    ((status == 0)) || { echo "FAILED in round $round" >&2 && exit 1; }
    play check || { cat "$work/check.log" >&2 && echo "FAILED in round $round" >&2 && exit 1; }
done
cat "$work/a.log" "$work/b.log" "$work/check.log"
((rounds == 1)) || echo "$rounds rounds of two processes on one file, none of them losing an add"
