"""The hero's landings, one set for each map: two feet, one just after the other, on what that map is made of.

Each foot has a thump under 300 Hz for weight and the material's own voice above it, which is what a phone plays.
"""

import numpy as np

from catalogue import sound
from instruments import blip, burst, drum, tin_lid, wood
from mastering import SOFT
from synth import after, bandpass, decay, highpass, mix, noise, normalise, reverb, struck

# The second foot comes down this long after the first, in each variant.
GAPS = (0.05, 0.04, 0.062)
# The modes of a glazed roof tile: stiff and brittle, its partials far apart.
TILE = ((1, 1, 1), (2.72, 0.6, 0.5), (5.1, 0.35, 0.3), (8.3, 0.2, 0.15))
# A thick steel plate: a dull ring that beats against itself.
PLATE = ((1, 1, 1), (1.013, 0.8, 0.95), (2.09, 0.45, 0.6), (3.37, 0.3, 0.4), (5.02, 0.15, 0.25))


def two_feet(take, foot, second=1.2):
    """The same foot twice, the second a little higher and softer, as weight moves from one to the other."""
    return mix(foot(1.0), 0.65 * after(take.pick(*GAPS), foot(second)))


def crunch(rng, seconds, grains, centre):
    """Many tiny breaks close together, as of snow or gravel packing under a sole."""
    signal = np.zeros(int(seconds * 44100))
    for _ in range(grains):
        start = int(rng.uniform(0, 0.6) ** 1.6 * len(signal))
        grain = burst(rng, rng.uniform(0.004, 0.012), centre * rng.uniform(0.7, 1.4), q=2) * rng.uniform(0.3, 1)
        end = min(len(signal), start + len(grain))
        signal[start:end] += grain[:end - start]
    return normalise(signal * decay(seconds, attack=0.003))


@sound("Landing/Dojo", variants=3, level=SOFT)
def dojo_landing(take):
    """Cloth shoes on hollow boards."""
    board = 310 * take.pitch
    return two_feet(take, lambda up: mix(wood(0.11, board * up), 0.5 * blip(0.07, 170, 100),
                                         0.4 * burst(take.rng, 0.06, 900)))


@sound("Landing/Rooftops", variants=3, level=SOFT)
def rooftops_landing(take):
    """Glazed tiles that clack and shift against each other."""
    tile = 620 * take.pitch

    def foot(up):
        shift = after(0.018, 0.35 * normalise(struck(0.05, tile * up * 1.5, TILE)))
        return mix(0.8 * normalise(struck(0.07, tile * up, TILE)), shift, 0.45 * blip(0.06, 160, 95),
                   0.3 * burst(take.rng, 0.03, 2400, q=2))

    return two_feet(take, foot)


@sound("Landing/SnowTemple", variants=3, level=SOFT)
def snow_landing(take):
    """Packed snow over stone: a crunch, and a muffled step beneath it."""
    def foot(up):
        return mix(crunch(take.rng, 0.13, 26, 1800 * take.pitch * up), 0.5 * blip(0.08, 150, 80))

    return two_feet(take, foot, second=1.1)


@sound("Landing/Harbour", variants=3, level=SOFT)
def harbour_landing(take):
    """Wet planks of a jetty, deep and soft, with a little splash off the boards."""
    plank = 210 * take.pitch

    def foot(up):
        splash = highpass(bandpass(noise(take.rng, 0.1), 3200, 0.8), 1500) * decay(0.1, attack=0.01)
        return mix(wood(0.14, plank * up), 0.6 * blip(0.09, 140, 80), 0.35 * normalise(splash))

    return two_feet(take, foot)


@sound("Landing/Alley", variants=3, level=SOFT)
def alley_landing(take):
    """A steel grating that rattles in its frame."""
    grate = 540 * take.pitch

    def foot(up):
        rattle = after(0.012, 0.3 * tin_lid(0.05, grate * up * 1.7))
        return mix(0.55 * tin_lid(0.09, grate * up), rattle, 0.55 * blip(0.06, 170, 100),
                   0.3 * burst(take.rng, 0.02, 3000))

    return two_feet(take, foot)


@sound("Landing/Casino", variants=3, level=SOFT)
def casino_landing(take):
    """Soles on polished marble: a bright click that rings round a tall hall."""
    def foot(up):
        click = mix(burst(take.rng, 0.015, 3600 * take.pitch * up, q=3), 0.4 * blip(0.05, 190, 110))
        return reverb(take.rng, click, 0.35, 0.25)

    return two_feet(take, foot, second=1.08)


@sound("Landing/Foundry", variants=3, level=SOFT)
def foundry_landing(take):
    """Boots on a steel plate: a clank with a dull ring under it."""
    plate = 260 * take.pitch

    def foot(up):
        ring = normalise(struck(0.22, plate * up, PLATE))
        return mix(0.5 * ring, 0.7 * drum(0.09, 95), 0.4 * burst(take.rng, 0.02, 2200))

    return two_feet(take, foot, second=1.06)

