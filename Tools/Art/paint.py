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


def painters():
    """The modules beside this one that have recipes."""
    names = [source.stem for source in sorted(HERE.glob("*.py")) if source.stem != "paint"
             and not source.stem.startswith("test_")]
    return [name for name in names if hasattr(importlib.import_module(name), "RECIPES")]


def main():
    """With module names as arguments, paints only their pictures. Writes only the pictures that change."""
    known = painters()
    asked = sys.argv[1:]
    unknown = [name for name in asked if name not in known]
    if unknown:
        sys.exit(f"paint.py: no recipes in {', '.join(unknown)}; the modules with recipes are {', '.join(known)}")
    for module in asked or known:
        for name, recipe in importlib.import_module(module).RECIPES.items():
            text = f"{NOTICE}\n{recipe().text()}\n"
            path = ART / name
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                path.write_text(text, encoding="utf-8")
                print(path)


if __name__ == "__main__":
    main()
