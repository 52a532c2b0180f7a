#!/usr/bin/env bash
# Builds the game and opens it. Arguments go to the game; see ./play.sh --help.
set -euo pipefail
source "$(dirname "$0")/Tools/setup.sh"

install_packages
configure
cmake --build build --target blinkblade blinkblade-drive -j "$(jobs_to_run)"

if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    shots=$(mktemp -d)
    echo "There is no display, so the bot plays the first level offscreen instead."
    printf '%s\n' "frames 240" "shot $shots/home.png" "tap Home/Play" "play 30" "shot $shots/won.png" \
        | build/blinkblade-drive --draw "$@" >/dev/null
    echo "Screenshots are in $shots"
    exit 0
fi
exec build/blinkblade "$@"
