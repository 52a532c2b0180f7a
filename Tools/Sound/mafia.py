"""The mafia's own sounds: the bazooka shouldered and fired, the lobbed bomb, the baton and the pistol."""

from catalogue import sound
from instruments import AH, OH, burst, cry, drum, tin_lid, whoosh, wood
from mastering import LOUD, SOFT
from synth import after, decay, glide, lowpass, mix, noise, reverb, saturate, wobble


@sound("Mafia/Shoulder", level=SOFT)
def shoulder(take):
    """The launcher swung up onto the shoulder: a scuff of cloth and a heavy steel clack, so the wind-up is heard."""
    cloth = whoosh(take.rng, 0.16, (500, 1300, 700), crest=0.3, q=2)
    clack = mix(tin_lid(0.12, 420), 0.5 * burst(take.rng, 0.02, 3200))
    return mix(0.5 * cloth, after(0.13, clack), 0.5 * after(0.2, wood(0.06, 900)))


@sound("Mafia/Bazooka", variants=2, level=LOUD)
def bazooka(take):
    """A deep thump and the roar of the rocket leaving the tube."""
    pitch = take.pitch
    thump = drum(0.35, 70 * pitch)
    roar = whoosh(take.rng, 0.55, (500 * pitch, 2400 * pitch, 900 * pitch), crest=0.15, q=1.5)
    crack = burst(take.rng, 0.04, 1800 * pitch, q=0.7)
    return reverb(take.rng, mix(thump, 0.8 * crack, 0.55 * after(0.02, roar)), 0.5, 0.15)


@sound("Mafia/Lob", variants=2)
def lob(take):
    """A grunt of effort and the bomb swishing up out of the hand, its fuse fizzing."""
    seconds = take.pick(0.2, 0.24)
    voice = cry(glide(seconds, 150 * take.pitch, 190 * take.pitch, 120 * take.pitch) * wobble(seconds, 19, 0.03),
                (AH, OH, OH))
    swish = whoosh(take.rng, 0.3, (600, 1800, 900), crest=0.3)
    fizz = lowpass(noise(take.rng, 0.35), 7000) * decay(0.35) * 0.25
    return mix(0.8 * voice, 0.6 * after(0.08, swish), after(0.1, fizz))


@sound("Mafia/Swing", variants=2)
def swing(take):
    """A short fat whoosh: a baton, heavier than a blade."""
    pitch = take.pitch
    return mix(whoosh(take.rng, 0.22, (300 * pitch, 1100 * pitch, 450 * pitch), crest=0.35, q=2),
               0.3 * whoosh(take.rng, 0.14, (1500, 2600, 1200), crest=0.3))


@sound("Mafia/Clubbed", variants=2, level=LOUD)
def clubbed(take):
    """A blunt thwack, with a cartoon bonk on top."""
    pitch = take.pitch
    thud = saturate(mix(wood(0.14, 330 * pitch), 0.6 * drum(0.2, 110 * pitch)), 1.5)
    bonk = wood(0.18, 620 * pitch) * 0.5
    return mix(burst(take.rng, 0.03, 1200, q=0.8), thud, after(0.015, bonk))


@sound("Mafia/Pistol", variants=3, level=LOUD)
def pistol(take):
    """A sharp crack and its short echo off the walls."""
    pitch = take.pitch
    crack = mix(burst(take.rng, 0.05, 2600 * pitch, q=0.6), 0.6 * drum(0.12, 160 * pitch))
    return reverb(take.rng, crack, 0.35, 0.2)
