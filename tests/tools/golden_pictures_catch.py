# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The golden pictures' check catches what it is there for: golden_pictures_catch.py GOLDEN SCRIPT
TOUR runs the check against copies of GOLDEN that each differ in one way from what the tour
draws, and each must fail, naming the shot."""

import os
import shutil
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools",
                                "pictures"))
import pictures  # noqa: E402

GOLDEN, SCRIPT, TOUR = sys.argv[1], sys.argv[2], sys.argv[3:]


def moved_pixel(folder):
    """One pixel of one surface a shade off."""
    path = os.path.join(folder, "05-chapter1-refraction-surface.png")
    width, height, rgb = pictures.read_png(path)
    rgb = bytearray(rgb)
    rgb[(300 * width + 400) * 3] ^= 0x80
    with open(path, "wb") as f:
        f.write(pictures.encode_png(width, height, bytes(rgb)))
    return "05-chapter1-refraction: 1 surface pixels differ"


def covered_frame(folder):
    """A frame of the film that no shot shows (a picture later drawn over) not as drawn."""
    path = os.path.join(folder, pictures.FILM)
    with open(path, encoding="ascii") as f:
        lines = f.read().splitlines()
    shot = lines.index("shot 09-chapter4-gluing")
    time, digest = lines[shot - 5].split()
    lines[shot - 5] = "%s %016x" % (time, int(digest, 16) ^ 1)
    with open(path, "w", encoding="ascii") as f:
        f.write("\n".join(lines) + "\n")
    return "09-chapter4-gluing: the film differs"


def changed_state(folder):
    """A control one pixel off in a state dump."""
    path = os.path.join(folder, "03-menu.txt")
    with open(path, encoding="utf-8") as f:
        text = f.read()
    with open(path, "w", encoding="utf-8") as f:
        f.write(text.replace(" at ", " at 1", 1))
    return "03-menu: the state differs at line 2"


def missing_shot(folder):
    """A golden picture the tour no longer takes."""
    shutil.copyfile(os.path.join(folder, "02-title.txt"), os.path.join(folder, "02b-gone.txt"))
    return "02b-gone: the tour took no such shot"


class GoldenPicturesCatch(unittest.TestCase):
    def test_each_difference_fails_and_names_its_shot(self):
        with tempfile.TemporaryDirectory(prefix="kordalin-catch-") as out:
            pictures.run_tour(TOUR, SCRIPT, out)
            self.assertEqual(pictures.differences(GOLDEN, out), [])
            for change in (moved_pixel, covered_frame, changed_state, missing_shot):
                with self.subTest(change=change.__name__), \
                        tempfile.TemporaryDirectory(prefix="kordalin-golden-") as golden:
                    shutil.copytree(GOLDEN, golden, dirs_exist_ok=True)
                    expected = change(golden)
                    found = pictures.differences(golden, out)
                    self.assertEqual(len(found), 1, found)
                    self.assertTrue(found[0].startswith(expected), found[0])


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
