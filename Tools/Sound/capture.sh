#!/bin/bash
# Plays the first level in the real game, through SDL's disk audio driver instead of a sound card, and listens to
# what came out: from a new save, the home screen, the tutorial's card, throws until the win, and the win screen.
#   Tools/Sound/capture.sh [FOLDER]      the capture, its spectrogram and the game's log go into FOLDER
# Needs a build (./test.sh), Xvfb, xdotool and sox. Touches at the phone size of 540x1170.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
folder=${1:-$(mktemp -d)}
mkdir -p "$folder/data"
log=$folder/game.log

if [ -z "${DISPLAY:-}" ]; then
    export DISPLAY=:$((90 + RANDOM % 100))
    Xvfb "$DISPLAY" -screen 0 600x1200x24 >/dev/null 2>&1 &
    trap 'kill $! 2>/dev/null' EXIT
    sleep 1
fi
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$folder/capture.raw \
    "$root/build/blinkblade" --size 540x1170 --data-dir "$folder/data" >"$log" 2>&1 &
game=$!
wait_for() { # a line of the log, within so many seconds
    for _ in $(seq $((${2} * 10))); do grep -q "$1" "$log" && return 0; sleep 0.1; done
    return 1
}
touch_at() { xdotool mousemove --window "$window" "$1" "$2" click 1; }
throw_to() {
    xdotool mousemove --window "$window" 270 800 mousedown 1
    sleep 0.2
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.8
    xdotool mouseup 1
}

wait_for 'Entered scene "Main"' 30
window=$(xdotool search --sync --pid $game | head -1)
sleep 3
touch_at 270 585 # Play
sleep 3
touch_at 414 322 # the close control of the tutorial's card
sleep 2
for _ in 1 2 3; do
    throw_to 470 780
    wait_for '^.*info    Win$' 4 && break
done
sleep 5
kill $game
wait $game 2>/dev/null || true
/usr/bin/python3 "$root/Tools/Sound/listen.py" "$folder/capture.raw"
