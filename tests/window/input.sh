#!/usr/bin/env bash
# Real mouse and key events press a button, drag a stick and type a name, in a window that has been resized.
source "$(dirname "$0")/common.sh"

width=500
height=800
# Per cent of the window, from its top left.
point_at() { xdotool mousemove --window "$window" $((width * $1 / 100)) $((height * $2 / 100)); }

LANGUAGE= LC_ALL=pt_BR.UTF-8 launch --data-dir "$work/data" --content "$(dirname "$0")/../content" --scene Playground
await_log "language: pt"
await_log "Gold: 0"
# No sooner: a window that is still being set up goes back to its first size.
xdotool windowsize --sync "$window" $width $height windowfocus --sync "$window"

point_at 25 20
xdotool click 1
await_log "Gold: 10"

point_at 50 85
xdotool mousedown 1
point_at 80 66
await_log "stick: 1 1"
point_at 10 85
await_log "stick: -1 0"
xdotool mouseup 1
await_log "stick: 0 0"

point_at 50 40
xdotool click 1
await_log "typing: true"
xdotool type "Ana Wasdx"
xdotool key BackSpace Return
await_log "name: Ana Wasd"

xdotool key Escape
await_clean_exit
grep -qF "Ana Wasd" "$work/data/preferences.json" || fail "the preferences were not saved at the end"
