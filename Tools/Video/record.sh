#!/usr/bin/env bash
# Records the two tutorial videos from the game itself: the driver plays each lesson as a player would and saves its
# pictures, and FFmpeg makes a small Theora video of them. Playing the game needs neither this nor FFmpeg.
#
#     Tools/Video/record.sh [BUILD_FOLDER]     (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
driver="$root/${1:-build}/blinkblade-drive"
[ -x "$driver" ] || { echo "No driver at $driver: build blinkblade-drive first." >&2; exit 1; }
command -v ffmpeg >/dev/null || { echo "FFmpeg is needed to record the videos." >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The lessons are played without their videos, so that they show the hints instead of the card.
cp -r "$root/Content" "$work/Content"
rm -rf "$work/Content/Video"

for lesson in 1 2; do
    mkdir -p "$work/frames$lesson"
    /usr/bin/python3 "$root/Tools/Video/record.py" "$driver" "$work/Content" "$lesson" "$work/frames$lesson"
    ffmpeg -loglevel error -y -framerate 15 -i "$work/frames$lesson/%04d.png" \
        -c:v libtheora -q:v 4 -pix_fmt yuv420p -an "$root/Content/Video/Video$lesson.ogv"
done
ls -l "$root/Content/Video"
