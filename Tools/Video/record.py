#!/usr/bin/env python3
"""Plays the two tutorial lessons through the driver, as a player would, and saves every picture of them.

    record.py DRIVER CONTENT LESSON FRAMES_FOLDER

LESSON is 1 (aim and throw) or 2 (throw, teleport to the kunai, throw again). The content is played with no
videos in it, so that the lessons show their hints instead of a card, and with no advertisements.
"""

import math
import sys

from filming import FPS, STEP, Filming

SIZE = (288, 512)
DRAG = SIZE[0] * 0.35


class Lesson(Filming):
    def __init__(self, driver, content, level, folder):
        super().__init__(driver, SIZE, level, folder, ["--content", content])
        self.send("tap Home/Play")
        # The home screen fades out first.
        self.send(f"frames {FPS // 2}")

    def throw_at(self, target, hold=0.6):
        """Throws toward a point of the level."""
        hero = self.state["hero"]
        dx, dy = target[0] - hero["x"], target[1] - hero["y"]
        length = math.hypot(dx, dy)
        self.throw((dx / length, dy / length), DRAG, steps=12, hold=hold)

    def tap(self):
        self.send(f"press {SIZE[0] * 0.5:.1f} {SIZE[1] * 0.4:.1f}")
        self.send("release")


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
