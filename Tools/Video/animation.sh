#!/usr/bin/env bash
# Records the README's clip from the game itself: the driver plays a rooftop level as a player would and saves its
# pictures (Tools/Video/animation.py), and FFmpeg makes a small looping WebP of them, Docs/Blinkblade.webp.
# Playing the game needs neither this nor FFmpeg.
#
#     Tools/Video/animation.sh [BUILD_FOLDER]     (default: build)
set -euo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
driver="$root/${1:-build}/blinkblade-drive"
[ -x "$driver" ] || { echo "No driver at $driver: build blinkblade-drive first." >&2; exit 1; }
command -v ffmpeg >/dev/null || { echo "FFmpeg is needed to make the clip." >&2; exit 1; }

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
LP_NUM_THREADS="${LP_NUM_THREADS:-2}" /usr/bin/python3 "$root/Tools/Video/animation.py" "$driver" "$work"
# Drawn at 360 wide and made smaller here, which smooths the edges; about 2 MB at this quality.
ffmpeg -loglevel error -y -framerate 15 -i "$work/%04d.png" -vf "scale=320:-2:flags=lanczos" \
    -c:v libwebp_anim -q:v 60 -compression_level 6 -loop 0 "$root/Docs/Blinkblade.webp"
ls -l "$root/Docs/Blinkblade.webp"
