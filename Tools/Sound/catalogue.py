"""The list of sounds to bake, which recipes join through the `sound` decorator."""

import zlib
from collections.abc import Callable
from dataclasses import dataclass

import numpy as np

from mastering import NORMAL, Level, master

# Semitones. Far enough apart to be told apart, near enough to be the same sound.
VARIANT_DETUNINGS = (0, 1.5, -1.5, 3, -3)


@dataclass(frozen=True)
class Take:
    """What makes one variant of a recipe differ from the next."""

    rng: np.random.Generator
    index: int  # From 0.

    @property
    def pitch(self):
        """A factor for the recipe's frequencies."""
        return 2 ** (VARIANT_DETUNINGS[self.index] / 12)

    def pick(self, *choices):
        """This variant's choice, given one for each."""
        return choices[self.index]


@dataclass(frozen=True)
class Sound:
    """One file of the game's."""

    name: str  # Its path in the sound folder, without the extension.
    recipe: Callable[[Take], np.ndarray]
    index: int
    level: Level
    loops: bool

    def render(self):
        """The mastered signal. The seed comes from the name, so that adding a sound never changes another."""
        rng = np.random.default_rng(zlib.crc32(self.name.encode()))
        return master(self.recipe(Take(rng, self.index)), self.level, self.loops)


SOUNDS: dict[str, Sound] = {}


def sound(name, variants=1, level=NORMAL, loops=False):
    """Lists a recipe, a function from a `Take` to a signal. Several variants are numbered from 1; one is not."""
    def register(recipe):
        for index in range(variants):
            numbered = f"{name}{index + 1}" if variants > 1 else name
            if numbered in SOUNDS:
                raise ValueError(f"{numbered} has two recipes")
            SOUNDS[numbered] = Sound(numbered, recipe, index, level, loops)
        return recipe
    return register
