#!/usr/bin/env bash
# live_settings.sh PLAYTEST_DRIVER SERVICES_PAGE
#
# Follows the live settings' commands of the services page on the file of a real install, and checks what the next
# start shows for each. Every case begins from a copy of the same install, past its first lesson.
set -euo pipefail

driver=$1
page=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work SDL_AUDIODRIVER=dummy

start() {
    local data=$1 script=$2
    "$driver" "$here/$script.playtest" --data-dir "$work/$data" --shots "$work/shots" >"$work/$data-$script.log" 2>&1 ||
        { cat "$work/$data-$script.log" >&2 && echo "live_settings.sh: $script failed after: $last" >&2 && exit 1; }
}

# The page's block of commands, a command a line, with its comments left out.
commands=$(awk '/^## Live settings/ { section = 1 } section && /^```sh/ { block = 1; next } block && /^```/ { exit }
                block && !/^#/ && NF { if (/^    /) { sub(/^ +/, " "); line = line $0 } else { if (line) print line; line = $0 } }
                END { if (line) print line }' "$page" | grep '^sqlite3 ')

# The one command that has every word given.
run() {
    local data=$1 found
    shift
    found=$commands
    for word in "$@"; do
        found=$(grep -F -- "$word" <<<"$found") || { echo "live_settings.sh: no command with $*" >&2 && exit 1; }
    done
    (($(wc -l <<<"$found") == 1)) || { echo "live_settings.sh: several commands with $*" >&2 && exit 1; }
    last=${found//KEY/$key}
    (cd "$work/$data" && eval "$last") >/dev/null
}

last="nothing"
start install install
key=$(sqlite3 "$work/install/services.db" "SELECT id FROM accounts")
for case in outdated maintenance blocked season; do
    cp -r "$work/install" "$work/$case"
done

run outdated "/Version/"
start outdated outdated

run maintenance INSERT MaintainingState
start maintenance maintenance
run maintenance DELETE Maintaining
start maintenance plays

run blocked INSERT BlockUser
start blocked blocked
run blocked DELETE BlockUser
start blocked plays

run season currentSeason
start season season_over
echo "live_settings.sh: every setting showed"
