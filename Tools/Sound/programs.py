"""The outside programs that the recipes lean on."""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

from synth import RATE

SOUND_FONT = Path("/usr/share/sounds/sf2/FluidR3_GM.sf2")
EFFECT_QUALITY = 5
MUSIC_QUALITY = 2.5

_SAMPLE_TYPE = "<f4"
# -R keeps the Ogg serial number fixed, so that baking again gives the same bytes.
_SOX = ("sox", "-R", "--no-dither", "-V1")
_RAW = ("--type", "f32", "--endian", "little", "--rate", RATE)


def encode(signal, path):
    """Writes an Ogg Vorbis file of exactly the signal's length."""
    channels, quality = (2, MUSIC_QUALITY) if signal.ndim > 1 else (1, EFFECT_QUALITY)
    _run(*_SOX, *_RAW, "--channels", channels, "-", "--compression", quality, "--comment", "", path,
         feed=signal.astype(_SAMPLE_TYPE).tobytes())


def decode(path):
    """The samples of a file, with its channels interleaved."""
    return _signal(_run(*_SOX, path, *_RAW, "-"))


def speak(text, voice, speed, pitch):
    """Speech from eSpeak NG. The speed is in words a minute and the pitch runs from 0 to 99."""
    wave = _run("espeak-ng", "--stdout", "-v", voice, "-s", speed, "-p", pitch, "-a", 60, text)
    return _signal(_run(*_SOX, "--type", "wav", "-", *_RAW, "-", feed=wave))


def perform(midi):
    """A MIDI file played dry on the General MIDI instruments, in stereo."""
    if not SOUND_FONT.exists():
        # FluidSynth would carry on and write silence.
        raise FileNotFoundError(f"{SOUND_FONT} is missing: install fluid-soundfont-gm")
    with tempfile.TemporaryDirectory() as folder:
        score, recording = Path(folder, "score.mid"), Path(folder, "recording.raw")
        score.write_bytes(midi)
        _run("fluidsynth", "-niq", "--reverb=0", "--chorus=0", f"--sample-rate={RATE}", "--audio-file-type=raw",
             "--audio-file-format=float", "--audio-file-endian=little", f"--fast-render={recording}", SOUND_FONT, score)
        return _signal(recording.read_bytes()).reshape(-1, 2)


def _run(*command, feed=b""):
    return subprocess.run([str(word) for word in command], input=feed, stdout=subprocess.PIPE, check=True).stdout


def _signal(data):
    return np.frombuffer(data, _SAMPLE_TYPE).astype(float)
