#!/usr/bin/env bash
# How fast the game is, against its targets: builds what it needs, runs every measure, and prints a table.
#
#   Tools/bench.sh [BUILD_FOLDER] [--quick]
#
# The folder is build/ by default. Speed is given as ratios within one run, so a slow machine passes as a fast one
# does; the frame times and the launch are absolute, and want a machine no busier than a phone.
set -euo pipefail

here="$(cd "$(dirname "$0")/.." && pwd)"
build="$here/build"
quick=""
for argument in "$@"; do
    case "$argument" in
    --quick) quick="--quick" ;;
    -h | --help) sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    *) build="$(realpath -m "$argument")" ;;
    esac
done

# The software renderer, on as few threads as a phone gives a game.
export LP_NUM_THREADS="${LP_NUM_THREADS:-2}"
export SDL_AUDIODRIVER=dummy
unset DISPLAY WAYLAND_DISPLAY

# A new folder is set up as the default preset is: optimised, with line tables for a profiler.
[ -f "$build/CMakeCache.txt" ] || cmake -S "$here" -B "$build" -DCMAKE_CXX_FLAGS="-O2 -g1" >/dev/null
cmake --build "$build" -j"${JOBS:-2}" --target blinkblade blinkblade-bench >/dev/null

scratch="$(mktemp -d)"
trap 'kill "${xvfb:-}" 2>/dev/null || true; rm -rf "$scratch"' EXIT
rows="$scratch/rows"

echo "== benchmarks, the busiest level, allocations and slow frames"
"$build/blinkblade-bench" $quick 2>"$scratch/bench.log" | tee "$scratch/bench.out" | grep -v '^ROW' || true
# The benchmarks' colours can end on the line where the rows begin.
sed 's/\x1b\[[0-9;]*m//g' "$scratch/bench.out" | grep '^ROW' >>"$rows" || { cat "$scratch/bench.log" >&2; exit 1; }

echo "== the moves from level to level"
"$build/blinkblade-bench" moves 2>"$scratch/moves.log" | grep '^ROW' >>"$rows" || { tail "$scratch/moves.log" >&2; exit 1; }

echo "== 500 level loads"
"$build/blinkblade-bench" levels 2>"$scratch/levels.log" | grep '^ROW' >>"$rows" || { tail "$scratch/levels.log" >&2; exit 1; }

# The real game in a real window, on a display of its own.
number=90
while [ -e "/tmp/.X$number-lock" ] || [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
display=":$number"
Xvfb "$display" -screen 0 1080x2340x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 50); do
    xdpyinfo -display "$display" >/dev/null 2>&1 && break || sleep 0.1
done

echo "== launch to the first picture, and the real game's memory"
python3 - "$build/blinkblade" "$display" "$scratch" >>"$rows" <<'EOF'
import os, signal, statistics, subprocess, sys, time

game, display, scratch = sys.argv[1:4]
environment = dict(os.environ, DISPLAY=display)


def hear_interrupts():
    """A shell's background job starts with interrupts ignored, and the game keeps what it is given."""
    signal.signal(signal.SIGINT, signal.SIG_DFL)


launches = []
for run in range(7):
    data = os.path.join(scratch, f"data{run}")
    os.makedirs(data, exist_ok=True)
    start = time.monotonic()
    process = subprocess.Popen([game, "--size", "540x1170", "--data-dir", data], env=environment,
                               stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True,
                               preexec_fn=hear_interrupts)
    for line in process.stderr:
        if "The first frame is on the screen" in line:
            launches.append(time.monotonic() - start)
            break
    process.send_signal(signal.SIGINT)
    process.communicate(timeout=20)
launch = statistics.median(launches) if launches else float("inf")
print(f"ROW | launch to the first picture | {launch:.2f} s | 0.5 s | {'pass' if launch <= 0.5 else 'FAIL'} | "
      f"median of {len(launches)} runs from exec to the log line after the first swap, under Xvfb: "
      + " ".join(f"{each:.2f}" for each in sorted(launches)))

# Ten seconds of the game's own window, as the player first sees it.
data = os.path.join(scratch, "memory")
os.makedirs(data, exist_ok=True)
timed = subprocess.Popen(["/usr/bin/time", "-f", "%M", game, "--size", "540x1170", "--data-dir", data],
                         env=environment, stderr=subprocess.PIPE, stdout=subprocess.DEVNULL, text=True,
                         start_new_session=True, preexec_fn=hear_interrupts)
time.sleep(10)
# The game takes an interrupt as a request to close its window; the timer waits for it.
os.killpg(timed.pid, signal.SIGINT)
_, errors = timed.communicate(timeout=20)
peak = int(errors.strip().splitlines()[-1]) / 1024
print(f"ROW | peak memory of the game's own window | {peak:.0f} MB | 200 MB | {'pass' if peak <= 200 else 'FAIL'} | "
      f"maximum resident size from /usr/bin/time over 10 s from launch, home screen, under Xvfb")
EOF

echo
python3 - "$rows" <<'EOF'
import sys
rows = [line.rstrip("\n").split(" | ")[1:] for line in open(sys.argv[1]) if line.startswith("ROW")]
width = [max(len(row[i]) for row in rows) for i in range(4)]
heading = ["measure", "figure", "target", "result"]
print("  ".join(h.ljust(w) for h, w in zip(heading, width)))
for row in rows:
    print("  ".join(cell.ljust(w) for cell, w in zip(row[:4], width)))
print()
print("How each was measured:")
for row in rows:
    print(f"- {row[0]}: {row[4]}")
failed = sum(row[3] != "pass" for row in rows)
print(f"\n{len(rows) - failed} of {len(rows)} within their targets")
EOF
