"""The recipes of the pictures and skins refuse what the game cannot show, and write only the files that they are
asked for."""

import contextlib
import io
import shutil
import sys
import tempfile
import unittest
import unittest.mock
from pathlib import Path

sys.dont_write_bytecode = True
sys.path.insert(0, str(Path(__file__).parent))

import paint  # noqa: E402
import skins  # noqa: E402

SHIPPED = Path(__file__).resolve().parents[2] / "Content"


class Skins(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        # What the recipe reads: the shipped effects and sounds, and the poses of the shop's hero.
        for source in ("Effects", "Sound/Hero", "Animations"):
            shutil.copytree(SHIPPED / source, self.folder / source)
        self.original = skins.CONTENT
        skins.CONTENT = self.folder
        self.addCleanup(setattr, skins, "CONTENT", self.original)

    def run_recipe(self, names):
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed):
            skins.main(names)
        return {Path(line).relative_to(self.folder).as_posix() for line in printed.getvalue().split()}

    def test_a_name_that_the_game_does_not_know_is_refused_with_the_names_that_it_does(self):
        good = skins.SKINS[1]
        cases = [
            ("a head", good[:3] + ("Tv9",) + good[4:], "a head among Human, Tv1,", "not Tv9"),
            ("a back", good[:4] + ("Cape",) + good[5:], "a back among None, Katana, Claws", "not Cape"),
            ("a pose", good[:7] + ("Dance9",) + good[8:], "a pose among Idle, Run,", "not Dance9"),
            ("an id", good[:1] + (1,) + good[2:], "an id of its own", "1 is another skin's"),
            ("a colour", good[:2] + (("#2fa36b", "green", "#ffe15a", "#eafff2"),) + good[3:], "not green", ""),
            # Each once stopped the recipe with a traceback that named no skin.
            ("three colours", good[:2] + (("#2fa36b", "#17513a", "#ffe15a"),) + good[3:], "Jade: ten fields",
             "a list of four"),
            ("no pitch", good[:9], "Jade: ten fields", ""),
            ("an id in words", good[:1] + ("two",) + good[2:], "a whole number for the id", "'two'"),
        ]
        for fault, skin, says, also in cases:
            with self.subTest(fault):
                mistakes = skins.check([skins.SKINS[0], skin])
                self.assertEqual(len(mistakes), 1, mistakes)
                self.assertIn(says, mistakes[0])
                self.assertIn(also, mistakes[0])
        self.assertEqual(skins.check(skins.SKINS), [])
        with self.assertRaises(SystemExit) as refused:
            skins.main(["Moss"])
        self.assertIn("the skins are Blinkblade, Jade", str(refused.exception.code))

    def test_a_skin_named_is_the_only_skin_written_and_a_second_run_writes_nothing(self):
        written = self.run_recipe(["Jade"])
        own = {path for path in written if "Jade" in path}
        self.assertEqual(own, {"Skins/Jade.yaml", "Skins/Looks/Jade.yaml", "Skins/Effects/JadeFlashAppear.yaml",
                               "Skins/Effects/JadeFlashDisappear.yaml", "Skins/Effects/JadeThrow.yaml",
                               "Skins/Sound/JadeVanish1.ogg", "Skins/Sound/JadeVanish2.ogg", "Art/Skins/Jade.svg",
                               "Art/Skins/JadeLocked.svg", "Art/Skins/OfferJade.svg"})
        # The heads and back pieces are every skin's to wear, and are written once for all.
        others = [skin[0] for skin in skins.SKINS if skin[0] != "Jade"]
        theirs = [path for path in written if not path.startswith("Skins/Models/") and any(n in path for n in others)]
        self.assertEqual(theirs, [])
        # Every skin at once: the sounds that are there already are not made again.
        everything = self.run_recipe([])
        self.assertNotIn("Skins/Sound/JadeVanish1.ogg", everything)
        self.assertIn("Skins/Sound/EmberVanish1.ogg", everything)
        self.assertEqual(self.run_recipe([]), set())


class Paint(unittest.TestCase):
    def setUp(self):
        self.folder = Path(tempfile.mkdtemp())
        self.addCleanup(shutil.rmtree, self.folder)
        self.original = paint.ART
        paint.ART = self.folder
        self.addCleanup(setattr, paint, "ART", self.original)

    def run_recipe(self, names):
        printed = io.StringIO()
        with contextlib.redirect_stdout(printed), unittest.mock.patch.object(sys, "argv", ["paint.py", *names]):
            paint.main()
        return printed.getvalue().split()

    def test_a_module_without_recipes_is_refused_with_those_that_have_them(self):
        for name in ("dojoo", "svg"):
            with self.subTest(name), self.assertRaises(SystemExit) as refused:
                self.run_recipe([name])
            self.assertIn("the modules with recipes are alley, casino, dojo", str(refused.exception.code))

    def test_a_module_named_paints_its_own_pictures_once(self):
        (self.folder / "Dojo").mkdir()
        written = self.run_recipe(["dojo"])
        self.assertTrue(written)
        self.assertTrue(all("/Dojo/" in path for path in written), written)
        self.assertEqual(self.run_recipe(["dojo"]), [])


if __name__ == "__main__":
    unittest.main()
