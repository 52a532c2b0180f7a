#!/usr/bin/env bash
# Kills programs in the middle of saving, again and again, and checks every file they write after each kill: the save
# and its spare, the preferences and the analytics lines are each their old record or their new one, never a mix.
#
#   Tools/Reliability/kills.sh [KILLS] [--build FOLDER] [--games N]
#
# KILLS (1000) go to a saver that writes round after round through the game's own classes and checks each file
# exactly; then N games (20) of the driver are killed at random moments while the bot plays and the game saves, and
# their files are checked to parse, to be whole, and to start the next game where the last one left off.
set -euo pipefail
cd "$(dirname "$0")/../.."

kills=1000
games=20
folder=build
while (($#)); do
    case $1 in
    --build) folder=$2; shift 2 ;;
    --games) games=$2; shift 2 ;;
    -h | --help) sed -n '2,10p' "$0" | cut -c3-; exit 0 ;;
    *) kills=$1; shift ;;
    esac
done

BLINKBLADE_KILLS=$kills "$folder/reliability-tests" --gtest_filter='Kills.*' --gtest_brief=1
if ((games > 0)); then
    python3 Tools/Reliability/killgames.py --driver "$folder/blinkblade-drive" --games "$games"
fi
