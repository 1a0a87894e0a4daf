// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Where the texts of the chapters must end, as their layout fixes it: Greek letters, subscripts
// and short lines drawn later into runs of blanks, long lines that must end inside the drawing
// surface, texts followed on the same line by another text, and the page labels with the
// hyphen-blank pairs written into them as line breaks. Sizes are canvas font sizes in points
// (labels: character heights in pixels); texts are exactly as the chapters draw them.

#include <vector>

namespace textcases {

// Something drawn into a run of blanks: a text in a font at its left x, or a line covering the
// pixels left … right-1.
struct Insert {
    // Null marks the insert as a line, because line() stores null here and glyph() passes on the
    // name it is given. Test for null before building a string or a font from it. The name also
    // decides how the letters read: in the Symbol font "a" shows as α and "m" as µ, while the same
    // letters in Arial stay Latin, so text alone does not tell what appears.
    const char* font;
    // Point size of the inserted glyph, independent of the size of the text around it. It can be
    // smaller, as with the 8-point index "1" in a 10-point sentence, or larger, as with the
    // 13-point Symbol "m" in the 12-point rows of chapter 2. A line carries 0, which is no font
    // size and must not reach a font.
    int points;
    // Pixel position on the surface, in the same coordinates as BlankRun::x and not an offset from
    // it. In the first row the sentence starts at 50 and its index at 155, so the index stands 105
    // pixels into the sentence.
    int left;
    // Null for a line, together with font. A glyph may hold several characters, such as
    // "Mantelmoden" or "max", and blanks in it count towards its width: " = " starts with one, so
    // its ink begins to the right of left.
    const char* text;
    // Exclusive end, so line(240, 255) covers pixels 240 to 254 and its width is simply 255 - 240
    // = 15. Only a line has a meaningful value here. A glyph holds 0, which lies left of its own
    // start, so its right edge has to come from measuring its text in its font and size.
    int right;
};

// Keeps the two pointers and copies no characters, so the strings must outlive the table. The rows
// below pass string literals, which last for the whole program. A string built at run time would
// leave the insert pointing at freed memory once that string is gone.
constexpr Insert glyph(const char* font, int points, int left, const char* text) {
    // Fills Insert by position. Points and left are both int, and font and text are both const
    // char*, so reordering the members in the struct would still compile and silently swap the
    // values. glyph("Arial", 8, 155, "1") becomes {"Arial", 8, 155, "1", 0}, where the final 0
    // says that no right edge is stored.
    return {font, points, left, text, 0};
}
// Takes the first covered pixel and the first pixel after the line, not a start and a length.
// line(418, 438) is therefore 20 pixels wide. No height is kept, since these cases concern the
// horizontal fit alone.
constexpr Insert line(int left, int right) {
    // Both pointers are null and the size is 0, which leaves left and right as the only usable
    // values. Code that goes through a row's inserts has to branch on this before it measures
    // anything, because one row can mix glyphs and lines, as the fraction rows of chapter 5 do.
    return {nullptr, 0, left, nullptr, right};
}

// A text drawn in Arial at (x, …); `after` is the part of the text that the run of blanks
// follows; `slack` is how many pixels an insert may reach beyond the run (touching the
// advance of a neighbouring letter, not its ink).
struct BlankRun {
    // A description rather than a key: eleven rows carry "chapter 1 refraction". Even screen, text
    // and after together can repeat, as in the two "sin       n" rows, which differ only in the
    // inserted "a" or "b". A lookup or a test name that needs uniqueness must add something else,
    // such as the row's index.
    const char* screen;
    // Size of the surrounding Arial text, 10, 11 or 12 in the rows below. The advance of the
    // letters before the run and the width of the blanks both follow from it, so changing it moves
    // the run and resizes it while the inserts stay at their fixed pixels.
    int points;
    // The run begins at x plus the advance of the text up to the end of `after`. With x = 50,
    // slack 1 and an insert at 155, that advance may be at most 106 pixels: 50 + 106 = 156, and
    // the insert then starts one pixel before the run.
    int x;
    // The number of blanks is data. Each blank adds its advance to the gap, so collapsing or
    // adding one shifts everything to its right and changes the room for the inserts. Leading
    // blanks count too, as in "    ====> Entstehung der", where they push the whole sentence to
    // the right. A text with several gaps is repeated, one row for each gap that is described.
    const char* text;
    // Must single out one run, and the first match is not enough: in "S 250/200:    d/           :
    // 250   m" the first "250" is followed by "/", and only the second by blanks. Blanks inside
    // the string select as well. "     d/" with five blanks skips the first "d/", which has four
    // before it, and " 50" skips "125/50   :", where a slash stands before the 50.
    const char* after;
    // Everything drawn into this one gap. Entries may share or overlap their x range, because no y
    // is recorded: a fraction in chapter 5 lists "D" and "d" both at 560, together with a line
    // from 560 to 580. Compare each entry with the run, not with its neighbours, or such stacked
    // parts would look like collisions.
    std::vector<Insert> inserts;
    // Applies at both ends of the run and to all inserts of the row. Rows that leave it out get 1,
    // and two rows set 2. If a run starts at 420, slack 1 admits a line from 419 but not one from
    // 418, which needs 2. Keep it as the last member, so that the shorter rows can go on omitting
    // it. Raising the default would loosen every row that does not set its own value.
    int slack = 1;
};

// clang-format off
inline const std::vector<BlankRun> kBlankRuns{
    {"chapter 1 refraction", 10, 50, "Voraussetzung: n  > n", "Voraussetzung: n", {glyph("Arial", 8, 155, "1")}},
    {"chapter 1 refraction", 10, 50, "1. Auftreffen eines Lichtstrahles (    ) auf die Grenze der beiden Medien und Fortsetzung des", "Lichtstrahles (", {line(240, 255)}},
    {"chapter 1 refraction", 10, 620, "sin       n", "sin", {glyph("Symbol", 10, 640, "a"), glyph("Symbol", 10, 650, " = ")}},
    {"chapter 1 refraction", 10, 620, "sin       n", "sin", {glyph("Symbol", 10, 640, "b"), glyph("Symbol", 10, 650, " = ")}},
    {"chapter 1 refraction", 10, 50, "2. Wird sin    = n  /n   (     ) , so wird sin    = 1 bzw.     = 90°. Es beginnt die Reflexion des ankommenden Lichtstrahles.", "Wird sin", {glyph("Symbol", 10, 115, "a")}},
    {"chapter 1 refraction", 10, 50, "2. Wird sin    = n  /n   (     ) , so wird sin    = 1 bzw.     = 90°. Es beginnt die Reflexion des ankommenden Lichtstrahles.", "= n", {glyph("Arial", 8, 149, "1")}},
    {"chapter 1 refraction", 10, 50, "2. Wird sin    = n  /n   (     ) , so wird sin    = 1 bzw.     = 90°. Es beginnt die Reflexion des ankommenden Lichtstrahles.", "/n", {glyph("Arial", 8, 169, "2")}},
    {"chapter 1 refraction", 10, 50, "2. Wird sin    = n  /n   (     ) , so wird sin    = 1 bzw.     = 90°. Es beginnt die Reflexion des ankommenden Lichtstrahles.", "/n   (", {line(185, 200)}},
    {"chapter 1 refraction", 10, 50, "2. Wird sin    = n  /n   (     ) , so wird sin    = 1 bzw.     = 90°. Es beginnt die Reflexion des ankommenden Lichtstrahles.", "wird sin", {glyph("Symbol", 10, 285, "b")}},
    {"chapter 1 refraction", 10, 50, "2. Wird sin    = n  /n   (     ) , so wird sin    = 1 bzw.     = 90°. Es beginnt die Reflexion des ankommenden Lichtstrahles.", "bzw.", {glyph("Symbol", 10, 355, "b")}},
    {"chapter 1 refraction", 10, 50, "3. Bei weiterer Vergrößerung des Einfallswinkels (     ) wird das gesamte Licht reflektiert.", "Einfallswinkels (", {line(340, 355)}},
    {"chapter 1 propagation", 10, 50, "1. Der Einfallswinkel    ist größer als der Grenzwinkel      :", "Einfallswinkel", {glyph("Symbol", 11, 170, "a")}},
    {"chapter 1 propagation", 10, 50, "1. Der Einfallswinkel    ist größer als der Grenzwinkel      :", "Grenzwinkel", {glyph("Symbol", 11, 362, "j"), glyph("Arial", 8, 373, "g")}},
    {"chapter 1 propagation", 10, 50, "2. Der Einfallswinkel    ist kleiner als der Grenzwinkel      :", "Einfallswinkel", {glyph("Symbol", 11, 170, "a")}},
    {"chapter 1 propagation", 10, 50, "2. Der Einfallswinkel    ist kleiner als der Grenzwinkel      :", "Grenzwinkel", {glyph("Symbol", 11, 364, "j"), glyph("Arial", 8, 375, "g")}},
    {"chapter 1 propagation", 10, 50, "    ====> Entstehung der                      ( die Fortpflanzung der Moden erfolgt teilweise innerhalb des Mantels, teilweise ", "Entstehung der", {glyph("Arial", 10, 205, "Mantelmoden")}},
    {"chapter 1 propagation", 10, 50, "Mediums:n  ( Luft: n  = 1 )", "Mediums:n", {glyph("Arial", 8, 116, "0")}},
    {"chapter 1 propagation", 10, 50, "Mediums:n  ( Luft: n  = 1 )", "Luft: n", {glyph("Arial", 8, 167, "0")}},
    {"chapter 1 propagation", 10, 655, "n  = 1.46", "n", {glyph("Arial", 8, 663, "M")}},
    {"chapter 1 propagation", 10, 655, "n  = 1.47", "n", {glyph("Arial", 8, 663, "K")}},
    {"chapter 1 propagation", 10, 50, "Akzeptanzwinkel:      =    /2", "Akzeptanzwinkel:", {glyph("Symbol", 11, 155, "j"), glyph("Arial", 8, 167, "A")}},
    {"chapter 1 propagation", 10, 50, "Akzeptanzwinkel:      =    /2", "Akzeptanzwinkel:      =", {glyph("Symbol", 10, 187, "Q")}},
    {"chapter 1 propagation", 10, 300, "A    = sin       =   n  ² - n  ²", "A", {glyph("Arial", 8, 313, "N")}},
    {"chapter 1 propagation", 10, 300, "A    = sin       =   n  ² - n  ²", "sin", {glyph("Symbol", 11, 358, "j"), glyph("Arial", 8, 368, "A")}},
    {"chapter 1 propagation", 10, 300, "A    = sin       =   n  ² - n  ²", "sin       =", {line(393, 400)}},
    {"chapter 1 propagation", 10, 300, "A    = sin       =   n  ² - n  ²", "=   n", {glyph("Arial", 8, 410, "K")}},
    {"chapter 1 propagation", 10, 300, "A    = sin       =   n  ² - n  ²", "- n", {glyph("Arial", 8, 441, "M")}},
    {"chapter 1 propagation", 10, 655, "A   = 0.1712", "A", {glyph("Arial", 8, 665, "N")}},
    {"chapter 2 pictures", 12, 50, "ist, hängt vom Verhältnis Kerndurchmesser-Wellenlänge ab. Da vorrangig im 3. Fenster (1.55    m) gear-", "(1.55", {glyph("Symbol", 13, 691, "m")}},
    {"chapter 2 pictures", 12, 50, "S 250/200:    d/           : 250   m,      d/        : 200   m,       A    : 0.37;", "250/200:    d/", {glyph("Arial", 10, 157, "Mantel")}},
    {"chapter 2 pictures", 12, 50, "S 250/200:    d/           : 250   m,      d/        : 200   m,       A    : 0.37;", "250", {glyph("Symbol", 13, 238, "m")}},
    {"chapter 2 pictures", 12, 50, "S 250/200:    d/           : 250   m,      d/        : 200   m,       A    : 0.37;", "     d/", {glyph("Arial", 10, 302, "Kern")}},
    {"chapter 2 pictures", 12, 50, "S 250/200:    d/           : 250   m,      d/        : 200   m,       A    : 0.37;", "200", {glyph("Symbol", 13, 371, "m")}},
    {"chapter 2 pictures", 12, 50, "S 250/200:    d/           : 250   m,      d/        : 200   m,       A    : 0.37;", "m,       A", {glyph("Arial", 10, 440, "N")}},
    {"chapter 2 pictures", 12, 50, "S 140/100:    d/           : 140   m,      d/        : 100   m,       A    : 0.26;", "140/100:    d/", {glyph("Arial", 10, 157, "Mantel")}},
    // This µ stands one pixel right of its twin in the line above, onto the "m" it precedes.
    {"chapter 2 pictures", 12, 50, "S 140/100:    d/           : 140   m,      d/        : 100   m,       A    : 0.26;", "140", {glyph("Symbol", 13, 239, "m")}, 2},
    {"chapter 2 pictures", 12, 50, "S 140/100:    d/           : 140   m,      d/        : 100   m,       A    : 0.26;", "     d/", {glyph("Arial", 10, 302, "Kern")}},
    {"chapter 2 pictures", 12, 50, "S 140/100:    d/           : 140   m,      d/        : 100   m,       A    : 0.26;", "100", {glyph("Symbol", 13, 371, "m")}},
    {"chapter 2 pictures", 12, 50, "S 140/100:    d/           : 140   m,      d/        : 100   m,       A    : 0.26;", "m,       A", {glyph("Arial", 10, 440, "N")}},
    {"chapter 2 pictures", 12, 50, "G 125/62.5:   d/           : 125   m,      d/        : 62.5   m,      A    : 0.2;", "125/62.5:   d/", {glyph("Arial", 10, 157, "Mantel")}},
    {"chapter 2 pictures", 12, 50, "G 125/62.5:   d/           : 125   m,      d/        : 62.5   m,      A    : 0.2;", "125", {glyph("Symbol", 13, 238, "m")}},
    {"chapter 2 pictures", 12, 50, "G 125/62.5:   d/           : 125   m,      d/        : 62.5   m,      A    : 0.2;", "    d/", {glyph("Arial", 10, 302, "Kern")}},
    {"chapter 2 pictures", 12, 50, "G 125/62.5:   d/           : 125   m,      d/        : 62.5   m,      A    : 0.2;", "62.5", {glyph("Symbol", 13, 374, "m")}},
    {"chapter 2 pictures", 12, 50, "G 125/62.5:   d/           : 125   m,      d/        : 62.5   m,      A    : 0.2;", "m,      A", {glyph("Arial", 10, 440, "N")}},
    {"chapter 2 pictures", 12, 50, "G 125/50   :   d/           : 125   m,      d/        :  50     m,       A    : 0.2;", ":   d/", {glyph("Arial", 10, 157, "Mantel")}},
    {"chapter 2 pictures", 12, 50, "G 125/50   :   d/           : 125   m,      d/        :  50     m,       A    : 0.2;", "125", {glyph("Symbol", 13, 238, "m")}},
    {"chapter 2 pictures", 12, 50, "G 125/50   :   d/           : 125   m,      d/        :  50     m,       A    : 0.2;", "    d/", {glyph("Arial", 10, 302, "Kern")}},
    {"chapter 2 pictures", 12, 50, "G 125/50   :   d/           : 125   m,      d/        :  50     m,       A    : 0.2;", " 50", {glyph("Symbol", 13, 374, "m")}},
    {"chapter 2 pictures", 12, 50, "G 125/50   :   d/           : 125   m,      d/        :  50     m,       A    : 0.2;", "m,       A", {glyph("Arial", 10, 440, "N")}},
    {"chapter 2 pictures", 12, 50, "E 125/10   :   d/           : 125   m,      d/        :  10     m,       n    : 1.488;", ":   d/", {glyph("Arial", 10, 157, "Mantel")}},
    {"chapter 2 pictures", 12, 50, "E 125/10   :   d/           : 125   m,      d/        :  10     m,       n    : 1.488;", "125", {glyph("Symbol", 13, 237, "m")}},
    {"chapter 2 pictures", 12, 50, "E 125/10   :   d/           : 125   m,      d/        :  10     m,       n    : 1.488;", "    d/", {glyph("Arial", 10, 302, "Kern")}},
    {"chapter 2 pictures", 12, 50, "E 125/10   :   d/           : 125   m,      d/        :  10     m,       n    : 1.488;", " 10", {glyph("Symbol", 13, 373, "m")}},
    {"chapter 2 pictures", 12, 50, "E 125/10   :   d/           : 125   m,      d/        :  10     m,       n    : 1.488;", "m,       n", {glyph("Arial", 10, 440, "k")}},
    {"chapter 2 pictures", 12, 50, "G 125/9     :   d/           : 125   m,      d/        :    9      m.", ":   d/", {glyph("Arial", 10, 157, "Mantel")}},
    {"chapter 2 pictures", 12, 50, "G 125/9     :   d/           : 125   m,      d/        :    9      m.", "125", {glyph("Symbol", 13, 237, "m")}},
    {"chapter 2 pictures", 12, 50, "G 125/9     :   d/           : 125   m,      d/        :    9      m.", "    d/", {glyph("Arial", 10, 302, "Kern")}},
    {"chapter 2 pictures", 12, 50, "G 125/9     :   d/           : 125   m,      d/        :    9      m.", ":    9", {glyph("Symbol", 13, 374, "m")}},
    {"chapter 3 step-index", 10, 50, "unterschieden. Dadurch werden die Energieanteile z.B. eines schmalen Impulses der Dauer T  am Empfangsort auf", "Dauer T", {glyph("Arial", 8, 590, "1")}},
    {"chapter 3 step-index", 10, 50, "die Dauer T  = t      - t      verbreitert. Diesen Vorgang nennt man Modendispersion.", "Dauer T", {glyph("Arial", 8, 115, "2")}},
    {"chapter 3 step-index", 10, 50, "die Dauer T  = t      - t      verbreitert. Diesen Vorgang nennt man Modendispersion.", "= t", {glyph("Arial", 8, 141, "max")}},
    {"chapter 3 step-index", 10, 50, "die Dauer T  = t      - t      verbreitert. Diesen Vorgang nennt man Modendispersion.", "- t", {glyph("Arial", 8, 177, "min")}},
    {"chapter 3 monomode", 10, 50, "Z.B. beträgt er für die Wellenlänge 850 nm: ca. 6   m und für 1550 nm: 10   m. Dadurch wird gewährleistet, dass sich", "ca. 6", {glyph("Symbol", 11, 333, "m")}},
    {"chapter 3 monomode", 10, 50, "Z.B. beträgt er für die Wellenlänge 850 nm: ca. 6   m und für 1550 nm: 10   m. Dadurch wird gewährleistet, dass sich", "10", {glyph("Symbol", 11, 475, "m")}},
    {"chapter 5 axial offset", 11, 30, "bzw. verschlissene Stecker oder Hülsen sein (bei Versatz um den Kerndurchmesser gilt:   d/d    = 1 ; a         )", "gilt:", {glyph("Symbol", 11, 605, "D")}},
    {"chapter 5 axial offset", 11, 30, "bzw. verschlissene Stecker oder Hülsen sein (bei Versatz um den Kerndurchmesser gilt:   d/d    = 1 ; a         )", "d/d", {glyph("Arial", 11, 640, "k")}},
    {"chapter 5 axial offset", 11, 30, "bzw. verschlissene Stecker oder Hülsen sein (bei Versatz um den Kerndurchmesser gilt:   d/d    = 1 ; a         )", "; a", {line(697, 729)}},
    {"chapter 5 axial offset", 11, 30, "Verhältnis   d/d   = 0 ... 0.5", "Verhältnis", {glyph("Symbol", 11, 97, "D")}},
    {"chapter 5 axial offset", 11, 30, "Verhältnis   d/d   = 0 ... 0.5", "d/d", {glyph("Arial", 11, 127, "k")}},
    {"chapter 5 axial offset", 11, 460, "a     = -10lg(1 -        )", "a", {glyph("Arial", 10, 472, "dB")}},
    {"chapter 5 axial offset", 11, 460, "a     = -10lg(1 -        )", "-10lg(1 -", {glyph("Symbol", 11, 560, "D"), glyph("Arial", 11, 570, "d"), glyph("Arial", 11, 560, "d"), glyph("Arial", 10, 570, "k"), line(560, 580)}},
    {"chapter 5 fibre gap", 11, 300, " Für den Faserabstand gilt : a             erst bei    z/d              !", ": a", {line(495, 536)}},
    {"chapter 5 fibre gap", 11, 300, " Für den Faserabstand gilt : a             erst bei    z/d              !", "bei", {glyph("Symbol", 11, 596, "D")}},
    {"chapter 5 fibre gap", 11, 300, " Für den Faserabstand gilt : a             erst bei    z/d              !", "z/d", {glyph("Arial", 11, 627, "k"), line(640, 681)}},
    {"chapter 5 fibre gap", 11, 30, "Verhältnis    z/d   = 0 ... 1", "Verhältnis", {glyph("Symbol", 11, 100, "D")}},
    {"chapter 5 fibre gap", 11, 30, "Verhältnis    z/d   = 0 ... 1", "z/d", {glyph("Arial", 11, 131, "k")}},
    {"chapter 5 fibre gap", 11, 455, "a     = -10lg(1 -        tan      )", "a", {glyph("Arial", 10, 468, "dB")}},
    {"chapter 5 fibre gap", 11, 455, "a     = -10lg(1 -        tan      )", "-10lg(1 -", {glyph("Symbol", 11, 560, "D"), glyph("Arial", 11, 570, "z"), glyph("Arial", 11, 558, "2d"), glyph("Arial", 8, 575, "K"), line(558, 580)}},
    {"chapter 5 fibre gap", 11, 455, "a     = -10lg(1 -        tan      )", "tan", {glyph("Symbol", 11, 608, "j"), glyph("Arial", 8, 618, "A")}},
    {"chapter 5 fibre gap", 10, 475, "A   =", "A", {glyph("Arial", 8, 485, "N")}},
    {"chapter 5 tilt comparison", 11, 30, "bei        = 30°: ", "bei", {glyph("Symbol", 11, 55, "j"), glyph("Arial", 8, 67, "K")}},
    {"chapter 5 tilt comparison", 11, 100, "a      ~ 10 dB", "a", {glyph("Arial", 8, 110, "Einf")}},
    {"chapter 6 numerical aperture", 11, 50, "   Der Intensitätsverlauf der optischen Strahlung wird normiert aufgezeichnet (Bezugswert: P       ~ P    )", "(Bezugswert: P", {glyph("Arial", 10, 645, "max")}},
    {"chapter 6 numerical aperture", 11, 50, "   Der Intensitätsverlauf der optischen Strahlung wird normiert aufgezeichnet (Bezugswert: P       ~ P    )", "~ P", {glyph("Arial", 10, 700, "0°")}},
    {"chapter 6 numerical aperture", 11, 50, "   daraus der Öffnungswinkel    bestimmt. Als Grenzwerte für    werden in der Regel die Schnittpunkte der an", "Öffnungswinkel", {glyph("Symbol", 11, 240, "Q")}},
    {"chapter 6 numerical aperture", 11, 50, "   daraus der Öffnungswinkel    bestimmt. Als Grenzwerte für    werden in der Regel die Schnittpunkte der an", "für", {glyph("Symbol", 11, 445, "Q")}},
    {"chapter 6 numerical aperture", 11, 50, "Zur Näherung können auch die 10%-Punkte ( P = P       /10 ) herangezogen werden.", "= P", {glyph("Arial", 10, 380, "max")}},
    {"chapter 6 numerical aperture", 11, 455, "A    = sin(    )", "A", {glyph("Arial", 10, 469, "N")}},
    {"chapter 6 numerical aperture", 11, 455, "A    = sin(    )", "sin(", {glyph("Symbol", 10, 520, "Q"), glyph("Symbol", 10, 521, "2"), line(518, 530)}},
    {"chapter 6 attenuation", 11, 340, "a     = 10*lg(     )", "a", {glyph("Arial", 8, 350, "dBr")}},
    {"chapter 6 attenuation", 11, 340, "a     = 10*lg(     )", "10*lg(", {glyph("Arial", 11, 420, "P"), glyph("Arial", 8, 430, "1"), line(418, 438)}},
    // The second page reuses the fraction bar of the first, whose text has "= " where this
    // one has "=(": the bar starts two pixels inside the opening parenthesis.
    {"chapter 6 attenuation", 11, 340, "a     =(10*lg(      ))/2", "a", {glyph("Arial", 8, 350, "dBr")}},
    {"chapter 6 attenuation", 11, 340, "a     =(10*lg(      ))/2", "=(10*lg(", {glyph("Arial", 11, 420, "P"), glyph("Arial", 8, 430, "1"), line(418, 438)}, 2},
    {"chapter 6 attenuation", 11, 30, "Zur Bestimmung der kilometrischen Dämpfung     eines Lichtwellenleiters werden das Abschneideverfahren", "Dämpfung", {glyph("Symbol", 11, 340, "a")}},
    {"chapter 6 attenuation", 11, 343, "*L' = a      = 10*lg(     )", "= a", {glyph("Arial", 8, 386, "dBr")}},
    {"chapter 6 attenuation", 11, 343, "*L' = a      = 10*lg(     )", "10*lg(", {glyph("Arial", 11, 465, "P'"), glyph("Arial", 8, 475, "2"), line(460, 480)}},
};
// clang-format on

// An Arial text at x that must end inside the 792-pixel surface.
struct LongLine {
    // Tells where the line belongs and repeats for the lines of one screen. The rows are not in
    // reading order: the line ending in "Poly-" is continued by "merfasern (POF)" four rows later.
    // Do not join neighbouring rows to rebuild a paragraph.
    const char* screen;
    // Either 11 or 12 in these rows. The size scales the advance of every letter, so over a
    // hundred characters even one point more can carry a line past the edge that it just met
    // before.
    int points;
    // Takes its share of the surface before the text begins. A line at 50 has 792 - 50 = 742
    // pixels left, and one at 30 has 762. The 12-point rows start at 50 and the 11-point rows at
    // 30, so a limit on width alone would have to differ between them.
    int x;
    // One drawn line, already broken by hand, so nothing wraps it if it grows too long. Leading
    // blanks, as in "   Gebräuchliche", are part of its width. The text with "(1.55    m)" also
    // stands in kBlankRuns, where its gap is described, so a change of wording has to be made in
    // both tables.
    const char* text;
};

// clang-format off
inline const std::vector<LongLine> kLongLines{
    {"chapter 2 pictures", 12, 50, "bei 820 nm Wellenlänge angewandt. Im Fernverkehr werden sie allerdings selten verwendet, da sie sowohl"},
    {"chapter 2 pictures", 12, 50, "Stufenindex-LWL waren ursprünglich der Prototyp der Glasfasern und wurden hauptsächlich im 1. Fenster,"},
    {"chapter 2 pictures", 12, 50, "eine relativ hohe Dämpfung als auch eine große Modendispersion aufweisen. Im Nahbereich und als Poly-"},
    {"chapter 2 pictures", 12, 50, "Monomode-LWL sind in der Regel als Stufenindexfaser ausgeführt. Ob nur ein Modus ausbreitungsfähig"},
    {"chapter 2 pictures", 12, 50, "ist, hängt vom Verhältnis Kerndurchmesser-Wellenlänge ab. Da vorrangig im 3. Fenster (1.55    m) gear-"},
    {"chapter 2 pictures", 12, 50, "netzbereich verwendet. Die Kernbrechzahl nimmt nach außen meistens nach einer quadratischen Funk-"},
    {"chapter 2 pictures", 12, 50, "merfasern (POF) sind sie allerdings häufig anzutreffen."},
    {"chapter 2 pictures", 12, 50, "Gradientenindex-LWL werden vorrangig für kurze Strecken, z.B. in lokalen Netzen (LAN) bzw. im Orts-"},
    {"chapter 2 pictures", 12, 50, "tion ab. Durch geschickte Wahl dieser Funktion können besonders dispersionsarme LWL hergestellt"},
    {"chapter 2 pictures", 12, 50, "beitet wird, ist auch die Dämpfung sehr gering. Deshalb werden Monomode-LWL vorrangig für Weit-"},
    {"chapter 2 pictures", 12, 50, "verbindungen verwendet (Repeaterabstände bis ca. 200 km sind möglich)."},
    {"chapter 6 attenuation", 11, 30, "Aus dem Verhältnis von Eingangs- und Ausgangssignal kann auch hier die Gesamtdämpfung der Übertragungs-"},
    {"chapter 6 attenuation", 11, 30, "Aus dem Verhältnis von Eingangs- und Ausgangssignal kann schnell die Gesamtdämpfung der Übertragungsstrecke"},
    {"chapter 4 connectors", 12, 50, "   Gebräuchliche Ferulendurchmesser sind 2.5mm (z.B. DIN-, ST-Stecker) und 3.19 mm (F-SMA-Stecker)."},
    {"chapter 5 axial offset", 11, 30, "können ungenaue Justage bei der Anfertigung von Steckverbindern oder Spleißverbindungen aber auch abgenutzte"},
    {"chapter 6 reflectometry", 11, 30, "Neben dem optischen Sender (Impulslaser) und Empfänger (Avalanche-Fotodiode) bestehen sie aus dem integrier-"},
    {"chapter 6 fault location", 11, 30, "kann aus der Zeitdauer vom Aussenden des Impulses bis zum Eintreffen des Echos die Entfernung bis zur Inhomo-"},
    {"chapter 6 reflectometry", 11, 30, "angesprochen und Entfernungen und Dämpfungen gemessen werden. Da die empfangene Leistung äußerst gering "},
    {"chapter 6 fault location", 11, 30, "Die Taktfrequenz des Lasers bestimmt die maximal mögliche Messentfernung, d.h. die Zeit zwischen den Impulsen"},
    {"chapter 4 connectors", 12, 50, "   und einer Schraubenfeder ausgeführt sind, um die Dämpfungsverluste so gering wie möglich zu halten."},
    {"chapter 4 connectors", 12, 50, "   eingeklebtem LWL und darum angeordneten Befestigungselementen, q.B. Schraubverschluss (F-SMA-"},
    {"chapter 6 fault location", 11, 30, "an Inhomogenitäten wie z.B. nichtangepassten Koppelstellen, Faserbrüchen usw. erfolgen. Dabei wird ein Lichtim-"},
    {"chapter 6 fault location", 11, 30, "Oszillografen dargestellt. Unter Berücksichtigung der in der Glasfaser auftretenden Fortpflanzungsgeschwindigkeit"},
    {"chapter 5 tilt", 11, 30, "In diesem Falle wird die Zusatzdämpfung an der Koppelstelle durch die Verschiebung der Aufnahmefläche gegen-"},
    {"chapter 6 reflectometry", 11, 30, "zu erzielen. Impulsbreite und Impulsfolgefrequenz können je nach Messaufgabe gewählt werden. Die Impulsbreite"},
    {"chapter 5 fibre gap", 11, 30, "das Verhältnis Kernoberfläche zu Strahlenkegel und zum anderen auf die Reflexion an den Glas-Luft-Übergängen"},
    {"chapter 6 reflectometry", 11, 30, "ist, werden viele aufeinanderfolgende Messreihen gemittelt. Dadurch ist es möglich, sehr genaue Messergebnisse"},
    {"chapter 6 fault location", 11, 30, "Wie in den Kupferleitungen kann auch in der LWL-Technik die Fehlerortung mit Hilfe der Reflexion der Lichtwellen"},
    {"chapter 6 reflectometry", 11, 30, "Damit ist es möglich, nicht nur Orte von Steckverbindern bzw. Brüchen sondern auch den gesamten Dämpfungs-,"},
    {"chapter 6 reflectometry", 11, 30, "Die Ordinate ist zumeist in dB geeicht. Mittels beweglicher Cursorlinien können die Ereignisse auf dem Bildschirm"},
    {"chapter 6 fault location", 11, 30, "puls in die Faser eingekoppelt und die von solchen Inhomogenitäten als "},
    {"chapter 5 axial offset", 11, 30, "Er entsteht, wenn die Achsen der zu koppelnden LWL zueinander verschoben bzw. versetzt sind. Ursachen dafür"},
    {"chapter 4 gluing", 12, 50, "Nun können die LWL mit einem Spezialkleber, dessen Brechzahl derjenigen des LWL-Kerns entspricht,"},
    {"chapter 4 welding", 12, 50, "Dann werden mittels eines Trenngerätes rechtwinklige Brüche der LWL-Enden hergestellt. Auch hier ist"},
    {"chapter 5 fibre gap", 11, 30, "Eine weitere Ursache für eine erhöhte Einfügedämpfung an Koppelstellen von LWL ist der Abstand zwischen den"},
    {"chapter 4 connectors", 12, 50, "   Für stark beanspruchte bzw. besonders dämpfungsarme Kopplungen gibt es spezielle Steckerformen"},
    {"chapter 4 connectors", 12, 50, "   Stecker) oder Bajonettverschluß (ST-Stecker), die oftmals mit einer Positioniereinrichtung (z.B. Nase)"},
};
// clang-format on

// An Arial text at x that must end by `nextX`, where the next text or figure on its line
// begins.
struct TextBeforeText {
    // Needed to tell equal texts apart: "Die Einfügedämpfung kann in guter Näherung nach der
    // Formel:" occurs for the axial offset with the limit 460 and for the fibre gap with 455.
    // Those are the x positions at which kBlankRuns has the formulas of the two screens begin.
    const char* screen;
    // Size of the text at x, not of whatever follows at nextX. The rows use 8, 10 and 11. The
    // small labels have the least room: "kann zu" at 8 points has 40 pixels, from 510 to 550.
    int points;
    // Start of this text, and often the limit of the one before it. In chapter 6 "Bei der" runs
    // from 30 to 80, "Durchgangsmessung " from 80 to 225 and the next part from 225 to 518. Moving
    // one part therefore means changing x in its own row and nextX in the row of its predecessor.
    int x;
    // A piece of a sentence that is drawn in several calls, or a text with a figure or formula
    // beside it. Some pieces end in a blank that belongs to the string, as "Durchgangsmessung "
    // does, so trimming it would change the advance that is measured.
    const char* text;
    // Absolute position, not a width: the text fits if x plus its advance is no more than nextX.
    // "Diesen Winkel nennt man auch den" at 65 with 275 may be 210 pixels wide, and "Grenzwinkel",
    // which takes over at 275 and must end by 350, has 75.
    int nextX;
};

// clang-format off
inline const std::vector<TextBeforeText> kTextsBeforeTexts{
    {"chapter 1 refraction", 10, 65, "Hierbei ist der Reflexionswinkel gleich dem Einfallswinkel - es besteht", 470},
    {"chapter 1 refraction", 10, 65, "Diesen Winkel nennt man auch den", 275},
    {"chapter 1 refraction", 10, 275, "Grenzwinkel", 350},
    {"chapter 1 propagation", 10, 50, "1. Der Einfallswinkel    ist größer als der Grenzwinkel      :", 390},
    {"chapter 1 propagation", 10, 50, "2. Der Einfallswinkel    ist kleiner als der Grenzwinkel      :", 390},
    {"chapter 1 propagation", 10, 50, "Öffnungswinkel:", 145},
    {"chapter 5 axial offset", 11, 30, "Die Einfügedämpfung kann in guter Näherung nach der Formel:", 460},
    {"chapter 5 fibre gap", 11, 30, "Die Einfügedämpfung kann in guter Näherung nach der Formel:", 455},
    {"chapter 5 fibre gap", 11, 455, "a     = -10lg(1 -        tan      )", 640},
    {"chapter 5 fibre gap", 11, 30, "und vom Öffnungswinkel", 200},
    {"chapter 5 tilt", 11, 30, "Wenn die Achsen der LWL bei der Verbindung einen Winkel zueinander bilden, so spricht man von", 680},
    {"chapter 5 tilt", 11, 150, "Fehlwinkel.", 230},
    {"chapter 5 tilt comparison", 11, 30, "Verkippung", 110},
    {"chapter 5 tilt comparison", 11, 110, "oder vom", 175},
    {"chapter 5 tilt comparison", 11, 30, "Das Bild zeigt die Verkippung und ihren Einfluß auf die Einfügedämpfung unterschiedlicher LWL", 650},
    {"chapter 6 numerical aperture", 11, 50, "   Der Intensitätsverlauf der optischen Strahlung wird normiert aufgezeichnet (Bezugswert: P       ~ P    )", 730},
    {"chapter 6 numerical aperture", 11, 50, "Nun kann man die numerische Apertur nach der Beziehung", 445},
    {"chapter 6 reflectometry", 8, 510, "kann zu", 550},
    {"chapter 6 reflectometry", 8, 550, "\"Geistern\"", 605},
    {"chapter 6 reflectometry", 8, 510, "Kerndurchmesser u.a. können einen", 690},
    {"chapter 6 attenuation", 11, 30, "Bei der", 80},
    {"chapter 6 attenuation", 11, 80, "Durchgangsmessung ", 225},
    {"chapter 6 attenuation", 11, 225, "wird an einer Stelle des Übertragungsweges", 518},
    {"chapter 6 attenuation", 11, 518, "ein definiertes optisches Signal", 730},
    {"chapter 6 attenuation", 11, 30, "eingespeist", 110},
    {"chapter 6 attenuation", 11, 110, "und dieses mit der am Ausgang vorhandenen Lichtleistung", 500},
};
// clang-format on

// A page label in Arial: caption, character height, bold, size and word wrap.
struct PageLabel {
    // Unique in the table and the key that WrittenBreak::label refers to. The chapter has to be
    // part of it, because label numbers start again in each chapter: "Label1" alone would fit six
    // rows. Renaming a label here without its entries in kWrittenBreaks cuts the link between
    // them.
    const char* name;
    // Hyphen and blank do not always mean a written line break. "Druck- und Zugbelastung" and
    // "Leistungs- bzw. Pegel- und" are ordinary spelling, and some captions begin with "- " as a
    // list mark. Where the pair is a break, as in "we- sentlichen", wrapping at any other place
    // would leave the hyphen and the gap in the middle of a line.
    const char* caption;
    // Pixels, unlike the points of the other tables, so the value must not go unchanged into code
    // that expects a point size. At 96 dpi, for example, 16 pixels are 12 points, and reading 16
    // as points would make the text a third larger.
    int pixelHeight;
    // Bold Arial is wider than regular Arial at the same height, so this flag affects where a
    // caption wraps and whether it fits. Measuring a bold label with the regular face would place
    // the breaks too late. In this table the 16-pixel labels are bold, and those of 19 and 21
    // pixels are not.
    bool bold;
    // Width of the label itself in pixels, not a right edge, as no x is stored. With word wrap it
    // is the length at which a line has to break, so widening it can pull the next word up behind
    // a written hyphen. Without word wrap the whole caption has to fit into it as one line.
    int width;
    // Limits how many lines can show. The caption of "chapter 5 Label2" has two written breaks and
    // so needs three lines within its 66 pixels. "chapter 1 Label13" has 25 pixels for 21-pixel
    // characters, room for a single line, so its caption must not wrap although wrapping is on.
    int height;
    // When false, the caption stays on one line whatever its length, so width is the only limit to
    // compare it with. When true, lines break at blanks, and both width and height matter. All
    // labels named in kWrittenBreaks have it set, since a hyphen-blank pair can end a line only
    // where wrapping takes place.
    bool wordWrap;
};

// clang-format off
inline const std::vector<PageLabel> kPageLabels{
    {"chapter 1 Label13", "1. Grundlagen der Wirkungsweise der Lichtwellenleiter", 21, false, 700, 25, true},
    {"chapter 1 Label1", "Die physikalische Grundlage der Nachrichtenübertragung über Lichtwellenleiter sind", 19, false, 720, 25, false},
    {"chapter 1 Label2", "die Gesetze der Brechung und der Reflexion des Lichts an den Grenzen von Medien", 19, false, 720, 25, false},
    {"chapter 1 Label3", "mit unterschiedlicher Brechzahl (Dichte). Während Luft (eigentlich Vakuum) die Brech-", 19, false, 720, 25, false},
    {"chapter 1 Label4", "zahl von 1 besitzt, liegen die Brechzahlen von Glas zwischen 1,4 und 1,5.", 19, false, 720, 25, false},
    {"chapter 1 Label5", "Im Folgenden werden die Mechanismen der Brechung und der Reflexion sowie die", 19, false, 720, 25, false},
    {"chapter 1 Label6", "entsprechenden physikalischen Gesetze kurz erläutert.", 19, false, 720, 25, false},
    {"chapter 1 Label7", "Im Weiteren wird das Prinzip der Ausbreitung der Lichtwellen am Beispiel der Stufen-", 19, false, 720, 25, true},
    {"chapter 1 Label8", "indexfaser vorgestellt und die Begriffe Akzeptanzwinkel und Numerische Apertur abgeleitet.", 19, false, 720, 45, true},
    {"chapter 1 Label9", "Die Ausbreitungsvorgänge in den LWL können auf verschiedene Weise betrachtet werden, die am Ende zu ähnlichen Aussagen führen:", 16, true, 700, 45, true},
    {"chapter 1 Label11", "- strahlenoptische Betrachtung,", 16, true, 300, 25, true},
    {"chapter 1 Label10", "- wellenoptische Betrachtung.", 16, true, 300, 25, true},
    {"chapter 1 Label12", "Den folgenden Beispielen wurde die strahlenoptische Betrachtung zugrundegelegt !", 16, true, 700, 20, true},
    {"chapter 2 Label1", "2. Aufbau der Lichtwellenleiter", 21, false, 673, 25, false},
    {"chapter 2 Label2", "In diesem Abschnitt werden die verschiedenen Typen der Lichtwellenleiter und die we- sentlichen Unterschiede ihres Aufbaus vorgestellt.", 16, true, 670, 40, true},
    {"chapter 2 Label4", "Ein Lichtwellenleiter setzt sich aus dem Kern und dem Mantel zusammen.  Beide beste- hen aus Glas mit unterschiedlicher Brechzahl, die schon bei der Herstellung untrennbar miteinander verbunden werden. ", 16, true, 670, 58, true},
    {"chapter 2 Label5", "Dazu wird im Brennofen ein zylindrischer Glasblock mit mehreren Zentimetern Durch- messer erzeugt, der bereits das Brechzahlprofil des zukünftigen Lichtwellenleiters be- sitzt. Aus diesem wird dann in einem Lichtbogen der LWL gezogen.", 16, true, 670, 58, true},
    {"chapter 2 Label6", "Außen wird der LWL mit einer meistens durchsichtigen Plasthülle, dem sogenannten Primärcoating überzogen. Darüber befinden sich dann Schichten zum Schutz gegen Druck- und Zugbelastung.", 16, true, 670, 58, true},
    {"chapter 2 Label3", "Hier werden noch keine Ausführungen über die Wirkmechanismen gemacht. Sehen sie sich dazu bitte die anderen Abschnitte an.", 16, true, 670, 50, true},
    {"chapter 3 Label1", "3. Ausbreitung der Lichtwellen in den Fasern", 21, false, 433, 25, false},
    {"chapter 3 Label2", "Aufgrund des unterschiedlichen Aufbaus der verschiedenen LWL-Arten finden die Licht- wellen auch unterschiedliche Ausbreitungsbedingungen vor. Im Folgenden können sie ", 16, true, 700, 41, true},
    {"chapter 3 Label3", "sich über einige wesentliche Mechanismen der Ausbreitung der Lichtwellen in den unter- schiedlichen Fasern informieren.", 16, true, 700, 41, true},
    {"chapter 3 Label4", "Auch in den hier folgenden Beispielen wurde wieder die strahlenoptische Betrachtungs- weise gewählt !", 16, true, 700, 41, true},
    {"chapter 3 Label5", "Bitte beachten sie, dass hier keine alles umfassende Beschreibung möglich ist. Für weitergehende Informationen nutzen sie bitte die dazu vorhandene Literatur.", 16, true, 700, 41, true},
    {"chapter 4 Label1", "4. Verbinden von Lichtwellenleitern", 21, false, 350, 25, true},
    {"chapter 4 Label2", "Die Lichtwellenleiter können lösbar oder nichtlösbar miteinander verbunden werden.", 19, false, 720, 25, true},
    {"chapter 4 Label3", "Nichtlösbare Verbindungen sind: ", 19, false, 720, 25, true},
    {"chapter 4 Label4", "- Kleben mittels eines Spezialklebstoffes mit gleicher Brechzahl wie der LWL-Kern,", 19, false, 720, 25, true},
    {"chapter 4 Label5", "- Schweißen, d.h. Herstellen einer stoffschlüssigen Verbindung der Fasern;", 19, false, 720, 25, true},
    {"chapter 4 Label6", "Lösbare Verbindungen sind:", 19, false, 720, 25, true},
    {"chapter 4 Label7", "- Steckverbinder mit leider sehr vielen unterschiedlichen Steckertypen,", 19, false, 720, 25, true},
    {"chapter 4 Label8", "- sogenannte Fingerspleiße für kurzzeitige Verbindungen unter Laborbedingungen.", 19, false, 720, 25, true},
    {"chapter 4 Label9", "In diesem Abschnitt werden ihnen die unterschiedlichen Möglichkeiten der LWL-Ver- bindungen vorgestellt.", 19, false, 720, 45, true},
    {"chapter 5 Label1", "5. Zusatzdämpfung an LWL-Koppelstellen", 21, false, 433, 25, false},
    {"chapter 5 Label2", "An den Koppelstellen der Lichtwellenleiter entstehen mehr oder weniger große Ver- luste der übertragenen Lichtleistung. Neben der durch die Art und Weise der Koppel- stelle bedingten Dämpfung kann durch Fehler und Ungenauigkeiten eine zusätzliche", 19, false, 720, 66, true},
    {"chapter 5 Label3", "Dämpfung auftreten, die die Übertragungseigenschaften der Strecke z.T. bedeutend verschlechtert (sogenannte \"extrinsische\" bzw. \"intrinsische\" Verluste). ", 19, false, 720, 45, true},
    {"chapter 5 Label4", "Die Fehler an Koppelstellen, die zu extrinsischen Verlusten mit einer oft sehr hohen Zusatzdämpfung führen können, sind z.B.:", 19, false, 720, 45, true},
    {"chapter 5 Label5", "- axialer Versatz der Lichtwellenleiter;", 19, false, 550, 23, true},
    {"chapter 5 Label6", "- zu großer Abstand zwischen den LWL-Enden (Faserabstand);", 19, false, 550, 23, true},
    {"chapter 5 Label7", "- Verkippung, d.h.Winkel zwischen den Achsen der beiden LWL;", 19, false, 550, 23, true},
    {"chapter 5 Label8", "- Fehlwinkel zwischen den Stirnflächen der beiden LWL;", 19, false, 550, 23, true},
    {"chapter 5 Label10", "- verschmutzte bzw. beschädigte Stirnflächen der Steckverbinder.", 19, false, 550, 23, true},
    {"chapter 5 Label9", "- unterschiedliche Kerndurchmesser bzw. LWL-Typen;", 19, false, 550, 23, true},
    {"chapter 5 Label13", "- Fresnelreflexion bzw. -streuung an den Stirnflächen der Fasern.", 19, false, 550, 23, true},
    {"chapter 5 Label12", "Die Fehler an Koppelstellen, die zu intrinsischen Verlusten führen können, sind z.B.:", 19, false, 720, 23, true},
    {"chapter 5 Label11", "Im Folgenden sollen einige dieser Ursachen vorgestellt und ihre Einflüsse untersucht werden, ohne dass dabei Vollständigkeit erreicht wird (ausschl. extrinsische Verluste).", 19, false, 720, 45, true},
    {"chapter 6 Label1", "6. Messverfahren an Lichtwellenleitern", 21, false, 400, 25, false},
    {"chapter 6 Label2", "An Lichtwellenleitern können vielfältige Messverfahren zur Anwendung kommen, deren Spektrum von der einfachen Dämpfungsmessung bis zu komplizierten spek- tralen Untersuchungen reicht.", 19, false, 720, 66, true},
    {"chapter 6 Label3", "Messverfahren an Lichtwellenleitern sind z.B.:", 19, false, 400, 25, true},
    {"chapter 6 Label4", "- Leistungs- bzw. Pegel- und Dämpfungsmessung,", 19, false, 550, 25, true},
    {"chapter 6 Label5", "- Messen der numerischen Apertur,", 19, false, 550, 25, true},
    {"chapter 6 Label6", "- Fehlerortung bzw. Reflektometrie,", 19, false, 550, 25, true},
    {"chapter 6 Label7", "- Bandbreiten- bzw. Wellenlängenmessung,", 19, false, 550, 25, true},
    {"chapter 6 Label8", "- Messen des Brechzahlprofils von Gradientenfasern u.a..", 19, false, 550, 25, true},
    {"chapter 6 Label9", "Hier werden ihnen einige dieser Messungen vorgestellt. Weitere Ausführungen zu den einzelnen Messverfahren finden sie in der einschlägigen Literatur.", 19, false, 710, 66, true},
};
// clang-format on

// A hyphen-blank pair written into a label's caption where a line must end.
struct WrittenBreak {
    // Has to match a PageLabel::name character for character. Compare the contents, because == on
    // two const char* compares addresses, and equal literals need not share one. A label appears
    // once for each of its breaks, so "chapter 2 Label5" and "chapter 5 Label2" occur twice.
    const char* label;
    // The last word of a line up to and including its hyphen, without the blank that follows. It
    // reaches back to the blank before it, which is why the entry is "LWL-Ver-" and not "Ver-".
    // For "Beide beste- hen aus Glas" the line must end in "beste-" and the next one begin with
    // "hen".
    const char* lineEnd;
};

// Listed by hand, because a search for "- " in the captions would also find ordinary hyphens such
// as the one in "Pegel- und". Captions that end in a hyphen, like "chapter 1 Label3" with
// "Brech-", are absent: their word goes on in the next label, so no wrap is involved. Entries of
// one label follow the order of its lines, "Durch-" before "be-". A caption that gains, loses or
// moves a break needs its entry changed here too. Being inline, the table is one object shared by
// the source files that include this header.
inline const std::vector<WrittenBreak> kWrittenBreaks{
    {"chapter 2 Label2", "we-"},           {"chapter 2 Label4", "beste-"},
    {"chapter 2 Label5", "Durch-"},        {"chapter 2 Label5", "be-"},
    {"chapter 3 Label2", "Licht-"},        {"chapter 3 Label3", "unter-"},
    {"chapter 3 Label4", "Betrachtungs-"}, {"chapter 4 Label9", "LWL-Ver-"},
    {"chapter 5 Label2", "Ver-"},          {"chapter 5 Label2", "Koppel-"},
    {"chapter 6 Label2", "spek-"},
};

} // namespace textcases
