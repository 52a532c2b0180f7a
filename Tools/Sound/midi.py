"""Just enough of the Standard MIDI File format to hand one instrument's notes to FluidSynth."""

import struct
from typing import NamedTuple

TICKS_A_BEAT = 480
# In place of a program number, asks for the General MIDI drum kit.
DRUM_KIT = None

_DRUM_CHANNEL = 9
_NOTE_OFF, _NOTE_ON, _PROGRAM_CHANGE = 0x80, 0x90, 0xC0
_SET_TEMPO, _END_OF_TRACK = b"\xff\x51\x03", b"\xff\x2f\x00"
# The recording stops with the track, so the track outlasts its last note.
_RING_OUT_BEATS = 8


class Note(NamedTuple):
    """A note, timed in beats."""

    start: float
    length: float
    number: int
    velocity: int


def write(notes, program, tempo):
    """The bytes of a one-track file. The tempo is in beats a minute."""
    channel = _DRUM_CHANNEL if program is DRUM_KIT else 0
    events = []
    for note in notes:
        events.append((note.start, bytes([_NOTE_ON | channel, note.number, note.velocity])))
        events.append((note.start + note.length, bytes([_NOTE_OFF | channel, note.number, 0])))
    # On a tie the note-off sorts first, so it cannot cut short a repeat of the same note.
    events.sort()
    events = [(0, _SET_TEMPO + round(60_000_000 / tempo).to_bytes(3, "big")),
              (0, bytes([_PROGRAM_CHANGE | channel, program or 0])),
              *events,
              (events[-1][0] + _RING_OUT_BEATS, _END_OF_TRACK)]

    track = bytearray()
    previous_tick = 0
    for beat, message in events:
        tick = round(beat * TICKS_A_BEAT)
        track += _variable_length(tick - previous_tick) + message
        previous_tick = tick
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, TICKS_A_BEAT, b"MTrk", len(track)) + track


def _variable_length(value):
    groups = [value & 0x7F]
    while value := value >> 7:
        groups.insert(0, value & 0x7F | 0x80)
    return bytes(groups)
