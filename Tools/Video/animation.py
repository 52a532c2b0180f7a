#!/usr/bin/env python3
"""Plays the README's clip through the driver, as a player would, and saves every picture of it.

    animation.py DRIVER FRAMES_FOLDER

The clip is the rooftop level with the two shields: a slow-motion aim over their heads, a ricochet off the wall that
cuts both down from behind, a teleport to where the kunai fell, and a throw off the far wall that takes the last
Quibbon upstairs. It ends on the win screen. The advertisements never fill, so that none covers the clip.
"""

import json
import math
import subprocess
import sys

SIZE = (360, 780)
FPS = 60
STEP = 4  # Driver frames for each picture: 15 pictures a second.
LEVEL = 8
STICK_OFFSET = 20  # Pixels from the first touch back to the middle of the aim's joystick.
DRAG = 150  # Pixels of drag, out from the joystick's middle.
OVER_THE_SHIELDS = -8  # Degrees from the right, for the first throw. From -6 to -12 kill both.
OFF_THE_LEFT_WALL = 125.5  # The second, from where the first one fell, up off the left wall and over the ledge.


class Clip:
    def __init__(self, driver, folder):
        self.folder = folder
        self.pictures = 0
        self.game = subprocess.Popen(
            [driver, "--draw", "--size", f"{SIZE[0]}x{SIZE[1]}", "--fps", str(FPS), "--level", str(LEVEL),
             "--ads", "no-fill"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.state = self.send("frames 1")
        while not any(c["name"] == "Home/Play" for c in self.state["controls"]):
            self.state = self.send("frames 30")

    def send(self, command):
        self.game.stdin.write(command + "\n")
        self.game.stdin.flush()
        answer = json.loads(self.game.stdout.readline())
        if "error" in answer:
            raise RuntimeError(f"{command}: {answer['error']}")
        self.state = answer
        return answer

    def picture(self):
        self.pictures += 1
        self.send(f"shot {self.folder}/{self.pictures:04d}.png")

    def film(self, seconds):
        for _ in range(round(seconds * FPS / STEP)):
            self.send(f"frames {STEP}")
            self.picture()

    def throw(self, degrees, hold):
        """Presses, drags out slowly enough to be seen, holds in slow motion, and lets go. A press while the kunai is
        out teleports the hero to it first."""
        hero = self.state["hero"]
        chest = (hero["screenX"], hero["screenY"])
        touch = (SIZE[0] * 0.5, SIZE[1] * (0.68 if chest[1] < SIZE[1] / 2 else 0.32))
        away = math.hypot(touch[0] - chest[0], touch[1] - chest[1])
        stick = (touch[0] - (touch[0] - chest[0]) / away * STICK_OFFSET,
                 touch[1] - (touch[1] - chest[1]) / away * STICK_OFFSET)
        direction = (math.cos(math.radians(degrees)), math.sin(math.radians(degrees)))
        self.send(f"press {touch[0]:.1f} {touch[1]:.1f}")
        steps = 10
        for step in range(1, steps + 1):
            share = DRAG * step / steps
            self.send(f"move {stick[0] + direction[0] * share:.1f} {stick[1] + direction[1] * share:.1f}")
            if step % 2 == 0:
                self.picture()
        self.film(hold)
        self.send("release")

    def alive(self):
        return sum(not enemy["dead"] for enemy in self.state["enemies"])

    def close(self):
        self.game.stdin.close()
        self.game.wait()


def play(clip):
    clip.film(0.6)
    clip.send("tap Home/Play")
    # The home screen fades out while the level is already under way.
    clip.film(0.5)
    clip.throw(OVER_THE_SHIELDS, hold=0.6)
    clip.film(2.4)
    if clip.alive() != 1:
        raise RuntimeError(f"the first throw left {clip.alive()} enemies, not 1: the level has changed")
    clip.throw(OFF_THE_LEFT_WALL, hold=0.5)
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
