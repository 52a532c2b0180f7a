"""The theme: a tune on the G major pentatonic scale for koto and flute, over bass and drums.

A part is written as bars divided by "|", each of which shares its time equally between its words. A word is a note
such as "D5", a numbered note of the bar's chord, a drum's letter, "-" to hold or "." to rest; "+" joins words that
sound together. A part shorter than its section repeats.
"""

from collections import defaultdict
from itertools import cycle
from typing import NamedTuple

import numpy as np

import midi
from catalogue import sound
from mastering import MUSIC, loudness
from programs import perform
from synth import gain, high_shelf, highpass, mix, note_number, reverb, wrap

# At this tempo a beat is a whole number of samples, so the loop keeps time exactly.
TEMPO = 140
BEATS_A_BAR = 4
# The share of its written length for which a note is held, leaving air between notes.
ARTICULATION = 0.9
ON_BEAT_VELOCITY, OFF_BEAT_VELOCITY, VELOCITY_SPREAD = 102, 90, 5
ROOM_TIME = 1.3


class Player(NamedTuple):
    """An instrument and its place in the band."""

    program: int | None  # General MIDI, from 0.
    level: float  # Decibels. Each player is first brought to the same loudness.
    pan: float = 0  # From -1 on the left to 1 on the right.
    wet: float = 0
    transpose: int = 0  # Semitones.


BAND = {
    "koto": Player(107, 0, pan=-0.2, wet=0.25),
    "flute": Player(73, -0.5, pan=0.15, wet=0.35),
    "shamisen": Player(106, -7, pan=0.5, wet=0.2, transpose=12),
    "marimba": Player(12, -7, pan=-0.5, wet=0.2, transpose=24),
    "strings": Player(48, -10, wet=0.4, transpose=24),
    "bass": Player(33, -3),
    "taiko": Player(116, -3, wet=0.2),
    "kit": Player(midi.DRUM_KIT, -3, wet=0.08),
    "shakers": Player(midi.DRUM_KIT, -12, pan=0.3, wet=0.1),
}

# Kick, snare, crash, closed and open hi-hat, maracas, high and low wood block.
DRUMS = {"k": 36, "s": 38, "c": 49, "h": 42, "o": 46, "m": 70, "W": 76, "w": 77}

# Each in the bass's octave: root, fifth, octave, and a colour note that keeps to the scale.
CHORDS = {
    "G": "G1 D2 G2 B2",
    "Am": "A1 E2 A2 D3",
    "C": "C2 G2 C3 E3",
    "D": "D2 A2 D3 E3",
    "Em": "E2 B2 E3 G3",
}

HOOK_CHORDS = "G Em C D G Em D G"
HOOK = """D5 . D5 E5 G5 - E5 D5 | B4 . B4 D5 E5 - - .  | G5 . E5 G5 . A5 G5 E5  | D5 - A4 B4 D5 - - . |
          D5 . D5 E5 G5 - A5 B5 | . B5 A5 G5 E5 - G5 . | A5 . A5 B5 A5 E5 D5 E5 | G5 - - - . . . ."""
# Speaks in the hook's gaps.
ANSWER = """G4 . . B4 . . D5 . | E4 . . . . G4 A4 B4 | E4 . . G4 . . E4 . | A4 . . . . E4 G4 A4 |
            G4 . . B4 . . D5 . | E4 . . G4 . . B4 .  | D4 . . A4 . . A4 . | G4 . . D5 B4 A4 G4 E4"""

SOARING_CHORDS = "C D Em G Am Em C D"
SOARING = """E5 - - G5 - - A5 - | A5 - - - D6 - B5 A5 | B5 - - - - - G5 A5 | B5 - A5 G5 D5 - - . |
             E5 - - A5 - - B5 - | D6 - - E6 - - B5 -  | G5 - - E5 G5 - A5 B5 | A5 - - - - - . ."""

DUEL_CHORDS = "Em Em C D"
DUEL_CALL = "E5 E5 . E5 G5 . E5 D5 | . | G5 G5 . G5 A5 . G5 E5 | D4 E4 G4 A4 B4 D5 E5 A5"
DUEL_REPLY = ". | E5 E5 . E5 B5 - A5 G5 | . | ."

BOUNCING_BASS = "1 - . 1 2 . 3 2 | 1 - . 1 . 2 3 ."
OFF_BEAT_CHORDS = ". 2+3+4 . 2+3+4 . 2+3+4 . 2+3+4"
BEAT = "k . s k . k s ."
CRASH = "k+c . s k . k s ."
FILL = "k . . . s . k . s . s s . s s s"
GROOVE = " | ".join([CRASH, *6 * [BEAT], FILL])
HATS = "h . h m h . h m h . h m h m o ."
TAIKO_ACCENTS = "G2 . . . | . | . | . . . . . D3 D3 D3"

# Each section is its chords, one a bar, and who plays what. The last one leads back into the first.
SECTIONS = (
    (HOOK_CHORDS, {"koto": HOOK, "marimba": OFF_BEAT_CHORDS, "bass": BOUNCING_BASS, "kit": GROOVE, "shakers": HATS}),
    (HOOK_CHORDS, {"flute": HOOK, "koto": ANSWER, "marimba": OFF_BEAT_CHORDS, "bass": BOUNCING_BASS, "kit": GROOVE,
                   "shakers": HATS, "taiko": TAIKO_ACCENTS}),
    (SOARING_CHORDS, {"flute": SOARING, "shamisen": "1 2 3 4 3 2 4 3", "strings": "1+2+4", "bass": "1 - - 1 - - 2 -",
                      "kit": " | ".join(["k+c . . k s . . .", *6 * ["k . . k s . . k"], FILL]),
                      "shakers": "h m m m h m m m"}),
    (DUEL_CHORDS, {"koto": DUEL_CALL, "flute": DUEL_REPLY, "bass": "1 1 . 1 . . 1 .",
                   "kit": f". | . | k k k k | {FILL}", "taiko": "G2 G2 . G2 . D3 G2 D3", "shakers": "W . w w . W w ."}),
    (HOOK_CHORDS, {"flute": HOOK, "koto": HOOK, "shamisen": "3 . 2 3 . 4 3 2", "marimba": OFF_BEAT_CHORDS,
                   "strings": "1+2+4", "bass": BOUNCING_BASS, "kit": GROOVE, "shakers": HATS, "taiko": TAIKO_ACCENTS}),
)


@sound("Music/Theme", level=MUSIC, loops=True)
def theme(take):
    """Each player is recorded alone, so that the balance comes from measured loudness and not from the sound font."""
    score = defaultdict(list)
    beats = 0
    for progression, parts in SECTIONS:
        chords = progression.split()
        for name, part in parts.items():
            score[name] += _read(take.rng, part, chords, beats)
        beats += len(chords) * BEATS_A_BAR
    band = mix(*(_record(take.rng, BAND[name], notes) for name, notes in score.items()))
    return wrap(high_shelf(highpass(band, 45), 3000, 3), beats * 60 / TEMPO)


def _read(rng, part, chords, first_beat):
    """The notes of a written part, played over the chords."""
    for bar_index, (chord, bar) in enumerate(zip(chords, cycle(part.split("|")))):
        words = bar.split()
        step = BEATS_A_BAR / len(words)
        onsets = [index for index, word in enumerate(words) if word != "-"]
        for index, end in zip(onsets, [*onsets[1:], len(words)]):
            if words[index] == ".":
                continue
            start = first_beat + bar_index * BEATS_A_BAR + index * step
            velocity = ON_BEAT_VELOCITY if start.is_integer() else OFF_BEAT_VELOCITY
            velocity += int(rng.integers(-VELOCITY_SPREAD, VELOCITY_SPREAD + 1))
            for word in words[index].split("+"):
                yield midi.Note(start, (end - index) * step * ARTICULATION, _number(word, chord), velocity)


def _number(word, chord):
    if word.isdigit():
        return note_number(CHORDS[chord].split()[int(word) - 1])
    return DRUMS[word] if word in DRUMS else note_number(word)


def _record(rng, player, notes):
    notes = [note._replace(number=note.number + player.transpose) for note in notes]
    track = perform(midi.write(notes, player.program, TEMPO)) * np.sqrt([1 - player.pan, 1 + player.pan])
    return reverb(rng, track * gain(player.level - loudness(track)), ROOM_TIME, player.wet)
