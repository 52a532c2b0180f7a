"""The sounds of the things that levels place besides the characters: bombs, crates, jars and lasers."""

import numpy as np

from catalogue import sound
from instruments import bell, blip, burst, drum, wood
from mastering import FAINT, LOUD
from synth import after, decay, hertz, looped, lowpass, mix, noise, reverb, samples, saturate, tone, wobble, wrap


def _rumble(rng, seconds, cutoff):
    """The roar after a blast: low noise that dies away, with enough above 300 Hz for a phone to carry it."""
    roar = lowpass(noise(rng, seconds), cutoff) * decay(seconds, attack=0.005)
    return saturate(roar, 3)


@sound("Hazards/Blast", variants=3, level=LOUD)
def blast(take):
    """A crack, a thump and a roar that rolls away, with the rattle of what it throws about."""
    pitch = take.pitch
    seconds = take.pick(0.9, 0.8, 1)
    debris = mix(*(after(0.08 + 0.05 * index + take.rng.uniform(0, 0.04), burst(take.rng, 0.03, 2200 * pitch, q=2))
                   for index in range(6)))
    body = mix(0.9 * burst(take.rng, 0.03, 3000), drum(0.4, 70 * pitch), 0.8 * _rumble(take.rng, seconds, 900 * pitch),
               0.25 * debris)
    return reverb(take.rng, body, 0.5, 0.25)


@sound("Hazards/BigBlast", variants=2, level=LOUD)
def big_blast(take):
    """The hero-killing bomb: a deeper blow, a longer roar, and a second boom as the room answers."""
    pitch = take.pitch
    body = mix(burst(take.rng, 0.04, 2500), drum(0.6, 52 * pitch), 0.9 * _rumble(take.rng, 1.4, 700 * pitch),
               0.5 * after(0.16, drum(0.5, 45 * pitch)))
    return reverb(take.rng, body, 0.8, 0.35)


@sound("Hazards/WoodBreak", variants=3)
def wood_break(take):
    """Boards that crack apart and clatter down one after another."""
    pitch = take.pitch
    crack = mix(burst(take.rng, 0.05, 1800 * pitch, q=1.5), 0.7 * wood(0.12, 260 * pitch))
    landings = mix(*(after(0.09 + 0.07 * index + take.rng.uniform(0, 0.03),
                           (0.6 - 0.08 * index) * wood(0.1, take.rng.uniform(330, 520) * pitch))
                     for index in range(5)))
    # Driven, so that a clatter of short knocks is as loud as the steadier sounds beside it.
    return saturate(mix(crack, 0.4 * drum(0.12, 120 * pitch), landings), 3)


@sound("Hazards/PotBreak", variants=2)
def pot_break(take):
    """A glazed jar: one bright crack, then shards that ring and skitter."""
    pitch = take.pitch
    shards = mix(*(after(0.04 + 0.045 * index + take.rng.uniform(0, 0.02),
                         (0.5 - 0.06 * index) * bell(0.12, hertz(take.pick("E6", "D6")) * take.rng.uniform(0.9, 1.6)))
                   for index in range(6)))
    return saturate(mix(burst(take.rng, 0.04, 3500 * pitch, q=1.2), 0.5 * blip(0.06, 900 * pitch, 500 * pitch),
                        0.6 * shards), 3)


@sound("Hazards/LaserHum", level=FAINT, loops=True)
def laser_hum(take):
    """A hot electric drone that throbs gently, tuned to the music's G."""
    seconds = 2
    root = hertz("G3")
    throb = wobble(seconds, 3, 0.25)
    drone = tone(np.full(samples(seconds), root), (1, 0.6, 0.45, 0.3, 0.2, 0.12)) * throb
    fizz = looped(lowpass, noise(take.rng, seconds), 6000) * 0.05
    return wrap(mix(drone, fizz), seconds)
