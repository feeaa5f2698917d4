#!/usr/bin/env bash
# The shipped program starts and ends cleanly, and says in one line why when it cannot.
source "$(dirname "$0")/common.sh"

# Runs a command that must fail with one line that has this text.
refuses() {
    ! "${@:2}" >"$log" 2>&1 || fail "${*:2} succeeded"
    [ "$(wc -l <"$log")" = 1 ] && grep -qF "$1" "$log" || fail "${*:2} did not say just: $1"
}

env -u DISPLAY "$program" --version >"$log" && grep -qE '^Torvanel [0-9]+\.[0-9]+' "$log" || fail "no version"
env -u DISPLAY "$program" --help >"$log" && grep -qF -- --data-dir "$log" || fail "no help"

touch "$work/file"
refuses "No display" env -u DISPLAY "$program" --data-dir "$work/data"
refuses "OpenGL ES 3" env SDL_VIDEODRIVER=dummy "$program" --data-dir "$work/data"
refuses "$work/file/data" "$program" --data-dir "$work/file/data"

XDG_DATA_HOME=$work/xdg SDL_AUDIODRIVER=absent launch --services "$work/shared.db"
sleep 2
kill -TERM "$game"
await_clean_exit
[ -d "$work/xdg/torvanel" ] && [ -s "$work/shared.db" ] || fail "the data is not where it should be"
