"""The two jetpack bosses: the high roller's smooth roar and the Quibbon giant's rattling scrap-iron burner.

They belong to the bosses' own content, so their names start with the folder there."""

import numpy as np

from catalogue import sound
from mastering import FAINT
from synth import bandpass, looped, lowpass, mix, noise, normalise, samples, tone, wobble, wrap


@sound("Bosses/MafiaLaser/Jetpack", level=FAINT, loops=True)
def jetpack_roar(take):
    """A steady jet: a broad roar of air with a low engine tone under it that throbs a little as he hovers."""
    seconds = 2
    roar = looped(bandpass, noise(take.rng, seconds), 700, 0.6) * wobble(seconds, 2, 0.12)
    rumble = looped(lowpass, noise(take.rng, seconds), 160)
    engine = tone(np.full(samples(seconds), 73.0), (1, 0.5, 0.3)) * wobble(seconds, 6, 0.2)
    return wrap(mix(0.7 * normalise(roar), 0.6 * normalise(rumble), 0.25 * engine), seconds)


@sound("Bosses/ZindrakLaser/Jetpack", level=FAINT, loops=True)
def scrap_burner(take):
    """A home-made burner: a coughing, sputtering flame and loose plates that rattle with it."""
    seconds = 2
    flame = looped(lowpass, noise(take.rng, seconds), 900) * wobble(seconds, 9, 0.45)
    rattle = looped(bandpass, noise(take.rng, seconds), 2400, 3) * wobble(seconds, 17, 0.8)
    engine = tone(np.full(samples(seconds), 55.0), (1, 0.7, 0.4, 0.2)) * wobble(seconds, 4, 0.3)
    return wrap(mix(0.8 * normalise(flame), 0.25 * normalise(rattle), 0.3 * engine), seconds)
