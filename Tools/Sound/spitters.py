"""The two bosses who spit globs: the fat man's wet spit and the acid Quibbon's fizzing one, each with the wind-up
that warns of it. They belong to the bosses' own content, so their names start with the folder there."""

from catalogue import sound
from instruments import AH, EE, OH, OO, blip, burst, cry, pop, whoosh
from synth import after, decay, glide, highpass, lowpass, mix, noise, normalise, wobble


def bubbles(rng, seconds, count, low, high):
    """Bubbles rising through something thick, each a quick upward blip at its own pitch and time."""
    return mix(*(after(rng.uniform(0, seconds * 0.8), rng.uniform(0.3, 1) * blip(0.04, pitch, pitch * 1.8))
                 for pitch in rng.uniform(low, high, count)))


@sound("Bosses/FatMan/Sound/Gulp")
def fat_man_gulp(take):
    """He fills his cheeks: a long deep breath in through the nose, and a swallow that drops in pitch."""
    breath = whoosh(take.rng, 0.45, (300, 900, 1400), crest=0.85, q=2)
    seconds = 0.22
    throat = cry(glide(seconds, 170, 120, 95) * wobble(seconds, 23, 0.04), (OH, OO, OO))
    return mix(0.55 * breath, 0.8 * after(0.42, throat), 0.6 * after(0.44, blip(0.08, 520, 260)))


@sound("Bosses/FatMan/Sound/Spit", variants=2)
def fat_man_spit(take):
    """A big wet "ptoo": lips popping open, a splutter of spray, and the glob swishing off."""
    spray = normalise(highpass(lowpass(noise(take.rng, 0.2), 5000), 900) * decay(0.2, attack=0.004))
    seconds = 0.16
    grunt = cry(glide(seconds, 200 * take.pitch, 150 * take.pitch) * wobble(seconds, 17, 0.05), (OO, AH))
    swish = whoosh(take.rng, 0.25, (700, 1600, 800), crest=0.3)
    return mix(pop(take.rng, 330 * take.pitch), 0.7 * after(0.01, spray), 0.5 * grunt, 0.45 * after(0.06, swish))


@sound("Bosses/AcidQuibbon/Sound/Gurgle")
def acid_gurgle(take):
    """Acid coming up his throat: thick bubbling that rises, over a sickly high squeal."""
    seconds = 0.55
    squeal = cry(glide(seconds, 330, 440, 520) * wobble(seconds, 9, 0.06), (OO, EE, EE))
    return mix(bubbles(take.rng, seconds, 18, 260, 700), 0.35 * squeal,
               0.3 * normalise(highpass(noise(take.rng, seconds), 3000) * decay(seconds, attack=0.3)))


@sound("Bosses/AcidQuibbon/Sound/Spit", variants=2)
def acid_spit(take):
    """A sharp "pfft" and the hiss of acid in the air, which fizzes away as the glob flies."""
    seconds = 0.5
    hiss = normalise(highpass(noise(take.rng, seconds), 2500 * take.pitch) * decay(seconds, attack=0.01))
    fizz = bubbles(take.rng, seconds, 10, 900, 1600)
    return mix(0.8 * burst(take.rng, 0.03, 1800, q=1.5), 0.6 * hiss, 0.3 * after(0.05, fizz),
               0.35 * whoosh(take.rng, 0.28, (900, 2200, 1000), crest=0.3))
