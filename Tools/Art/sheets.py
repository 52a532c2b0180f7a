#!/usr/bin/env python3
"""Contact sheets of the game as a player sees it, to judge the whole at a glance and side by side:

    Tools/Art/sheets.py [--size WxH] [--levels 1-42] [--only levels|cast|skins|screens] FOLDER

levels.png (each level as it opens) and ends.png (as the bot leaves it), cast.png (every kind of enemy, a family a shelf),
skins.png (the shop showing each skin), screens.png (every screen and advertisement). Plays the headless driver of a build (./test.sh makes one); needs
ImageMagick's montage, and the game's own font from fonts-league-spartan for the labels."""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
DRIVER = ROOT / "build" / "blinkblade-drive"


class Game:
    """One run of the driver, a command at a time."""

    def __init__(self, size, level=None, content=None):
        options = ["--draw", "--size", size] + (["--level", str(level)] if level else [])
        options += ["--content", str(content)] if content else []
        environment = dict(os.environ, LP_NUM_THREADS=os.environ.get("LP_NUM_THREADS", "2"))
        self.process = subprocess.Popen([os.environ.get("DRIVER", str(DRIVER)), *options], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=environment)
        self.state = {}
        self.send("frames 1")

    def send(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if "error" not in answer:
            self.state = answer
        return answer

    def controls(self):
        return [control["name"] for control in self.state.get("controls", [])]

    def tap_when_offered(self, name, seconds=10):
        """Runs frames until the control is there, then presses it. False when it never came."""
        for _ in range(int(seconds * 10)):
            if name in self.controls():
                self.send(f"tap {name}")
                return True
            self.send("frames 6")
        return False

    def wait_for_screen(self, screen, seconds=10):
        for _ in range(int(seconds * 10)):
            if screen in self.state.get("screens", []):
                return True
            self.send("frames 6")
        return False

    def start_attempt(self):
        self.send("frames 240")
        if "Ad/Close" in self.controls():
            self.send("tap Ad/Close")
        self.tap_when_offered("Home/Play")
        self.send("frames 30")

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def levels(folder, size, numbers):
    starts, ends = [], []
    for number in numbers:
        game = Game(size, level=number)
        game.start_attempt()
        game.send(f"shot {folder}/level{number}.png")
        starts.append((f"{folder}/level{number}.png", f"{number}"))
        game.send("play 60")
        won = game.state.get("finished") and not game.state["hero"]["dead"]
        game.send("frames 30")
        game.send(f"shot {folder}/level{number}-end.png")
        ends.append((f"{folder}/level{number}-end.png", f"{number} {'won' if won else 'LOST'}"))
        game.close()
    return starts, ends


# The cast on the shelves of one wide room, a family a shelf. The bosses are best seen in their own levels.
CAST = (
    [(0, "Characters/HarmLessEnemy"), (0, "Characters/Quibbon/GeneralQuibbon"), (0, "Characters/Quibbon/ArmQuibbon"),
     (0, "Characters/Quibbon/ShieldQuibbon")],
    [(2, "Characters/Ninja/RangerNinja"), (2, "Characters/Ninja/KunaiNinja"), (2, "Characters/Ninja/SpearNinja")],
    [(4, "Characters/Mafia/BazookaMafia"), (4, "Characters/Mafia/BombMafia"), (4, "Characters/Mafia/ShieldBatonMafia"),
     (4, "Characters/Mafia/ShieldPistolMafia")],
    [(6, "Characters/Gangster/BaseBatGangster"), (6, "Characters/Gangster/ShieldGangster")],
)
def lineup_level(rows):
    """A room 14 wide with a shelf at each row's height, and the hero at the left of the floor."""
    lines = ["template: Levels/Base", "bounds: [-7, -2, 7, 8.5]", "static:",
             "  - {template: Blocks/Dojo/Floor, from: [-10, -4], to: [10, 0]}",
             "  - {template: Blocks/Dojo/Ceiling, from: [-10, 8], to: [10, 12]}",
             "  - {template: Blocks/Dojo/Wall, from: [-10, -0.5], to: [-7, 8.5]}",
             "  - {template: Blocks/Dojo/Wall, from: [7, -0.5], to: [10, 8.5]}"]
    heights = sorted({height for row in rows for height, _ in row if height > 0})
    lines += [f"  - {{template: Blocks/Dojo/Ledge, from: [-5.5, {height - 0.5}], to: [6, {height}]}}" for height in heights]
    lines += ["dynamic:", "  - {template: Characters/Hero, at: [-6.3, 0], facing: right}"]
    for row in rows:
        for index, (height, template) in enumerate(row):
            lines.append(f"  - {{template: {template}, at: [{-3.5 + index * 2.6}, {height}], facing: left}}")
    return "\n".join(lines) + "\n"


def cast(folder):
    content = Path(folder) / "cast-content"
    shutil.copytree(ROOT / "Content", content)
    (content / "Levels" / "Level3.yaml").write_text(lineup_level(CAST), encoding="utf-8")
    game = Game("1600x1170", level=3, content=content)
    game.start_attempt()
    path = f"{folder}/cast.png"
    game.send(f"shot {path}")
    game.close()
    return path


def skins(folder, size):
    game = Game(size)
    game.send("frames 240")
    game.tap_when_offered("Home/Shop")
    game.send("frames 60")
    pictures = []
    for tile in [name for name in game.controls() if name.startswith("SkinShop/Tile")]:
        game.send(f"tap {tile}")
        game.send("frames 45")
        path = f"{folder}/skin-{tile.split('Tile')[1]}.png"
        game.send(f"shot {path}")
        pictures.append((path, tile.split("/")[1]))
    game.close()
    return pictures


def screens(folder, size):
    pictures = []

    def take(game, name):
        path = f"{folder}/screen-{name}.png"
        game.send(f"shot {path}")
        pictures.append((path, name))

    # A new player: the home screen, the settings and the first tutorial's card.
    game = Game(size)
    game.send("frames 240")
    take(game, "Home")
    game.tap_when_offered("Home/Setting")
    game.send("frames 30")
    take(game, "Settings")
    game.tap_when_offered("Settings/Close")
    game.tap_when_offered("Home/Play")
    game.send("frames 120")
    take(game, "Tutorial")
    game.close()

    # A returning player: the app-open advertisement, a win with its spinner, the rewarded advertisement.
    game = Game(size, level=3)
    game.send("frames 240")
    take(game, "AppOpenAd")
    game.start_attempt()
    take(game, "InGame")
    game.send("play 60")
    game.wait_for_screen("Win")
    game.send("frames 60")
    take(game, "Win")
    if game.tap_when_offered("Win/Earn"):
        game.send("frames 60")
        take(game, "RewardedAd")
    game.close()

    # The rate-us dialog and the skin offer come after wins at their levels.
    for level, screen in ((4, "RateUs"), (5, "SkinAlert")):
        game = Game(size, level=level)
        game.start_attempt()
        game.send("play 60")
        game.tap_when_offered("Win/Close", 15)
        if game.wait_for_screen(screen, 8):
            game.send("frames 30")
            take(game, screen)
        game.close()

    # A loss, and the interstitial that a retry brings.
    game = Game(size, level=24)
    game.start_attempt()
    if game.wait_for_screen("Lose", 40):
        game.send("frames 60")
        take(game, "Lose")
        if game.tap_when_offered("Lose/Retry") or game.tap_when_offered("Lose/NoThanks"):
            game.send("frames 30")
            take(game, "InterstitialAd")
    game.close()
    return pictures


# The labels are set in the game's font: ImageMagick's own default is missing from many machines.
FONT = Path("/usr/share/fonts/opentype/league-spartan/LeagueSpartan-ExtraBold.otf")


def montage(pictures, path, columns):
    arguments = []
    for picture, label in pictures:
        if Path(picture).exists():
            arguments += ["-label", label, picture]
    subprocess.run(["montage", *arguments, "-tile", f"{columns}x", "-geometry", "180x390+6+6", "-font", str(FONT),
                    "-pointsize", "18", "-background", "#20202a", "-fill", "white", str(path)], check=True)
    print(path)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("folder")
    parser.add_argument("--size", default="540x1170")
    parser.add_argument("--levels", default="1-42", help="a range of level numbers, such as 7-12")
    parser.add_argument("--only", choices=["levels", "cast", "skins", "screens"])
    arguments = parser.parse_args()
    if not FONT.exists():
        sys.exit(f"sheets.py: needs {FONT}, from the package fonts-league-spartan")
    folder = Path(arguments.folder)
    folder.mkdir(parents=True, exist_ok=True)
    first, last = (int(number) for number in arguments.levels.split("-"))
    with tempfile.TemporaryDirectory() as scratch:
        if arguments.only in (None, "levels"):
            starts, ends = levels(scratch, arguments.size, range(first, last + 1))
            montage(starts, folder / "levels.png", 7)
            montage(ends, folder / "ends.png", 7)
        if arguments.only in (None, "cast"):
            shutil.copy(cast(scratch), folder)
        if arguments.only in (None, "skins"):
            montage(skins(scratch, arguments.size), folder / "skins.png", 7)
        if arguments.only in (None, "screens"):
            montage(screens(scratch, arguments.size), folder / "screens.png", 6)


if __name__ == "__main__":
    main()
