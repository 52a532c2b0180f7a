#!/usr/bin/env python3
"""Repaints the generated pictures in Content/Art. The others there are drawn by hand."""

from pathlib import Path

import dojo
import hud
import screens

ART = Path(__file__).resolve().parents[2] / "Content" / "Art"
NOTICE = "<!-- Painted by Tools/Art/paint.py: change the recipe, not this file. -->"
RECIPES = {
    "Dojo/Bamboo.svg": dojo.bamboo_layer,
    "Dojo/Mountains.svg": dojo.mountains,
    "Dojo/Sky.svg": dojo.sky,
    "Dojo/Stone.svg": dojo.stone,
    "Dojo/Temple.svg": dojo.temple,
    "Dojo/Transition.svg": dojo.transition,
    "Ui/LoadingBackdrop.svg": screens.loading_backdrop,
    "Ui/Title.svg": screens.title,
    **hud.RECIPES,
}


def main():
    for name, recipe in RECIPES.items():
        (ART / name).write_text(f"{NOTICE}\n{recipe().text()}\n", encoding="utf-8")


if __name__ == "__main__":
    main()
