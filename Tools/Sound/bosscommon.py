"""What every boss shares: its teleport after a hit, its return behind the shield, its grunt when struck and its fall.

They belong to the bosses' own content, so their names start with the folder there. Tuned to G, A, B, D and E, with
everything low doubled above 300 Hz for a phone's speaker."""

from catalogue import sound
from instruments import AH, EH, OH, OO, bell, blip, burst, cry, drum, whoosh
from mastering import LOUD, NORMAL
from synth import after, glide, hertz, mix, reverb, run, saturate, swell, tone, wobble

# The boss is gone for this long between the two points.
BOSS_TELEPORT_TIME = 0.1


@sound("Bosses/Common/Sound/Teleport", variants=2)
def boss_teleport(take):
    """A deep sucking whoosh that rises and snaps off: heavier than the hero's, and lower."""
    seconds = BOSS_TELEPORT_TIME + 0.12
    slide = glide(seconds, 150 * take.pitch, 300 * take.pitch, hertz("D6")) * wobble(seconds, 40, 0.04)
    return mix(0.6 * burst(take.rng, 0.05, 700),
               0.55 * tone(slide, (1, 0.5, 0.3, 0.15)) * swell(seconds, 0.8),
               whoosh(take.rng, seconds, (400, 1500, 5000), crest=0.8))


@sound("Bosses/Common/Sound/Arrive", variants=2)
def boss_arrive(take):
    """A thump into place, a shimmering glass chord as the shield goes up round him."""
    chord = take.pick("G5 B5 D6 G6", "A5 D6 E6 A6")
    return mix(0.7 * drum(0.25, 90 * take.pitch), 0.6 * burst(take.rng, 0.05, 1200),
               0.5 * after(0.03, run(bell, chord, 0.03, 0.6)),
               0.3 * whoosh(take.rng, 0.3, (4000, 1200, 600), crest=0.1, q=1.5))


@sound("Bosses/Common/Sound/Hurt", variants=3, level=LOUD)
def boss_hurt(take):
    """A smack and a deep, outraged grunt: he is hurt, not beaten."""
    seconds, path, vowels = take.pick((0.32, (170, 210, 150), (AH, AH, OH)),
                                      (0.28, (150, 200, 130), (EH, AH, OO)),
                                      (0.34, (180, 230, 160, 120), (OH, AH, AH, OO)))
    voice = cry(glide(seconds, *path) * wobble(seconds, 23, 0.04), vowels)
    return mix(0.9 * burst(take.rng, 0.06, 1800), 0.5 * drum(0.18, 120), 0.8 * after(0.02, saturate(voice, 2)))


@sound("Bosses/Common/Sound/Die", variants=2, level=LOUD)
def boss_die(take):
    """A long falling roar that breaks, then the heavy body hitting the boards, and a room that rings after it."""
    seconds = 0.9
    roar = cry(glide(seconds, 260, 300, 220, 150, 100) * take.pitch * wobble(seconds, 9, 0.05), (AH, AH, OH, OO, OO))
    fall = mix(drum(0.4, 70), 0.6 * burst(take.rng, 0.08, 900))
    return reverb(take.rng, mix(0.8 * burst(take.rng, 0.08, 2000), 0.8 * saturate(roar, 2), 0.8 * after(0.75, fall)),
                  0.7, 0.3)
