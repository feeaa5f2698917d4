#!/bin/sh
# Records the preview film of a weapon type from the game itself and puts it where the local file storage serves it.
#
#   scripts/record_film.sh TYPE VERSION     e.g. scripts/record_film.sh Sword 2
#
# scripts/films/TYPE.playtest plays the weapon and takes its frames; they are cut around the hero and encoded small.
# Raise GameData/VideoVersionCode/TYPE in content/settings/services.yaml to VERSION, so that players fetch the new one.
set -eu
type=$1
version=$2
root=$(cd "$(dirname "$0")/.." && pwd)
frames=$(mktemp -d)
trap 'rm -rf "$frames"' EXIT

"$root/scripts/build.sh" quick torvanel-playtest >&2
"$root/build/quick/torvanel-playtest" "$root/scripts/films/$type.playtest" --shots "$frames"
out="$root/content/storage/Video/$type/V$version.mp4"
mkdir -p "$(dirname "$out")"
# One picture a game frame; the screen is 444 x 960 with the hero at its middle, and the side buttons stay out of the cut. Fifteen pictures a second suffice.
ffmpeg -v error -y -framerate 30 -pattern_type glob -i "$frames/frame-*.png" \
    -vf "crop=280:280:82:260,format=yuv420p" -r 15 \
    -c:v libx264 -preset veryslow -crf 30 -an -movflags +faststart "$out"
size=$(stat -c %s "$out")
echo "$out: $size bytes"
[ "$size" -lt 204800 ] || { echo "a film must stay under 200 KB" >&2; exit 1; }
