"""Brings every sound to its place in the mix, so that a recipe need only care about its own balance."""

from dataclasses import dataclass

import numpy as np
from numpy.lib.stride_tricks import sliding_window_view

from synth import fade, gain, high_shelf, highpass, normalise, samples

# The ear sums loudness over about this long, which makes a click and a clang comparable.
LOUDNESS_WINDOW = 0.2
LOUDNESS_OFFSET = -0.691
LIMITER_REACH = 0.003
LIMITER_PASSES = 4
# A sound too spiky to reach its loudness within this much limiting stays quieter, and keeps its snap.
DEEPEST_LIMITING = gain(6)
# Vorbis moves the peaks a little, so the limiter stops short of the ceiling.
CODEC_MARGIN = gain(-0.7)
RUMBLE_CUTOFF = 45
ONSET_THRESHOLD = gain(-40)
TAIL_THRESHOLD = gain(-54)


@dataclass(frozen=True)
class Level:
    """A place in the mix."""

    loudness: float  # LUFS, over the loudest window.
    ceiling: float  # The highest sample allowed after decoding; full scale is 1.


# The game's mixer simply adds. Three effects and the music stay under full scale even if all their peaks coincide.
EFFECT_CEILING = 0.27
LOUD = Level(-19, EFFECT_CEILING)
NORMAL = Level(-21, EFFECT_CEILING)
SOFT = Level(-25, EFFECT_CEILING)
FAINT = Level(-31, EFFECT_CEILING)
MUSIC = Level(-26, 0.18)
# The game plays these at 0.35, which is 9 dB down and leaves them level with the loud effects.
ANNOUNCER = Level(-9, 0.89)


def loudness(signal):
    """The K-weighted loudness of the loudest window. Mono counts twice, since it comes out of both speakers."""
    power = highpass(high_shelf(signal, 1500, 4), 38, q=0.5) ** 2
    power = power.sum(axis=1) if power.ndim > 1 else 2 * power
    window = samples(LOUDNESS_WINDOW)
    energy = np.cumsum(np.pad(power, window))
    return LOUDNESS_OFFSET + 10 * np.log10((energy[window:] - energy[:-window]).max() / window)


def trim(signal):
    """A mono signal without the silence at its ends."""
    size = np.abs(normalise(signal))
    return signal[np.flatnonzero(size > ONSET_THRESHOLD)[0]:np.flatnonzero(size > TAIL_THRESHOLD)[-1] + 1]


def master(signal, level, loops):
    """The signal as it goes to the encoder. A loop keeps its ends as they are, since they have to meet."""
    if not loops:
        signal = fade(trim(highpass(signal, RUMBLE_CUTOFF)), attack=0.001, release=0.01)
    ceiling = level.ceiling * CODEC_MARGIN
    result = signal = normalise(signal) * ceiling
    drive = 1
    # Limiting takes back some of each boost, so the loudness is approached in passes.
    for _ in range(LIMITER_PASSES):
        drive = min(drive * gain(level.loudness - loudness(result)), DEEPEST_LIMITING)
        result = _limit(signal * drive, ceiling, loops)
    return result


def _limit(signal, ceiling, loops):
    """Eases the gain down ahead of each peak and back after it, looking across the seam of a loop."""
    reach = samples(LIMITER_REACH)
    size = np.abs(signal).reshape(len(signal), -1).max(axis=1)
    allowed = np.pad(ceiling / np.maximum(size, ceiling), 2 * reach, mode="wrap" if loops else "edge")
    held = sliding_window_view(allowed, 2 * reach + 1).min(axis=1)
    smoothing = np.hanning(2 * reach + 1)
    return (signal.T * np.convolve(held, smoothing / smoothing.sum(), mode="valid")).T
