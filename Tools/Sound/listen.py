#!/usr/bin/python3
"""Listens for what ears would catch: silence where there should be sound, clipping, and clicks.

    listen.py capture.raw          a capture of the game's output (signed 16-bit stereo at 44.1 kHz), as SDL's disk
                                   audio driver writes it; see capture.sh
    listen.py --loop music.ogg     whether a looping clip joins its end to its start without a click

Writes a spectrogram beside a capture, and exits with 1 when it heard a fault.
"""

import argparse
import subprocess
import sys
from pathlib import Path

import numpy as np

RATE = 44100
FULL_SCALE = 32767
WINDOW = 0.05  # Seconds a level is measured over.
SILENCE = -60  # dBFS: below this a window is silent.
LONGEST_SILENCE = 1.0  # Seconds: the music should never leave a gap this long.
CLICK = 12  # A miss this many standard deviations beyond those round it is a click,
MINIMUM_CLICK = 0.02  # if it is at least this large a part of full scale.


def decibels(value):
    return 20 * np.log10(max(value, 1e-9))


def read_capture(path):
    samples = np.fromfile(path, dtype="<i2").astype(np.float64)
    return samples[: len(samples) // 2 * 2].reshape(-1, 2) / FULL_SCALE


def read_clip(path):
    raw = subprocess.run(["sox", str(path), "-t", "raw", "-r", str(RATE), "-e", "signed", "-b", "16", "-c", "2", "-"],
                         check=True, capture_output=True).stdout
    return np.frombuffer(raw, dtype="<i2").astype(np.float64).reshape(-1, 2) / FULL_SCALE


def levels(signal):
    """The RMS of each window, in dBFS."""
    size = int(WINDOW * RATE)
    count = len(signal) // size
    windows = signal[: count * size].reshape(count, size, 2)
    return np.array([decibels(np.sqrt(np.mean(window ** 2))) for window in windows])


def find_clicks(signal):
    """Sample positions of impulses that the sound around them does not explain.

    What a smooth signal would do next is guessed from its last two samples; a click is a miss far beyond the misses
    of the 10 ms on either side of it. A struck note or a burst of noise misses as much once it has begun, so its
    onset is not a click."""
    mono = signal.mean(axis=1)
    misses = np.abs(mono[2:] - 2 * mono[1:-1] + mono[:-2])
    span = RATE // 100
    clicks = []
    for position in np.nonzero(misses > MINIMUM_CLICK)[0]:
        before = misses[max(position - span, 0): max(position - 2, 0)]
        after = misses[position + 3: position + span]
        if len(before) < span // 2 or len(after) < span // 2:
            continue
        # The median absolute miss, scaled to a standard deviation for noise.
        spread = 1.4826 * max(np.median(before), np.median(after), 1e-5)
        if misses[position] > CLICK * spread and (not clicks or position - clicks[-1] > span):
            clicks.append(int(position + 1))
    return clicks


def longest_run(flags):
    best = run = 0
    for flag in flags:
        run = run + 1 if flag else 0
        best = max(best, run)
    return best


def listen_to_capture(path):
    signal = read_capture(path)
    seconds = len(signal) / RATE
    window_levels = levels(signal)
    # The music starts a second into the scene: judge only from the first sound on.
    first = int(np.argmax(window_levels > SILENCE)) if np.any(window_levels > SILENCE) else len(window_levels)
    playing = window_levels[first:]
    peak = np.max(np.abs(signal)) if len(signal) else 0
    clipped = int(np.sum(np.abs(signal) >= 1.0))
    gap = longest_run(playing < SILENCE) * WINDOW
    clicks = find_clicks(signal[first * int(WINDOW * RATE):])
    print(f"{path}: {seconds:.1f} s, sound from {first * WINDOW:.1f} s")
    print(f"  peak {decibels(peak):.1f} dBFS, {clipped} samples at full scale")
    if len(playing):
        print(f"  level: median {np.median(playing):.1f} dBFS, loudest window {np.max(playing):.1f}, "
              f"quietest {np.min(playing):.1f}")
    print(f"  longest silence {gap:.2f} s, {len(clicks)} clicks"
          + (" at " + ", ".join(f"{first * WINDOW + c / RATE:.2f} s" for c in clicks[:10]) if clicks else ""))
    picture = Path(path).with_suffix(".png")
    subprocess.run(["sox", "-t", "raw", "-r", str(RATE), "-e", "signed", "-b", "16", "-c", "2", str(path), "-n",
                    "remix", "1,2", "spectrogram", "-x", "1600", "-y", "400", "-o", str(picture)], check=True)
    print(f"  spectrogram: {picture}")
    faults = []
    if not len(playing):
        faults.append("no sound at all")
    if clipped:
        faults.append("clipping")
    if gap >= LONGEST_SILENCE:
        faults.append("a silence")
    if clicks:
        faults.append("clicks")
    return faults


def listen_to_loop(path):
    """The seam, heard as the player hears it: the last tenth of a second followed by the first."""
    signal = read_clip(path)
    seam = np.concatenate([signal[-RATE // 10:], signal[: RATE // 10]])
    clicks = find_clicks(seam)
    print(f"{path}: {len(signal) / RATE:.1f} s, {len(clicks)} clicks round the seam")
    return ["a click at the loop"] if clicks else []


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("file")
    parser.add_argument("--loop", action="store_true", help="check a looping clip's seam")
    arguments = parser.parse_args()
    faults = listen_to_loop(arguments.file) if arguments.loop else listen_to_capture(arguments.file)
    for fault in faults:
        print(f"  heard: {fault}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
