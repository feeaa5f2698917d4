#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game; try --help.
set -euo pipefail
root=$(dirname "$0")

# Asking for help builds every release program, the playtest driver included; playing needs only the game.
targets=(torvanel)
[[ " $* " != *" --help "* ]] || targets=(all)
"$root/scripts/build.sh" release "${targets[@]}" >&2
exec "$root/build/release/torvanel" "$@"
