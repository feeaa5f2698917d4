#!/usr/bin/env bash
# files_damaged.sh PLAYTEST_DRIVER
#
# Damages each file of an install in turn (cut short, cut to a byte, garbage, half of it overwritten) and starts the
# game on it: the start must end with a message that names the file, without a crash, and leave the file as it was.
# Once the file is put back, the player's progress is all there.
set -euo pipefail

driver=$1
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TMPDIR=$work SDL_AUDIODRIVER=dummy
data=$work/data log=$work/log

fail() {
    echo "FAILED: $*" >&2
    cat "$log" >&2
    exit 1
}

# Writes the damaged form KIND of the file SOUND to standard output.
damaged() {
    local size half
    size=$(stat -c %s "$2")
    half=$((size / 2))
    case $1 in
    half) head -c "$half" "$2" ;;
    byte) head -c 1 "$2" ;;
    cut) head -c $((size - 3)) "$2" ;;
    garbage) head -c 4096 /dev/zero | tr '\0' x ;;
    overwritten) head -c "$half" "$2" && head -c $((size - half)) /dev/zero | tr '\0' '\377' ;;
    esac
}

"$driver" "$here/files_damaged_save.playtest" --data-dir "$data" >"$log" 2>&1 || fail "the player could not be made"
cases=0
for file in services.db preferences.json credentials.sealed credentials.key; do
    cp "$data/$file" "$work/sound"
    for kind in half byte cut garbage overwritten; do
        damaged "$kind" "$work/sound" >"$data/$file"
        before=$(sha256sum <"$data/$file")
        status=0
        "$driver" "$here/files_damaged_check.playtest" --data-dir "$data" >"$log" 2>&1 || status=$?
        ((status == 1)) || fail "$file, $kind: the start ended with status $status"
        grep -q "$file" "$log" && grep -q "is damaged (.*). It was left as it is" "$log" ||
            fail "$file, $kind: the message does not say which file is damaged"
        [ "$(sha256sum <"$data/$file")" = "$before" ] || fail "$file, $kind: the damaged file was changed"
        cases=$((cases + 1))
    done
    cp "$work/sound" "$data/$file"
    "$driver" "$here/files_damaged_check.playtest" --data-dir "$data" >"$log" 2>&1 || fail "$file: put back, it fails"
done
echo "$cases damaged files refused by name and left as they were; each put back, the player played on"
