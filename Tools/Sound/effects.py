"""The sound effects. To add one, write a function under `@sound` and bake it by name.

Whatever is tuned uses the notes G, A, B, D and E, so that it agrees with the music wherever it falls. Whatever is low
also has something above 300 Hz, below which a phone's speaker gives out.
"""

from catalogue import sound
from instruments import (AH, EE, EH, OH, OO, bell, blade, blip, brass, burst, cry, cymbal, drum, pluck, pop, tin_lid,
                         whoosh, wood)
from mastering import FAINT, LOUD, SOFT
from synth import after, decay, glide, hertz, mix, reverb, run, swell, tone, wobble, wrap

# The hero appears this long after he vanishes.
TELEPORT_TIME = 0.14
# The slide of the vanishing ends on this pitch and that of the appearing starts on it, which makes them one gesture.
TELEPORT_TURN = hertz("D7")


# The kunai

@sound("Kunai/Throw", variants=3)
def throw(take):
    """A whip of air, with a glint of steel as the blade leaves the hand."""
    pitch = take.pitch
    return mix(whoosh(take.rng, 0.24, (900 * pitch, 3200 * pitch, 1600 * pitch, 700 * pitch), crest=0.2),
               0.4 * whoosh(take.rng, 0.16, (350, 700, 300), crest=0.25),
               0.08 * after(0.02, blade(0.2, 3500 * pitch)))


@sound("Kunai/Flight", level=FAINT, loops=True)
def flight(take):
    """A puff of air for each turn of the blade. No two are alike, which hides how short the loop is."""
    turns, turn_time = 16, 0.06
    puff_time = 1.25 * turn_time

    def puff():
        whistle = tone(glide(puff_time, 620, 780, 620)) * swell(puff_time, 0.5)
        return mix(whoosh(take.rng, puff_time, (900, 1900, 900), crest=0.5, q=4), 0.2 * whistle)

    return wrap(mix(*(after(turn * turn_time, puff()) for turn in range(turns))), turns * turn_time)


@sound("Kunai/Ricochet", variants=3, level=LOUD)
def ricochet(take):
    """The first bounce: a ping, then the zing of a blade sent tumbling."""
    ping = hertz(take.pick("D7", "E7", "B6"))
    seconds = 0.42
    slide = glide(seconds, ping * 1.7, ping * 1.05, ping * 0.75, ping * 0.6) * wobble(seconds, 46, 0.018)
    zing = tone(slide, (1, 0.25)) * decay(seconds, attack=0.025)
    return mix(0.7 * burst(take.rng, 0.015, 4500), blade(0.45, ping), 0.5 * zing, 0.35 * wood(0.05, 650))


@sound("Kunai/Clink", variants=3, level=SOFT)
def clink(take):
    """A later bounce: the tip touches, then the ring of the handle."""
    ping = 3100 * take.pitch
    handle_delay = take.pick(0.035, 0.028, 0.045)
    return mix(0.5 * burst(take.rng, 0.008, 5000), blade(0.16, ping), 0.3 * after(handle_delay, blade(0.1, ping * 1.2)))


@sound("Kunai/Slice", variants=3, level=LOUD)
def slice_through(take):
    """A swipe, a punch to give it weight, and the pop of a toy coming apart."""
    pitch = take.pitch
    return mix(0.7 * whoosh(take.rng, 0.11, (7000 * pitch, 4000 * pitch, 1600 * pitch), crest=0.08),
               0.3 * blade(0.3, 3900 * pitch),
               0.5 * drum(0.1, 170 * pitch),
               after(0.07, pop(take.rng, 560 * pitch)))


@sound("Kunai/ShieldBlock", variants=2, level=LOUD)
def shield_block(take):
    """A bin lid that wobbles in its owner's hand."""
    seconds = 0.55
    clang = tin_lid(seconds, 410 * take.pitch) * wobble(seconds, take.pick(13, 16), 0.3)
    return mix(clang, 0.9 * burst(take.rng, 0.05, 2600), 0.4 * drum(0.08, 190))


# The hero

@sound("Hero/Vanish", variants=2)
def vanish(take):
    """An intake of air that rises until the moment he appears."""
    seconds = TELEPORT_TIME + 0.02
    slide = glide(seconds, 380 * take.pitch, 750 * take.pitch, TELEPORT_TURN) * wobble(seconds, 60, 0.03)
    return mix(0.5 * burst(take.rng, 0.04, 1100),
               0.6 * tone(slide, (1, 0.3, 0.1)) * swell(seconds, 0.7),
               whoosh(take.rng, seconds, (700, 2000, 6000), crest=0.7))


@sound("Hero/Appear", variants=2)
def appear(take):
    """The slide falls back into a puff of smoke, and sparkles."""
    return mix(0.8 * blip(0.14, TELEPORT_TURN, 700 * take.pitch, 380, 280),
               whoosh(take.rng, 0.22, (5000, 1300, 700, 450), crest=0.06, q=1.5),
               0.25 * after(0.03, run(bell, take.pick("D7 G7 B7", "E7 A7 D8"), 0.035, 0.24)))


@sound("Hero/Death", variants=2, level=LOUD)
def hero_death(take):
    """A blow and a long falling wail, which no enemy's short yelp can be taken for."""
    seconds = 0.6
    wail = glide(seconds, 400, 520, 440, 340, 250, 180) * take.pitch * wobble(seconds, 11, 0.035)
    voice = cry(wail, take.pick((OO, AH, AH, OH, OO), (EH, AH, OH, OH, OO)))
    return mix(0.6 * drum(0.25, 110), 0.8 * burst(take.rng, 0.09, 1500), 0.6 * after(0.04, voice))


# Enemies

@sound("Enemies/Death", variants=3)
def enemy_death(take):
    """A yelp cut short by a pop."""
    seconds, path, vowels = take.pick((0.24, (230, 390, 330, 200), (AH, AH, OO)),
                                      (0.2, (300, 420, 260, 190), (OO, OH, OO)),
                                      (0.23, (210, 290, 400, 520), (EE, EH, AH)))
    voice = cry(glide(seconds, *path) * wobble(seconds, 31, 0.02), vowels)
    return mix(0.7 * voice, after(seconds - 0.04, pop(take.rng, 440 * take.pitch)))


@sound("Enemies/QuibbonDeath", variants=3)
def quibbon_death(take):
    """A rubber toy trodden on: a squeak, a smaller one as it fills again, and a pop."""
    def squeak(seconds, path, vowels):
        return cry(glide(seconds, *path) * wobble(seconds, 27, 0.04), vowels)

    first, second = take.pick(((760, 1350, 1200), (1250, 1000, 620)),
                              ((1200, 1450, 850), (800, 1200, 1650)),
                              ((650, 1000, 1500), (1500, 1350, 850)))
    return mix(0.7 * squeak(0.15, first, (OO, EE, EE)),
               0.55 * after(0.14, squeak(0.14, second, (EE, EH))),
               0.8 * after(0.26, pop(take.rng, 820 * take.pitch)))


# Screens

def _two_taps(rng, notes):
    return mix(0.3 * burst(rng, 0.008, 3000), run(wood, notes, 0.045, 0.1))


@sound("Ui/ClickEnter", variants=2, level=SOFT)
def click_enter(take):
    """Going in steps up."""
    return _two_taps(take.rng, take.pick("G5 D6", "A5 E6"))


@sound("Ui/ClickBack", variants=2, level=SOFT)
def click_back(take):
    """Going back steps down."""
    return _two_taps(take.rng, take.pick("G5 D5", "A5 E5"))


@sound("Ui/SlideChoose", level=SOFT)
def slide_choose(take):
    """A brush and a tick, short enough to repeat under a moving finger."""
    return mix(0.4 * whoosh(take.rng, 0.06, (1500, 3500)), after(0.025, wood(0.07, hertz("B5"))))


@sound("Ui/Start", level=LOUD)
def start(take):
    """Two drumbeats, a strum between them, and a blade drawn."""
    second_beat = mix(0.5 * drum(0.4, 98), 0.45 * run(pluck, "G4 D5 G5", 0.008, 0.7), 0.3 * blade(0.6, hertz("G7")))
    return reverb(take.rng, mix(0.4 * drum(0.16, 123),
                                0.45 * run(pluck, "G4 A4 B4 D5 E5", 0.035, 0.25),
                                0.35 * whoosh(take.rng, 0.26, (1200, 6500), crest=0.75),
                                after(0.2, second_beat)), 0.5, 0.2)


@sound("Ui/Win", level=LOUD)
def win(take):
    """A fanfare that climbs to the home chord and throws sparkles."""
    climb = "D4 G4 B4 D5 B4 D5"
    step = 0.1
    chord = mix(0.45 * run(brass, "G4 B4 D5 G5", 0, 1), 0.8 * drum(0.4, 98), 0.35 * cymbal(take.rng, 1.2),
                0.3 * run(bell, "G6 B6 D7 E7 G7", 0.08, 0.7))
    return reverb(take.rng, mix(0.7 * run(brass, climb, step, 0.14), 0.5 * run(pluck, climb, step, 0.3),
                                after(len(climb.split()) * step, chord)), 0.8, 0.25)


@sound("Ui/Lose")
def lose(take):
    """Strings that walk downhill, and a last note that droops: rueful rather than grim, since a retry comes next."""
    steps = "E5 D5 B4 A4 G4"
    step, seconds = 0.13, 0.9
    last = hertz("E4")
    droop = tone(glide(seconds, last, last, last * 0.94, last * 0.78) * wobble(seconds, 6.5, 0.02), (1, 0.7, 0.4, 0.2))
    ending = mix(0.6 * droop * decay(seconds, attack=0.01) ** 0.5, 0.5 * drum(0.35, 82))
    return reverb(take.rng, mix(run(pluck, steps, step, 0.4), after(len(steps.split()) * step, ending)), 0.6, 0.2)


@sound("Ui/Buy")
def buy(take):
    """A handful of coins on a counter, and the shopkeeper's bell."""
    coins = (after(index * 0.03, blade(0.12, take.rng.uniform(2800, 4200))) for index in range(6))
    return mix(0.6 * wood(0.06, 520), 0.4 * mix(*coins), 0.7 * after(0.11, run(bell, "G6 D7 G7", 0.06, 0.55)))
