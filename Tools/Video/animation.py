#!/usr/bin/env python3
"""Plays the README's clip through the driver, as a player would, and saves every picture of it.

    animation.py DRIVER FRAMES_FOLDER

The clip is the rooftop level with the two shields: a slow-motion aim over their heads, a ricochet off the wall that
cuts both down from behind, a teleport to where the kunai fell, and a throw off the far wall that takes the last
Quibbon upstairs. It ends on the win screen. The advertisements never fill, so that none covers the clip.
"""

import math
import sys

from filming import FPS, STEP, Filming

SIZE = (360, 780)
LEVEL = 8
DRAG = 150  # Pixels of drag, out from the joystick's middle.
OVER_THE_SHIELDS = -8  # Degrees from the right, for the first throw. From -6 to -12 kill both.
OFF_THE_LEFT_WALL = 125.5  # The second, from where the first one fell, up off the left wall and over the ledge.


class Clip(Filming):
    def __init__(self, driver, folder):
        super().__init__(driver, SIZE, LEVEL, folder)

    def throw_toward(self, degrees, hold):
        self.throw((math.cos(math.radians(degrees)), math.sin(math.radians(degrees))), DRAG, steps=10, hold=hold)

    def alive(self):
        return sum(not enemy["dead"] for enemy in self.state["enemies"])


def play(clip):
    clip.film(0.6)
    clip.send("tap Home/Play")
    # The home screen fades out while the level is already under way.
    clip.film(0.5)
    clip.throw_toward(OVER_THE_SHIELDS, hold=0.6)
    clip.film(2.4)
    if clip.alive() != 1:
        raise RuntimeError(f"the first throw left {clip.alive()} enemies, not 1: the level has changed")
    clip.throw_toward(OFF_THE_LEFT_WALL, hold=0.5)
    clip.film(2.2)
    if clip.alive() != 0:
        raise RuntimeError("the second throw missed: the level has changed")
    for _ in range(60):
        if "Win" in clip.state["screens"]:
            break
        clip.film(STEP / FPS)
    clip.film(1.5)


def main():
    driver, folder = sys.argv[1:3]
    clip = Clip(driver, folder)
    play(clip)
    clip.close()
    print(f"{clip.pictures} pictures in {folder}")


if __name__ == "__main__":
    main()
