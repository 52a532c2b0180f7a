#!/usr/bin/env bash
# The bot plays every level at several seeds, screen shapes, frame rates and waits on the home screen before Play, in
# parallel, and prints a table for each level (won, or how it was lost; throws; seconds), a line for each map and one
# for each wait.
#
#   Tools/sweep.sh [--levels 1-N] [--seeds 1,2,3] [--fps 30,60] [--sizes 540x1170,720x960,500x1170]
#                  [--delays 0,5,10,15,20] [--jobs 2] [--driver build/blinkblade-drive] [--limit 120] [--json FILE]
#
# The levels are all that Content/Levels holds, from Level1 on.
# It exits with 1 when any run was not won.
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 - "$@" <<'PYTHON'
import argparse
import concurrent.futures
import json
import os
import subprocess
import sys

MAP_LEVELS = 6
MAPS = ["bamboo dojo", "lantern rooftops", "snow temple", "harbour", "neon alley", "casino tower", "storm foundry"]


def count_levels():
    """The campaign's levels, as many as the content holds."""
    count = 0
    while os.path.exists(f"Content/Levels/Level{count + 1}.yaml"):
        count += 1
    return count


def numbers(text):
    """'1-6,12' is 1 to 6 and 12."""
    found = []
    for part in text.split(","):
        first, _, last = part.partition("-")
        found.extend(range(int(first), int(last or first) + 1))
    return found


parser = argparse.ArgumentParser(prog="Tools/sweep.sh", description="The bot plays the campaign.")
parser.add_argument("--levels", type=numbers, default=list(range(1, count_levels() + 1)))
parser.add_argument("--seeds", type=numbers, default=[1, 2, 3])
parser.add_argument("--fps", type=numbers, default=[30, 60])
parser.add_argument("--sizes", type=lambda text: text.split(","), default=["540x1170", "720x960", "500x1170"])
parser.add_argument("--delays", type=lambda text: [float(delay) for delay in text.split(",")], default=[0, 5, 10, 15, 20],
                    help="seconds that the player waits on the home screen before Play")
parser.add_argument("--jobs", type=int, default=2, help="games at once")
parser.add_argument("--driver", default="build/blinkblade-drive")
parser.add_argument("--limit", type=float, default=120, help="real seconds that the bot may take over one level")
parser.add_argument("--json", help="also write every run to this file, one line each")
options = parser.parse_args(sys.argv[1:])


def play(level, seed, fps, size, delay):
    """One attempt from a save at `level`, through the app-open advertisement and `delay` seconds on the home screen."""
    # The waits are seconds of the game's clock, whatever the frame rate: the advertisement comes up in time.
    def wait(seconds):
        return f"frames {round(seconds * fps)}"

    commands = [wait(5), "tap Ad/Close", wait(0.5), wait(delay), "tap Home/Play", wait(1 / 3), f"play {options.limit}"]
    run = {"level": level, "seed": seed, "fps": fps, "size": size, "delay": delay}
    try:
        answer = subprocess.run([options.driver, "--level", str(level), "--seed", str(seed), "--fps", str(fps),
                                 "--size", size], input="\n".join(commands) + "\n", capture_output=True, text=True,
                                timeout=options.limit * 3 + 60)
    except subprocess.TimeoutExpired:
        return run | {"result": "hung"}
    lines = [json.loads(line) for line in answer.stdout.splitlines() if line.startswith("{")]
    last = lines[-1] if lines else {}
    if "bot" not in last:
        failure = last.get("error") or (answer.stderr.strip().splitlines() or ["no answer"])[-1]
        return run | {"result": "never played: " + failure}
    alive = [enemy["type"] for enemy in last.get("enemies", []) if not enemy["dead"]]
    hero = last.get("hero") or {}
    won = last.get("finished") and not hero.get("dead") and not alive
    return run | {"result": "won" if won else last["bot"]["ending"], "throws": last["bot"]["throws"],
                  "seconds": last["bot"]["seconds"], "left": alive}


runs = [(level, seed, fps, size, delay) for level in options.levels for delay in options.delays for size in options.sizes
        for fps in options.fps for seed in options.seeds]
with concurrent.futures.ThreadPoolExecutor(max_workers=options.jobs) as pool:
    results = list(pool.map(lambda run: play(*run), runs))
if options.json:
    with open(options.json, "w") as out:
        out.writelines(json.dumps(result) + "\n" for result in results)


def span(values, unit=""):
    return f"{min(values):g}-{max(values):g}{unit}" if values else "-"


by_level = {}
for result in results:
    by_level.setdefault(result["level"], []).append(result)
print(f"{len(runs)} runs: levels {span(options.levels)}, seeds {options.seeds}, {options.fps} fps, {options.sizes}, "
      f"{span(options.delays, ' s')} on the home screen")
for level, played in by_level.items():
    won = [run for run in played if run["result"] == "won"]
    print(f"\nlevel {level}: won {len(won)} of {len(played)}, throws {span([run['throws'] for run in won])}, "
          f"{span([run['seconds'] for run in won], ' s')}")
    for run in played:
        if run["result"] != "won":
            detail = f", {run.get('throws', '?')} throws, {run.get('seconds', '?')} s" if "throws" in run else ""
            print(f"  {run['size']:>9} {run['fps']:>3} fps seed {run['seed']} after {run['delay']:g} s: "
                  f"{run['result']}{detail}")

print("\nmaps")
for index in range((max(options.levels) + MAP_LEVELS - 1) // MAP_LEVELS):
    name = MAPS[index] if index < len(MAPS) else f"map {index + 1}"
    levels = range(index * MAP_LEVELS + 1, (index + 1) * MAP_LEVELS + 1)
    played = [run for level in levels for run in by_level.get(level, [])]
    if not played:
        continue
    won = [run for run in played if run["result"] == "won"]
    cells = []
    for level in levels:
        mine = [run for run in won if run["level"] == level]
        if level in by_level:
            seconds = sorted(run["seconds"] for run in mine)
            middle = f"{seconds[len(seconds) // 2]:g} s" if seconds else "lost"
            throws = sorted(run["throws"] for run in mine)
            cells.append(f"{level}: {middle}, {throws[len(throws) // 2] if throws else '-'} throws")
    print(f"  {name:<16} won {len(won)}/{len(played)} | " + " | ".join(cells))

print("\nwaits on the home screen")
for delay in options.delays:
    played = [run for run in results if run["delay"] == delay]
    lost = sorted({run["level"] for run in played if run["result"] != "won"})
    print(f"  {delay:>4g} s: won {sum(run['result'] == 'won' for run in played)}/{len(played)}"
          + (", lost on levels " + ", ".join(map(str, lost)) if lost else ""))
sys.exit(0 if all(run["result"] == "won" for run in results) else 1)
PYTHON
