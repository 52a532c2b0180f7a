#!/usr/bin/env python3
"""Kills the driver at random moments while the bot plays and the game saves, games one after another in one data
folder, and checks the player's files after each kill: every file parses, the analytics files hold whole lines, no
save was set aside as damaged, progress never goes back, and the next game starts from the saved level."""

import argparse
import json
import os
import pathlib
import random
import subprocess
import sys
import tempfile
import threading
import time

RECORD = {"Coins": int, "CurrentLevelId": int, "SkinId": int, "UnlockSkins": list, "MusicEnable": bool,
          "SoundEnable": bool, "VibrateEnable": bool, "Rated": bool}


def read_save(path):
    record = json.loads(path.read_text())["gameData"]
    for key, kind in RECORD.items():
        if not isinstance(record.get(key), kind):
            raise ValueError(f"{path.name}: {key} is {record.get(key)!r}")
    return record


def check(folder, least_level):
    """The level that the save holds; raises ValueError for whatever is wrong."""
    damaged = sorted(path.name for path in folder.glob("*damaged*"))
    if damaged:
        raise ValueError(f"set aside as damaged: {damaged}")
    level = least_level
    if (folder / "save.json").exists():
        level = read_save(folder / "save.json")["CurrentLevelId"]
        if level < least_level:
            raise ValueError(f"the save went back from level {least_level} to {level}")
    if (folder / "save.spare.json").exists():
        read_save(folder / "save.spare.json")
    if (folder / "preferences.json").exists():
        if not isinstance(json.loads((folder / "preferences.json").read_text()), dict):
            raise ValueError("preferences.json holds no object")
    for name in ("analytics.jsonl", "analytics-events.jsonl"):
        path = folder / name
        if not path.exists():
            continue
        text = path.read_text()
        if text and not text.endswith("\n"):
            raise ValueError(f"{name} ends in the middle of a line")
        for number, line in enumerate(text.splitlines(), 1):
            try:
                json.loads(line)
            except ValueError as error:
                raise ValueError(f"{name}:{number}: {error}") from None
    return level


def play(driver, folder, seed, kill_after):
    """Starts a game, plays it until `kill_after` seconds have passed, kills it; gives the level of its first answer."""
    environment = dict(os.environ, SDL_AUDIODRIVER="dummy", LP_NUM_THREADS="2")
    environment.pop("DISPLAY", None)
    game = subprocess.Popen([driver, "--data-dir", str(folder), "--seed", str(seed)], stdin=subprocess.PIPE,
                            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=environment)
    timer = threading.Timer(kill_after, game.kill)
    timer.start()
    first_level = None
    try:
        state = ask(game, "frames 1")
        while state is not None:
            if first_level is None:
                first_level = state.get("level")
            controls = {control["name"] for control in state.get("controls", [])}
            for wanted in ("Home/Play", "Win/Close", "Lose/Retry", "Tutorial/Close", "Ad/Close"):
                if wanted in controls:
                    state = ask(game, f"tap {wanted}")
                    break
            else:
                state = ask(game, "play 20" if state.get("started") and not state.get("finished") else "frames 30")
    finally:
        timer.cancel()
        game.kill()
        game.wait()
    return first_level


def ask(game, command):
    try:
        game.stdin.write(command + "\n")
        game.stdin.flush()
    except (BrokenPipeError, OSError):
        return None
    line = game.stdout.readline()
    return json.loads(line) if line else None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--driver", default="build/blinkblade-drive")
    parser.add_argument("--games", type=int, default=20)
    parser.add_argument("--longest", type=float, default=8, help="seconds before the latest kill")
    arguments = parser.parse_args()

    folder = pathlib.Path(tempfile.mkdtemp(prefix="kills-"))
    level = 1
    faults = 0
    started = time.monotonic()
    for game in range(arguments.games):
        first = play(arguments.driver, folder, game + 1, random.uniform(0.5, arguments.longest))
        if first is not None and first != level:
            print(f"game {game + 1}: started at level {first}, but the save held level {level}")
            faults += 1
        try:
            level = check(folder, level)
        except ValueError as error:
            print(f"game {game + 1}: {error}")
            faults += 1
    print(f"{arguments.games} games killed in {time.monotonic() - started:.0f} s, the save reached level {level}, "
          f"{faults} faults")
    if not faults:
        subprocess.run(["rm", "-rf", str(folder)], check=False)
    else:
        print(f"the files are in {folder}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
