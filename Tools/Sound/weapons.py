"""The sounds of the enemies' projectiles where they end: blades biting into walls, bullets striking, blasts."""

from catalogue import sound
from instruments import blade, blip, burst, drum, pop, whoosh, wood
from mastering import LOUD, NORMAL
from synth import after, decay, glide, hertz, lowpass, mix, noise, reverb, saturate, tone, wobble


def _roar(rng, seconds, cutoff):
    """Low noise that dies away, driven hard enough that a phone's speaker carries it."""
    return saturate(lowpass(noise(rng, seconds), cutoff) * decay(seconds, attack=0.004), 3)


@sound("Weapons/Impact", variants=3)
def impact(take):
    """A thrown blade that bites into the wall and quivers there."""
    pitch = take.pitch
    quiver = blade(0.3, hertz(take.pick("B6", "A6", "D7"))) * wobble(0.3, 28, 0.4)
    return mix(0.8 * burst(take.rng, 0.02, 1800 * pitch, q=0.7), wood(0.12, 420 * pitch), 0.25 * after(0.01, quiver))


@sound("Weapons/BulletHit", variants=3)
def bullet_hit(take):
    """A slug that smacks into a wall and whines off it."""
    pitch = take.pitch
    whine = tone(glide(0.22, 3400 * pitch, 2300 * pitch)) * decay(0.22, attack=0.01)
    return mix(burst(take.rng, 0.03, 3200 * pitch, q=0.8), 0.35 * drum(0.07, 210 * pitch), 0.2 * after(0.015, whine))


@sound("Weapons/HitHero", level=LOUD)
def hit_hero(take):
    """A bullet that finds the hero: a hard smack and a deep thud, over which his own cry follows."""
    return mix(burst(take.rng, 0.04, 1500, q=0.6), drum(0.25, 95), 0.5 * after(0.03, pop(take.rng, 420)))


@sound("Weapons/Blast", variants=3, level=LOUD)
def bomb_blast(take):
    """A bomb going off: a sharp crack, a round boom, and a hiss of smoke and sparks."""
    pitch = take.pitch
    sparks = whoosh(take.rng, 0.5, (5000 * pitch, 2500 * pitch, 1200 * pitch), crest=0.05)
    body = mix(burst(take.rng, 0.025, 3400 * pitch), drum(0.45, 78 * pitch), 0.8 * _roar(take.rng, 0.8, 1000 * pitch),
               0.2 * after(0.05, sparks))
    return reverb(take.rng, body, 0.45, 0.22)


@sound("Weapons/RocketBlast", variants=2, level=LOUD)
def rocket_blast(take):
    """A rocket that hits home: the hiss of its motor cut off by a heavy blow and a long roll."""
    pitch = take.pitch
    motor = whoosh(take.rng, 0.12, (1800 * pitch, 3000 * pitch), crest=0.9)
    body = mix(0.4 * motor, after(0.1, mix(burst(take.rng, 0.04, 2600 * pitch), drum(0.6, 58 * pitch),
                                           0.9 * _roar(take.rng, 1.2, 800 * pitch),
                                           0.3 * blip(0.3, 300 * pitch, 120 * pitch))))
    return reverb(take.rng, body, 0.7, 0.3)

