#!/usr/bin/python3
"""Bakes the game's sounds into Content/Sound. The same recipes and programs always give the same bytes.

Needs the Debian packages python3-numpy, sox, espeak-ng, fluidsynth and fluid-soundfont-gm.
"""

import argparse
import importlib
import sys
from pathlib import Path

# Set before the neighbouring modules load, to keep their bytecode out of the source tree.
sys.dont_write_bytecode = True

from catalogue import SOUNDS  # noqa: E402
from mastering import loudness  # noqa: E402
from programs import decode, encode  # noqa: E402
from synth import RATE  # noqa: E402

RECIPE_MODULES = ("effects", "landings", "voice", "music", "ninjas", "hazards", "mafia", "weapons", "ninjabosses",
                  "bosscommon", "laserbosses", "spitters")
CONTENT_FOLDER = Path(__file__).resolve().parents[2] / "Content"
SOUND_FOLDER = CONTENT_FOLDER / "Sound"
# A boss keeps its sounds in its own folder of the content.
OWN_FOLDERS = ("Bosses/",)
ENCODING_ATTEMPTS = 4
BACK_OFF = 0.98


def bake(sound, folder):
    """Writes one file and prints its measurements, taken after decoding because that is what the player hears."""
    path = folder / f"{sound.name}.ogg"
    path.parent.mkdir(parents=True, exist_ok=True)
    signal = sound.render()
    for _ in range(ENCODING_ATTEMPTS):
        encode(signal, path)
        heard = decode(path).reshape(signal.shape)
        peak = abs(heard).max()
        if peak <= sound.level.ceiling:
            print(f"{sound.name:28} {len(heard) / RATE:6.2f} s  peak {peak:.2f}  {loudness(heard):5.1f} LUFS"
                  f"  {path.stat().st_size / 1000:5.0f} KB")
            return
        # Noisy sounds can overshoot by more than the mastering allows for.
        signal = signal * BACK_OFF * sound.level.ceiling / peak
    sys.exit(f"{sound.name} peaks at {peak:.2f}, over its ceiling of {sound.level.ceiling}")


def main():
    """Bakes the sounds named on the command line."""
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("names", nargs="*", help="beginnings of names, such as Ui or Kunai/Throw; all if none is given")
    parser.add_argument("--into", type=Path, help="another folder, for trying a change out")
    arguments = parser.parse_args()

    for module in RECIPE_MODULES:
        importlib.import_module(module)
    for prefix in arguments.names:
        if not any(name.startswith(prefix) for name in SOUNDS):
            near = sorted({name for name in SOUNDS if name.startswith(prefix.split("/")[0] + "/")}) or sorted(
                {name.split("/")[0] for name in SOUNDS})
            parser.error(f"no sound's name begins with {prefix}; there are {', '.join(near)}")
    for name, sound in SOUNDS.items():
        if not arguments.names or name.startswith(tuple(arguments.names)):
            own = CONTENT_FOLDER if name.startswith(OWN_FOLDERS) else SOUND_FOLDER
            bake(sound, arguments.into or own)


if __name__ == "__main__":
    main()
