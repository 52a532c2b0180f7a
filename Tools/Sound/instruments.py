"""The layers that effects and stings are mixed from. Each peaks at 1."""

import numpy as np

from synth import (bandpass, decay, fade, glide, highpass, mix, noise, normalise, saturate, saw, struck, sweep, swell,
                   tone)

# The modes of struck things: (frequency ratio, level, share of the ringing time).
BLADE = ((1, 1, 1), (1.007, 0.45, 0.9), (1.51, 0.4, 0.6), (2.76, 0.45, 0.45), (3.93, 0.2, 0.25))
BELL = ((1, 1, 1), (2, 0.3, 0.6), (3.01, 0.18, 0.35), (4.2, 0.08, 0.2))
WOOD = ((1, 1, 1), (2.31, 0.5, 0.55), (3.9, 0.3, 0.3), (6.2, 0.12, 0.15))
TIN_LID = ((1, 0.8, 1), (1.04, 0.5, 0.9), (1.59, 1, 0.8), (2.14, 0.8, 0.9), (2.3, 0.7, 0.6), (2.92, 0.7, 0.7),
           (3.6, 0.6, 0.5), (4.15, 0.5, 0.55), (5.43, 0.45, 0.4), (6.9, 0.35, 0.3), (8.7, 0.25, 0.25))

# The first three formants of a small cartoon throat.
AH = (900, 1400, 2900)
EH = (650, 2100, 3000)
EE = (400, 2700, 3600)
OH = (560, 980, 2800)
OO = (380, 850, 2600)
FORMANT_LEVELS = (1, 0.8, 0.4)


def whoosh(rng, seconds, path, crest=0.4, q=3):
    """Rushing air, whose colour moves through the frequencies in `path`."""
    air = noise(rng, seconds)
    centres = glide(seconds, *path)
    # One pass leaves enough treble to sound like hiss.
    return normalise(sweep(sweep(air, centres, q), centres, q / 2) * swell(seconds, crest))


def burst(rng, seconds, centre, q=1):
    """The noise of two things meeting: a tick when short and high, a scuff when longer and low."""
    return normalise(bandpass(noise(rng, seconds), centre, q) * decay(seconds))


def blip(seconds, *path):
    """A quick slide in pitch: a bubble going up, a thump going down."""
    return normalise(tone(glide(seconds, *path), (1, 0.2)) * decay(seconds, attack=0.002))


def pop(rng, frequency):
    """A cork leaving a bottle."""
    body = blip(0.09, frequency * 0.6, frequency * 1.4, frequency * 2)
    return normalise(mix(body, 0.4 * burst(rng, 0.01, 2500)))


def blade(seconds, frequency):
    """Thin steel. Two of its modes lie close together, and their beating is the shimmer."""
    return normalise(struck(seconds, frequency, BLADE))


def bell(seconds, frequency):
    """A small tuned bell."""
    return normalise(struck(seconds, frequency, BELL))


def wood(seconds, frequency):
    """A wood block, or at a low pitch a floorboard."""
    return normalise(struck(seconds, frequency, WOOD))


def tin_lid(seconds, frequency):
    """Cheap sheet metal, driven hard enough to rattle."""
    return saturate(struck(seconds, frequency, TIN_LID), 2)


def drum(seconds, frequency):
    """A big drum, whose skin goes slack after the blow."""
    return saturate(blip(seconds, frequency * 1.7, frequency, frequency * 0.9, frequency * 0.85), 2.5)


def cymbal(rng, seconds):
    """A splash that sits above speech."""
    return normalise(highpass(bandpass(noise(rng, seconds), 7500, 1.2), 4500) * decay(seconds))


def pluck(seconds, frequency):
    """A string plucked near its bridge: the high harmonics are strong, and die first."""
    modes = [(number, abs(np.sin(0.45 * number)) / number, number ** -0.6) for number in range(1, 11)]
    return normalise(struck(seconds, frequency, modes))


def brass(seconds, frequency):
    """A stab from two horns, a hair out of tune with each other as real ones are."""
    horns = saw(glide(seconds, frequency * 0.997)) + saw(glide(seconds, frequency * 1.003))
    colour = glide(seconds, frequency * 4, frequency * 2.5, frequency * 1.5)
    return normalise(sweep(horns, colour, 0.8) * np.sqrt(decay(seconds, attack=0.03)))


def cry(pitch, vowels):
    """A wordless voice that follows a pitch curve while its mouth moves through the vowels."""
    source = saw(pitch)
    progress = np.linspace(0, len(vowels) - 1, len(pitch))
    formants = (np.interp(progress, range(len(vowels)), path) for path in zip(*vowels))
    voice = sum(level * sweep(source, centres, 4) for level, centres in zip(FORMANT_LEVELS, formants))
    return fade(saturate(voice, 1.5), attack=0.01, release=0.07)
