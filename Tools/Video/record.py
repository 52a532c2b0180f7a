#!/usr/bin/env python3
"""Plays the two tutorial lessons through the driver, as a player would, and saves every picture of them.

    record.py DRIVER CONTENT LESSON FRAMES_FOLDER

LESSON is 1 (aim and throw) or 2 (throw, teleport to the kunai, throw again). The content is played with no
videos in it, so that the lessons show their hints instead of a card, and with no advertisements.
"""

import json
import math
import subprocess
import sys

SIZE = (288, 512)
FPS = 60
STEP = 4  # Driver frames for each picture: 15 pictures a second.
STICK_OFFSET = 20  # Pixels from the first touch back to the middle of the aim's joystick.
DRAG = SIZE[0] * 0.35


class Lesson:
    def __init__(self, driver, content, level, folder):
        self.folder = folder
        self.pictures = 0
        self.game = subprocess.Popen(
            [driver, "--draw", "--size", f"{SIZE[0]}x{SIZE[1]}", "--fps", str(FPS), "--level", str(level),
             "--ads", "no-fill", "--content", content],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.state = self.send("frames 1")
        while not any(c["name"] == "Home/Play" for c in self.state["controls"]):
            self.state = self.send("frames 30")
        self.send("tap Home/Play")
        # The home screen fades out first.
        self.send(f"frames {FPS // 2}")

    def send(self, command):
        self.game.stdin.write(command + "\n")
        self.game.stdin.flush()
        answer = json.loads(self.game.stdout.readline())
        if "error" in answer:
            raise RuntimeError(f"{command}: {answer['error']}")
        if "frame" in answer:
            self.state = answer
        return answer

    def picture(self):
        self.pictures += 1
        self.send(f"shot {self.folder}/{self.pictures:04d}.png")

    def film(self, seconds):
        for _ in range(round(seconds * FPS / STEP)):
            self.send(f"frames {STEP}")
            self.picture()

    def touch(self):
        hero = self.state["hero"]
        below = hero["screenY"] < SIZE[1] / 2
        return (SIZE[0] * 0.5, SIZE[1] * (0.68 if below else 0.32))

    def throw_at(self, target, hold=0.6):
        """Presses, drags out slowly enough to be seen, holds, and lets go."""
        hero = self.state["hero"]
        chest = (hero["screenX"], hero["screenY"])
        tx, ty = self.touch()
        away = math.hypot(tx - chest[0], ty - chest[1])
        stick = (tx - (tx - chest[0]) / away * STICK_OFFSET, ty - (ty - chest[1]) / away * STICK_OFFSET)
        dx, dy = target[0] - hero["x"], target[1] - hero["y"]
        length = math.hypot(dx, dy)
        self.send(f"press {tx:.1f} {ty:.1f}")
        steps = 12
        for step in range(1, steps + 1):
            share = step / steps
            self.send(f"move {stick[0] + dx / length * DRAG * share:.1f} {stick[1] + dy / length * DRAG * share:.1f}")
            if step % 2 == 0:
                self.picture()
        self.film(hold)
        self.send("release")

    def tap(self):
        self.send(f"press {SIZE[0] * 0.5:.1f} {SIZE[1] * 0.4:.1f}")
        self.send("release")

    def close(self):
        self.game.stdin.close()
        self.game.wait()


def first(lesson):
    lesson.film(0.8)
    enemy = lesson.state["enemies"][0]
    lesson.throw_at((enemy["x"], enemy["y"]))
    lesson.film(2.6)


def second(lesson):
    lesson.film(0.8)
    hero = lesson.state["hero"]
    # Through the gap beside the ledge, off the right wall and up over it, where the enemy is out of sight.
    lesson.throw_at((hero["x"] + 1.8, hero["y"] + 2.75))
    for _ in range(60):
        kunai = lesson.state["kunai"]
        if kunai and kunai["y"] > 3.8:
            break
        lesson.film(STEP / FPS)
    # The lesson stops time here and shows the tap.
    lesson.film(0.7)
    lesson.tap()
    lesson.film(0.5)
    hero = lesson.state["hero"]
    enemy = lesson.state["enemies"][0]
    lesson.throw_at((enemy["x"], enemy["y"] + 0.3), hold=0.4)
    lesson.film(2.6)


def main():
    driver, content, level, folder = sys.argv[1:5]
    lesson = Lesson(driver, content, int(level), folder)
    (first if level == "1" else second)(lesson)
    lesson.close()
    print(f"{lesson.pictures} pictures in {folder}")


if __name__ == "__main__":
    main()
