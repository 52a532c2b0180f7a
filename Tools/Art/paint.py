#!/usr/bin/env python3
"""Repaints the generated pictures in Content/Art. The others there are drawn by hand.

Every module beside this one that has a `RECIPES` table, of pictures under Content/Art to the functions that draw them,
is painted."""

import importlib
import sys
from pathlib import Path

HERE = Path(__file__).resolve().parent
ART = HERE.parents[1] / "Content" / "Art"
NOTICE = "<!-- Painted by Tools/Art/paint.py: change the recipe, not this file. -->"


def recipes(modules):
    found = {}
    for module in modules:
        found.update(getattr(importlib.import_module(module), "RECIPES", {}))
    return found


def main():
    """With module names as arguments, paints only their pictures."""
    modules = sys.argv[1:] or [source.stem for source in sorted(HERE.glob("*.py")) if source.stem != "paint"]
    for name, recipe in recipes(modules).items():
        (ART / name).write_text(f"{NOTICE}\n{recipe().text()}\n", encoding="utf-8")


if __name__ == "__main__":
    main()
