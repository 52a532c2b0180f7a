"""The ninjas' voices: the shout that goes with each throw."""

from catalogue import sound
from instruments import AH, EH, OH, cry, whoosh
from synth import after, glide, mix, wobble


@sound("Ninja/Throw", variants=3)
def throw_shout(take):
    """A clipped "hyah!" from the belly, breath first, that says the blade is on its way."""
    seconds = take.pick(0.2, 0.17, 0.23)
    path = take.pick((190, 300, 260, 170), (220, 330, 240), (180, 250, 290, 200))
    vowels = take.pick((EH, AH, AH, OH), (AH, AH, OH), (EH, AH, AH))
    voice = cry(glide(seconds, *path) * take.pitch * wobble(seconds, 23, 0.025), vowels)
    breath = whoosh(take.rng, 0.07, (1800, 2600, 1500), crest=0.3, q=1.5)
    return mix(0.35 * breath, 0.9 * after(0.035, voice))
