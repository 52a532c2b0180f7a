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
    # The first level is a tutorial: its video card comes up first, and the bot closes it as a player would.
    printf '%s\n' "frames 240" "shot $shots/home.png" "tap Home/Play" "frames 180" "shot $shots/tutorial.png" \
        "tap Tutorial/Close" "frames 30" "play 30" "frames 60" "shot $shots/won.png" \
        | build/blinkblade-drive --draw "$@" >/dev/null
    echo "Screenshots are in $shots"
    exit 0
fi
exec build/blinkblade "$@"
