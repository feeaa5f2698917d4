# Shared by the tests that run a program in a real window. They run under xvfb-run, with the program as first argument.
set -euo pipefail

program=$1
work=$(mktemp -d)
log=$work/log
game=
seen=0
trap '[ -z "$game" ] || kill "$game" 2>/dev/null; rm -rf "$work"' EXIT
export SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY

fail() {
    echo "FAILED: $*" >&2
    cat "$log" >&2
    exit 1
}

# Starts the program with these options and waits for its window.
launch() {
    "$program" "$@" >"$log" 2>&1 &
    game=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Torvanel$') || fail "no window opened"
}

# Waits for a line that comes after the one awaited last.
await_log() {
    local found
    for _ in $(seq 600); do
        found=$(awk -v after="$seen" -v line="$1" 'NR > after && $0 == line { print NR; exit }' "$log")
        [ -z "$found" ] || { seen=$found; return; }
        sleep 0.1
    done
    fail "the game never logged: $1"
}

await_clean_exit() {
    wait "$game" || fail "the game ended with status $?"
    game=
    ! grep -q '^error: ' "$log" || fail "the game logged an error"
}
