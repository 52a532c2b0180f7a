"""The announcer, who calls each kill combo over a sting that grows with its rank."""

from functools import partial
from typing import NamedTuple

from catalogue import sound
from instruments import bell, brass, cymbal, drum, pluck
from mastering import ANNOUNCER, loudness, trim
from programs import speak
from synth import after, gain, high_shelf, highpass, mix, resample, reverb, run, saturate

VOICE = "en-us+m3"
WORDS_A_MINUTE = 150
# Played back slower, the voice seems to come from a bigger chest.
CHEST_SPEED = 0.9
# Decibels. Synthetic speech needs a clear lead to be understood.
STING_UNDER_VOICE = -7
CLIMB_STEP = 0.04


class Call(NamedTuple):
    """One combo's announcement."""

    name: str
    words: str
    climb: str  # The run of notes that leads in.
    chord: str  # What the run lands on.


CALLS = (
    Call("FirstBlood", "First blood!", "B3 D4 E4", "G3 D4 G4"),
    Call("DoubleKill", "Double kill!", "D4 E4 G4", "A3 E4 A4"),
    Call("TripleKill", "Triple kill!", "D4 E4 G4 A4", "B3 G4 B4"),
    Call("QuadraKill", "Quadra kill!", "E4 G4 A4 B4", "D4 A4 D5"),
    Call("PentaKill", "Penta kill!", "E4 G4 A4 B4 D5", "E4 G4 B4 E5"),
    Call("LegendaryKill", "Legendary kill!", "E4 G4 A4 B4 D5 E5", "G3 G4 B4 D5 G5"),
)


def announce(words, excitement):
    """Words as if over an arena's loudspeakers. `excitement` runs from 0 to 1 and raises the voice."""
    speech = trim(resample(speak(words, VOICE, WORDS_A_MINUTE, pitch=round(42 + 26 * excitement)), CHEST_SPEED))
    speech = saturate(high_shelf(highpass(speech, 110), 2000, 7), 2.5)
    # A slightly flat double thickens the voice and blurs its buzz.
    speech = mix(speech, 0.3 * after(0.012, resample(speech, 0.992)))
    return mix(speech, 0.14 * after(0.12, speech))


def combo(call, excitement, take):
    """The words start just behind the chord, so that its attack does not cover their first consonant."""
    landing_time = len(call.climb.split()) * CLIMB_STEP
    ring_time = 0.8 + 0.6 * excitement
    landing = mix(0.4 * run(brass, call.chord, 0, ring_time), 0.5 * drum(0.3, 98),
                  (0.15 + 0.3 * excitement) * cymbal(take.rng, ring_time),
                  0.3 * excitement * after(0.5, run(bell, "D6 G6 B6 D7 G7", 0.09, 0.5)))
    sting = mix(1.3 * run(pluck, call.climb, CLIMB_STEP, 0.25), after(landing_time, landing))
    speech = announce(call.words, excitement)
    sting *= gain(loudness(speech) - loudness(sting) + STING_UNDER_VOICE)
    return reverb(take.rng, mix(sting, after(landing_time + 0.04, speech)), 0.7 + 0.4 * excitement, 0.2)


def _list_calls():
    for rank, call in enumerate(CALLS):
        sound(f"Combo/{call.name}", level=ANNOUNCER)(partial(combo, call, rank / (len(CALLS) - 1)))


_list_calls()
