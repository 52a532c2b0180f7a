#!/usr/bin/env bash
# Builds everything and runs the tests, with no display and no sound card.
set -euo pipefail
source "$(dirname "$0")/Tools/setup.sh"

install_packages
configure
cmake --build build -j "$(jobs_to_run)"
env -u DISPLAY -u WAYLAND_DISPLAY SDL_AUDIODRIVER=dummy \
    ctest --preset default -j "$(jobs_to_run)" "$@"
