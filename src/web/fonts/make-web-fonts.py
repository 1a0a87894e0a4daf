#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
"""make-web-fonts.py SANS SANS_BOLD SYMBOL SANS_COPYRIGHT SYMBOL_COPYRIGHT OUTDIR

Makes the fonts the page's labels and buttons use, from the fonts whose metrics the glyph table
has (Liberation Sans regular and bold, Standard Symbols PS), as WOFF2 in OUTDIR:
kordalin-sans.woff2, kordalin-sans-bold.woff2, kordalin-symbol.woff2. Each is a subset of the
characters the page shows, without hinting and layout features (the page, like the glyph table,
neither kerns nor joins letters), under a name of its own (the Liberation fonts' names are
reserved to their unchanged versions). The symbol font's letters are put at their Unicode
places (its own table puts "a" where α is drawn), since the page writes Greek letters as such.

Beside them it writes the faces' style rules, kordalin-fonts.css (the files by name, for the
folder edition) and kordalin-fonts-inline.css (the files inside as data addresses, for the
single file), and kordalin-fonts.txt: what the faces are made from and the fonts' licences,
taken from the Debian packages' copyright files (SANS_COPYRIGHT, SYMBOL_COPYRIGHT)."""

import base64
import os
import subprocess
import sys
import tempfile
import unicodedata

from fontTools import agl, subset
from fontTools.ttLib import TTFont

# What the page's texts are written in: German with its quotation marks and dashes, the signs
# of the measures (°, µ, ², ×), and the page's own marks (● for the chosen speed).
SANS_CHARACTERS = ([range(0x20, 0x7F), range(0xA0, 0x100)] +
                   [[0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2022,
                     0x2026, 0x20AC, 0x2212, 0x25CF]])

# The faces: the file written, the font it is made from (by the argument's number), the
# family and weight the page asks for, the characters it keeps (None: the symbol font's).
FACES = [
    ("kordalin-sans.woff2", 0, "Kordalin Sans", 400, SANS_CHARACTERS),
    ("kordalin-sans-bold.woff2", 1, "Kordalin Sans", 700, SANS_CHARACTERS),
    ("kordalin-symbol.woff2", 2, "Kordalin Symbol", 400, None),
]

SANS_NOTICE = """Kordalin Sans (kordalin-sans.woff2, kordalin-sans-bold.woff2) is a subset of
Liberation Sans Regular and Bold (Debian package fonts-liberation2), renamed, as the Reserved
Font Name asks of a modified version. It is under the SIL Open Font License 1.1:"""
SYMBOL_NOTICE = """Kordalin Symbol (kordalin-symbol.woff2) is a subset of Standard Symbols PS
(Debian package fonts-urw-base35), its letters moved to their Unicode places and renamed;
modified by the build of Kordalin from the font as Debian ships it. It is under the GNU Affero
General Public License version 3 with the font exception quoted below; its source is that
font and the build step src/web/fonts/make-web-fonts.py of Kordalin's sources."""


def unicode_places(font):
    """The symbol font's letters that a text can ask for, at the Unicode places of what they
    show: those the Symbol encoding puts in the ASCII range (which the program writes in that
    font) and the signs of Latin-1 it has (°, ±, ×, µ). A Greek letter stands at the Greek
    block's place (the Adobe list puts Omega at the ohm sign and mu at the micro sign too)."""
    own = font.getBestCmap()
    written = {own[code] for code in range(0x20, 0x7F) if code in own}
    places = {}
    for glyph in own.values():
        shown = agl.toUnicode(glyph)
        codes = [ord(shown)] if len(shown) == 1 else []
        case = "CAPITAL" if glyph[0].isupper() else "SMALL"
        try:
            codes.append(ord(unicodedata.lookup("GREEK %s LETTER %s" % (case, glyph.upper()))))
        except KeyError:
            pass
        for code in codes:
            if glyph in written or code < 0x100:
                places[code] = glyph
    return places


def put_at_unicode_places(font):
    places = unicode_places(font)
    table = font["cmap"].getcmap(3, 1)
    table.ensureDecompiled()
    table.cmap = places
    font["cmap"].tables = [table]
    return sorted(places)


def rename(font, family, weight):
    style = "Bold" if weight == 700 else "Regular"
    postscript = family.replace(" ", "") + "-" + style
    original = font["name"].getDebugName(4)
    names = {1: family, 2: style, 3: postscript, 4: family + " " + style, 6: postscript,
             10: "Kordalin's subset of " + original + " for its page"}
    if font["name"].getDebugName(13) is None:
        names[13] = ("GNU Affero General Public License version 3, with the exception for "
                     "fonts in PostScript and PDF documents")
        names[14] = "https://www.gnu.org/licenses/agpl-3.0.html"
    for record in list(font["name"].names):
        if record.nameID in (16, 17):
            font["name"].removeNames(nameID=record.nameID)
    for name_id, text in names.items():
        font["name"].setName(text, name_id, 3, 1, 0x409)
        font["name"].setName(text, name_id, 1, 0, 0)


def make_face(source, characters, family, weight, out):
    font = TTFont(source)
    if characters is None:
        codes = put_at_unicode_places(font)
    else:
        codes = [code for part in characters for code in part]
    options = subset.Options()
    options.layout_features = []
    options.hinting = False
    options.name_IDs = ["*"]
    options.name_languages = ["*"]
    options.notdef_outline = True
    options.drop_tables += ["FFTM", "PCLT", "kern"]
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=codes)
    subsetter.subset(font)
    rename(font, family, weight)
    with tempfile.TemporaryDirectory() as work:
        plain = os.path.join(work, "face" + os.path.splitext(source)[1])
        font.save(plain)
        compressed = subprocess.run(["woff2_compress", plain], capture_output=True, text=True)
        if compressed.returncode != 0:
            raise SystemExit("make-web-fonts: woff2_compress failed: " + compressed.stderr)
        os.replace(os.path.splitext(plain)[0] + ".woff2", out)


def licence_text(copyright_file, name):
    """The text of the licence paragraph `name` of a Debian copyright file."""
    with open(copyright_file, encoding="utf-8") as f:
        lines = f.read().split("\n")
    for at, line in enumerate(lines):
        if line.startswith("License: ") and line[len("License: "):] == name:
            text = []
            for more in lines[at + 1:]:
                if not more.startswith(" "):
                    break
                text.append("" if more.strip() == "." else more[1:])
            if text:
                return "\n".join(text).strip() + "\n"
    raise SystemExit("make-web-fonts: %s has no licence text %r" % (copyright_file, name))


def face_rule(family, weight, address):
    return ("@font-face {\n    font-family: \"%s\";\n    font-weight: %d;\n    font-display: block;\n"
            "    src: url(%s) format(\"woff2\");\n}\n" % (family, weight, address))


def main():
    if len(sys.argv) != 7:
        raise SystemExit(__doc__)
    sources, copyrights, out = sys.argv[1:4], sys.argv[4:6], sys.argv[6]
    os.makedirs(out, exist_ok=True)
    header = ("/* Kordalin Sans: Liberation Sans, SIL Open Font License 1.1; Kordalin Symbol: "
              "Standard Symbols PS (URW), GNU AGPL 3 with the font exception. Both are subsets "
              "made for Kordalin; their licences are in kordalin-fonts.txt. */\n")
    by_name, inline = [header], [header]
    for file_name, source, family, weight, characters in FACES:
        path = os.path.join(out, file_name)
        make_face(sources[source], characters, family, weight, path)
        with open(path, "rb") as f:
            data = base64.b64encode(f.read()).decode("ascii")
        by_name.append(face_rule(family, weight, file_name))
        inline.append(face_rule(family, weight, "data:font/woff2;base64," + data))
    for file_name, rules in (("kordalin-fonts.css", by_name), ("kordalin-fonts-inline.css", inline)):
        with open(os.path.join(out, file_name), "w", encoding="utf-8") as f:
            f.write("\n".join(rules))
    with open(os.path.join(out, "kordalin-fonts.txt"), "w", encoding="utf-8") as f:
        f.write(SANS_NOTICE + "\n\n" + licence_text(copyrights[0], "SIL-OFL-1.1") + "\n\n")
        f.write(SYMBOL_NOTICE + "\n\n" +
                licence_text(copyrights[1], "AGPL-3 with Font exception") + "\n" +
                licence_text(copyrights[1], "AGPL-3"))


if __name__ == "__main__":
    main()
