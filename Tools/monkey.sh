#!/bin/sh
# The random player's long run: builds the sanitizer preset, lets the player loose for FRAMES frames split over the
# seeds, at most three at a time, with the leak check on, and prints what each found and what they reached together.
set -eu

usage() {
    cat <<EOF
usage: Tools/monkey.sh [--frames N] [--fps N] [--out DIR] [SEED...]

  --frames N   frames over all the seeds together (2000000)
  --fps N      frames to a second of the game's clock, kept over every quit (by default each quit comes back at
               60, 30 or 120)
  --out DIR    where each seed's report and log go (a new temporary folder)
  SEED...      the seeds (1 2 3); one process each, three at a time

The seeds take turns at a tall phone's screen, an older phone's and a tablet's. A fault is replayed from the
seed, the screen, the rate and the frames that the summary gives:
  build-sanitize/blinkblade-drive --seed SEED --size WxH [--fps N] --monkey FRAMES
EOF
}

root=$(cd "$(dirname "$0")/.." && pwd)
frames=2000000
fps=
out=
while [ $# -gt 0 ]; do
    case $1 in
    --frames) frames=$2; shift 2 ;;
    --fps) fps=$2; shift 2 ;;
    --out) out=$2; shift 2 ;;
    --help|-h) usage; exit 0 ;;
    -*) usage >&2; exit 2 ;;
    *) break ;;
    esac
done
[ $# -gt 0 ] || set -- 1 2 3
[ -n "$out" ] || out=$(mktemp -d -t blinkblade-monkey.XXXXXX)
mkdir -p "$out"

cd "$root"
cmake --preset sanitize >"$out/configure.log"
cmake --build build-sanitize -j"${JOBS:-2}" --target blinkblade-drive >"$out/build.log" || {
    tail -30 "$out/build.log" >&2
    exit 1
}

each=$(( (frames + $# - 1) / $# ))
echo "$# seeds, $each frames each${fps:+ at $fps fps}, reports in $out"
run() {
    case $2 in
    0) size=540x1170 ;;
    1) size=720x1280 ;;
    *) size=768x1024 ;;
    esac
    echo "$size${fps:+ at $fps fps}" >"$out/$1.size"
    start=$(date +%s)
    status=0
    env -u DISPLAY SDL_AUDIODRIVER=dummy LP_NUM_THREADS=2 \
        ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=1 \
        UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
        build-sanitize/blinkblade-drive --seed "$1" --size "$size" ${fps:+--fps "$fps"} --monkey "$each" \
        >"$out/$1.json" 2>"$out/$1.log" || status=$?
    echo "$status $(( $(date +%s) - start ))" >"$out/$1.status"
}
# Three at a time, a batch after another.
running=0
turn=0
for seed in "$@"; do
    run "$seed" $((turn % 3)) &
    turn=$((turn + 1))
    running=$((running + 1))
    if [ $running -eq 3 ]; then
        wait
        running=0
    fi
done
wait

python3 - "$out" "$@" <<'EOF'
import json, re, sys
from pathlib import Path

out, seeds = Path(sys.argv[1]), sys.argv[2:]
# The campaign's levels, as many as the content holds; those past it are drawn at random.
campaign = 0
while Path("Content/Levels", f"Level{campaign + 1}.yaml").exists():
    campaign += 1
sanitizer = re.compile(r"ERROR: (AddressSanitizer|LeakSanitizer)|runtime error:")
screens, taps, levels, moves, errors = set(), {}, set(), {}, {}
frames = failed = 0
for seed in seeds:
    status, seconds = (Path(out, f"{seed}.status").read_text().split() + ["?", "?"])[:2]
    lines = Path(out, f"{seed}.json").read_text().splitlines()
    report = json.loads(lines[-1]) if lines else {}
    found = [line.strip() for line in Path(out, f"{seed}.log").read_text(errors="replace").splitlines()
             if sanitizer.search(line)]
    faults = report.get("faults", [])
    bad = status != "0" or found or faults or not report.get("playedOn")
    failed += bool(bad)
    frames += report.get("frames", 0)
    size = Path(out, f"{seed}.size").read_text().strip()
    print(f"seed {seed} at {size}: {'FAULT' if bad else 'clean'}, exit {status}, {seconds} s, "
          f"{report.get('frames', '?')} frames, {report.get('actions', '?')} moves, {report.get('quits', '?')} quits, "
          f"{report.get('wins', '?')} wins, {report.get('losses', '?')} losses, {report.get('revives', '?')} revives, "
          f"played on: {report.get('playedOn')}")
    for fault in faults:
        print("  " + fault.splitlines()[0])
    for line in found[:5]:
        print("  " + line)
    if bad and not faults and not found:
        print(f"  see {out}/{seed}.log")
    screens |= set(report.get("screens", []))
    levels |= set(report.get("levels", []))
    for table, into in ((report.get("taps", {}), taps), (report.get("moves", {}), moves),
                        (report.get("errors", {}), errors)):
        for name, count in table.items():
            into[name] = into.get(name, 0) + count

print(f"\n{frames} frames, {failed} of {len(seeds)} seeds with a fault")
print("screens:", ", ".join(sorted(screens)))
print("controls pressed:", ", ".join(f"{name} {count}" for name, count in sorted(taps.items())))
print("moves:", ", ".join(f"{name} {count}" for name, count in sorted(moves.items())))
missing = sorted(set(range(1, campaign + 1)) - levels)
print(f"levels started: {len(levels)}, up to {max(levels, default=0)}; of the campaign's 1 to {campaign} never:",
      ", ".join(map(str, missing)) or "none")
if errors:
    print("the game's error lines:")
    for line, count in sorted(errors.items(), key=lambda item: -item[1])[:12]:
        print(f"  {count:6} {line}")
sys.exit(1 if failed else 0)
EOF
