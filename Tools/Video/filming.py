"""A run of the driver that films itself: the recorders of the tutorial videos and of the README's clip play through
it as a player would, and it saves a picture every few frames."""

import json
import math
import subprocess

FPS = 60
STEP = 4  # Driver frames for each picture: 15 pictures a second.
STICK_OFFSET = 20  # Pixels from the first touch back to the middle of the aim's joystick.


class Filming:
    def __init__(self, driver, size, level, folder, options=()):
        self.size = size
        self.folder = folder
        self.pictures = 0
        self.game = subprocess.Popen(
            [driver, "--draw", "--size", f"{size[0]}x{size[1]}", "--fps", str(FPS), "--level", str(level),
             "--ads", "no-fill", *options],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.state = self.send("frames 1")
        while not any(c["name"] == "Home/Play" for c in self.state["controls"]):
            self.send("frames 30")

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

    def throw(self, direction, drag, steps, hold):
        """Presses on the far half of the screen from the hero, drags out along `direction` (a unit vector, in
        pixels) slowly enough to be seen, holds in slow motion, and lets go. A press while the kunai is out teleports
        the hero to it first."""
        hero = self.state["hero"]
        chest = (hero["screenX"], hero["screenY"])
        touch = (self.size[0] * 0.5, self.size[1] * (0.68 if chest[1] < self.size[1] / 2 else 0.32))
        away = math.hypot(touch[0] - chest[0], touch[1] - chest[1])
        stick = (touch[0] - (touch[0] - chest[0]) / away * STICK_OFFSET,
                 touch[1] - (touch[1] - chest[1]) / away * STICK_OFFSET)
        self.send(f"press {touch[0]:.1f} {touch[1]:.1f}")
        for step in range(1, steps + 1):
            share = drag * step / steps
            self.send(f"move {stick[0] + direction[0] * share:.1f} {stick[1] + direction[1] * share:.1f}")
            if step % 2 == 0:
                self.picture()
        self.film(hold)
        self.send("release")

    def close(self):
        self.game.stdin.close()
        self.game.wait()
