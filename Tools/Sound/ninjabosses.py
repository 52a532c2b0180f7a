"""The two ninja bosses: the storm ninja's charge and strike, and the temple master's gathering and his ring.

They belong to the bosses' own content, so their names start with the folder there."""

import numpy as np

from catalogue import sound
from instruments import OH, burst, cry, drum, whoosh
from mastering import FAINT, LOUD, NORMAL
from synth import (bandpass, decay, glide, highpass, lowpass, mix, noise, normalise, reverb, samples,
                   saturate, swell, tone, wobble, wrap)


def crackle(rng, seconds, density):
    """Static: short ticks of bright noise, scattered at random."""
    signal = np.zeros(samples(seconds))
    for start in rng.uniform(0, seconds - 0.02, int(density * seconds)):
        tick = burst(rng, rng.uniform(0.004, 0.015), rng.uniform(2500, 7000), q=2) * rng.uniform(0.3, 1)
        first = samples(start)
        signal[first:first + len(tick)] += tick
    return normalise(signal)


@sound("Bosses/RaidenNinja/Sound/Charge", variants=2, level=NORMAL)
def storm_charge(take):
    """A rising electric whine over a gathering rumble: the storm building in his hands for the 1.8 s of the charge."""
    seconds = 1.8
    whine = tone(glide(seconds, 220 * take.pitch, 330 * take.pitch, 880 * take.pitch), (1, 0.5, 0.3, 0.2))
    whine = whine * swell(seconds, 0.9) * wobble(seconds, 11, 0.3)
    rumble = lowpass(noise(take.rng, seconds), 180) * swell(seconds, 0.8)
    return mix(0.5 * whine, 0.8 * normalise(rumble), 0.3 * crackle(take.rng, seconds, 30) * swell(seconds, 0.9))


@sound("Bosses/RaidenNinja/Sound/Crackle", level=FAINT, loops=True)
def storm_crackle(take):
    """The sparks that fly round him while he charges."""
    seconds = 2
    hum = tone(np.full(samples(seconds), 98.0), (1, 0.5, 0.35, 0.25)) * wobble(seconds, 7, 0.3)
    return wrap(mix(0.4 * hum, 0.7 * crackle(take.rng, seconds, 40)), seconds)


@sound("Bosses/RaidenNinja/Sound/Strike", variants=2, level=LOUD)
def storm_strike(take):
    """A thunderclap: a sharp crack, then the boom rolling away."""
    seconds = 1.4
    crack = highpass(noise(take.rng, 0.08), 1500) * decay(0.08, attack=0.0005)
    boom = lowpass(noise(take.rng, seconds), 220 * take.pitch) * decay(seconds, attack=0.01)
    thump = drum(0.5, 55 * take.pitch)
    return reverb(take.rng, mix(0.9 * normalise(crack), normalise(boom), 0.7 * thump), 0.8, 0.25)


@sound("Bosses/ShockWaveNinja/Sound/Gather", variants=2, level=NORMAL)
def master_gather(take):
    """A deep breath drawn in through the teeth and a low hum: he gathers himself for 0.7 s."""
    seconds = 0.7
    breath = whoosh(take.rng, seconds, (600, 1400, 2600), crest=0.85, q=1.5)
    hum = cry(glide(seconds, 110 * take.pitch, 130 * take.pitch) * wobble(seconds, 5, 0.02), (OH, OH))
    return mix(0.6 * breath, 0.5 * hum * swell(seconds, 0.7))


@sound("Bosses/ShockWaveNinja/Sound/Burst", variants=2, level=LOUD)
def master_burst(take):
    """Palms slammed into stone: a heavy thud, and the rush of the ring going out."""
    seconds = 0.9
    thud = drum(0.45, 48 * take.pitch)
    rush = whoosh(take.rng, seconds, (300, 1600, 500), crest=0.2, q=1.2)
    grit = bandpass(noise(take.rng, 0.2), 900, 1) * decay(0.2)
    return saturate(mix(normalise(thud), 0.7 * rush, 0.4 * normalise(grit)), 1.3)


