// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GlyphPicture.h"
#include "core/DrawTest.h"
#include "draw/GlyphText.h"
#include "draw/Rounding.h"
#include "draw/Surface.h"
#include "draw/SymbolLetters.h"

#include <string>

using namespace kord;
using draw::Surface;
using drawtest::glyphPicture;
using kordtest::Rect;

namespace {

using kordtest::PrintTo;

// The bounding box of the pixels that differ from `background` in the rectangle given.
Rect inkBox(const Surface& s, Colour background, const Rect& area) {
    // The box stays empty while no pixel differs, so callers can ask empty() whether there was any
    // ink.
    Rect box;
    // right() and bottom() are taken as the last column and row inside the area, hence the <= in
    // both loops.
    for (int y = area.top; y <= area.bottom(); ++y) {
        for (int x = area.left; x <= area.right(); ++x) {
            if (s.pixel(x, y) != background) {
                box = box.united({x, y, 1, 1});
            }
        }
    }
    return box;
}

// Later tests rely on this state without setting it: the chained lines expect a black pen 1 wide,
// and the checks for untouched pixels expect white.
TEST(Surface, NewSurfaceIsWhiteWithInitialState) {
    Surface s(792, 573);
    EXPECT_EQ(s.pixel(0, 0), clWhite);
    EXPECT_EQ(s.pixel(791, 572), clWhite);
    EXPECT_EQ(s.pen().colour, clBlack);
    EXPECT_EQ(s.pen().style, psSolid);
    EXPECT_EQ(s.pen().width, 1);
    EXPECT_EQ(s.brush().colour, clWhite);
    EXPECT_EQ(s.brush().style, bsSolid);
    EXPECT_EQ(s.fontSize(), 8);
    EXPECT_EQ(s.penPos(), (draw::Point{0, 0}));
}

// The right and bottom edges of FillRect are exclusive. The first fill ends with row 364 and the
// second starts with row 365, so the two can share the coordinate 365 without a white row or a row
// painted twice.
TEST(Surface, AdjacentFillsMeetWithoutGapOrOverlap) {
    Surface s(792, 573);
    s.setBrushColour(clAqua);
    s.FillRect(15, 165, 780, 365);
    s.setBrushColour(clSilver);
    s.FillRect(15, 365, 780, 515);
    EXPECT_EQ(s.pixel(400, 364), clAqua);
    EXPECT_EQ(s.pixel(400, 365), clSilver);
    EXPECT_EQ(s.pixel(779, 514), clSilver);
    EXPECT_EQ(s.pixel(780, 514), clWhite);
    EXPECT_EQ(s.pixel(400, 515), clWhite);
    EXPECT_EQ(s.pixel(14, 200), clWhite);
}

// Pixel (20, 10) belongs to the second line. The first one moves the pen position there but does
// not paint it, so a chain of lines paints its joints once; the change to red makes the owner of
// the joint visible.
TEST(Surface, ChainedLinesJoinWithoutGapOrDoublePixel) {
    Surface s(64, 20);
    s.Linie(10, 10, 20, 10);
    for (int x = 10; x < 20; ++x) {
        EXPECT_EQ(s.pixel(x, 10), clBlack) << "x = " << x;
    }
    EXPECT_EQ(s.pixel(20, 10), clWhite); // the end pixel is left out
    EXPECT_EQ(s.penPos(), (draw::Point{20, 10}));
    s.setPenColour(clRed);
    s.Linie(20, 10, 30, 10);
    EXPECT_EQ(s.pixel(19, 10), clBlack);
    EXPECT_EQ(s.pixel(20, 10), clRed);
    EXPECT_EQ(s.pixel(29, 10), clRed);
    EXPECT_EQ(s.pixel(30, 10), clWhite);
}

TEST(Surface, DottedGapsTakeTheSolidBrushColour) {
    Surface s(64, 10);
    s.setBrushColour(clAqua);
    s.setPenStyle(psDot);
    s.Linie(0, 5, 60, 5); // over white: the gaps still come out aqua
    int black = 0, aqua = 0;
    for (int x = 0; x < 60; ++x) {
        black += s.pixel(x, 5) == clBlack;
        aqua += s.pixel(x, 5) == clAqua;
    }
    // A sum of 60 means that no pixel kept the white of the new surface. The two limits below
    // leave each colour between 27 and 33 pixels, so the test asks for a roughly even pattern and
    // not for its exact phase.
    EXPECT_EQ(black + aqua, 60);
    EXPECT_GE(black, 27);
    EXPECT_GE(aqua, 27);
    s.setBrushStyle(bsClear);
    // Row 7 has not been drawn on yet, so aqua found there could only come from this line.
    s.Linie(0, 7, 60, 7);
    for (int x = 0; x < 60; ++x) {
        EXPECT_NE(s.pixel(x, 7), clAqua) << "x = " << x;
    }
}

// Setting a colour also sets the style back to solid. Code that wants a clear brush must therefore
// set the style after the colour, or the clear style is lost.
TEST(Surface, BrushColourAfterClearMakesItSolidAgain) {
    Surface s(100, 40);
    s.setBrushStyle(bsClear);
    s.setBrushColour(clSilver);
    EXPECT_EQ(s.brush().style, bsSolid);
    s.setFontName("Arial");
    s.setFontSize(10);
    // The glyph of "i" leaves the corner of its cell free, so the pixel there shows the box behind
    // the text.
    s.TextOut(5, 5, "i");
    EXPECT_EQ(s.pixel(5, 5), clSilver); // the top-left of the character cell
}

TEST(Surface, TextStandsOnBoxInBrushColourAndMovesPosition) {
    Surface s(300, 60);
    s.setBrushColour(clSilver);
    s.setFontName("Arial");
    s.setFontSize(10);
    s.setFontColour(clRed);
    const std::string text = "Medium 1, Brechzahl: n";
    // The width is measured before drawing, and the box and the new pen position must both agree
    // with it. Otherwise text written on from penPos() would leave a gap or cover the last letter.
    const int width = s.textWidth(text);
    s.TextOut(50, 20, text);
    EXPECT_EQ(s.penPos(), (draw::Point{50 + width, 20}));
    // Above the glyphs the box is plain brush colour; outside it the surface is untouched.
    EXPECT_EQ(s.pixel(50, 20), clSilver);
    // The box runs from x = 50 to 50 + width - 1. This column is the last one inside, and the
    // checks after it look one pixel beyond the box on the left, right and top.
    EXPECT_EQ(s.pixel(50 + width - 1, 20), clSilver);
    EXPECT_EQ(s.pixel(49, 20), clWhite);
    EXPECT_EQ(s.pixel(50 + width, 20), clWhite);
    EXPECT_EQ(s.pixel(50, 19), clWhite);
    EXPECT_FALSE(inkBox(s, clSilver, {50, 20, width, 16}).empty());
    // A 13 px Arial line of this length is about 150 px wide.
    EXPECT_GT(width, 120);
    EXPECT_LT(width, 170);
}

TEST(Surface, ClearBrushTextLeavesBackground) {
    Surface s(100, 40);
    s.setBrushColour(clAqua);
    s.FillRect(0, 0, 100, 40);
    // The style comes after the aqua colour, since setBrushColour would make the brush solid
    // again.
    s.setBrushStyle(bsClear);
    s.setFontName("arial");
    s.setFontSize(10);
    s.setFontColour(clBlack);
    s.TextOut(5, 5, "ab");
    EXPECT_EQ(s.pixel(5, 5), clAqua);
    EXPECT_FALSE(inkBox(s, clAqua, {0, 0, 100, 40}).empty());
}

struct RoundingRow {
    const char* name;
    double x;
    int rounded;
};

const RoundingRow kRoundings[] = {
    {"2.5", 2.5, 2},
    {"3.5", 3.5, 4},
    {"10.5", 10.5, 10},
    {"17.5", 17.5, 18},
    {"24.5", 24.5, 24},
    {"-1.5", -1.5, -2},
    {"35*10/100", 35.0 * 10 / 100, 4},
    {"not a half", 2.51, 3},
    {"below a half", 7.49, 7},
};

class RoundingHalvesGoToEven : public ::testing::TestWithParam<RoundingRow> {};

TEST_P(RoundingHalvesGoToEven, Row) {
    EXPECT_EQ(R(GetParam().x), GetParam().rounded);
}
KORD_ROWS(RoundingHalvesGoToEven, kRoundings);

struct PointSizeRow {
    const char* name;
    int points;
    int pixels;
};

// The heights are points * 96 / 72, rounded to the nearest pixel: 8 pt is 10.67 and gives 11, 10
// pt is 13.33 and gives 13. Cutting off the fraction would make 8, 11 and 14 pt one pixel too
// small.
const PointSizeRow kPointSizes[] = {
    {"7 pt", 7, 9},    {"8 pt", 8, 11},   {"9 pt", 9, 12},   {"10 pt", 10, 13}, {"11 pt", 11, 15},
    {"12 pt", 12, 16}, {"13 pt", 13, 17}, {"14 pt", 14, 19}, {"16 pt", 16, 21},
};

class PointSizesToPixelHeights : public ::testing::TestWithParam<PointSizeRow> {};

TEST_P(PointSizesToPixelHeights, Row) {
    EXPECT_EQ(draw::pointsToPixels(GetParam().points), GetParam().pixels);
}
KORD_ROWS(PointSizesToPixelHeights, kPointSizes);

struct SymbolCodeRow {
    const char* name;
    std::string code;
    std::string letter;
};

// Code j must give U+03D5, the open phi, and not the ordinary small phi U+03C6. The last row mixes
// letters with signs: the equals sign, the blanks, the full stop and the greater-than sign pass
// through unchanged.
const SymbolCodeRow kSymbolCodes[] = {
    {"a alpha", "a", "α"},
    {"b beta", "b", "β"},
    {"j open phi", "j", "\u03D5"},
    {"D Delta", "D", "Δ"},
    {"Q Theta", "Q", "Θ"},
    {"l lambda", "l", "λ"},
    {"m micro", "m", "μ"},
    {"t tau", "t", "τ"},
    {"p pi", "p", "π"},
    {"W Omega", "W", "Ω"},
    {"signs stay", "a=j  .>", "α=\u03D5  .>"},
};

class SymbolCodesMapToGreek : public ::testing::TestWithParam<SymbolCodeRow> {};

TEST_P(SymbolCodesMapToGreek, Row) {
    EXPECT_EQ(draw::symbolTextToUnicode(GetParam().code), GetParam().letter);
}
KORD_ROWS(SymbolCodesMapToGreek, kSymbolCodes);

// The name is also the text that gets drawn, so it must be exactly the Symbol code.
struct SymbolLetterRow {
    const char* name;
};

const SymbolLetterRow kSymbolLetters[] = {{"a"}, {"b"}, {"j"}, {"D"}, {"Q"},
                                          {"l"}, {"m"}, {"t"}, {"p"}, {"W"}};

class SymbolFontShowsGreekNotLatin : public ::testing::TestWithParam<SymbolLetterRow> {};

TEST_P(SymbolFontShowsGreekNotLatin, Row) {
    // The Symbol font must draw a letter of its own at each code, not the Latin letter and
    // not a blank. (That the desktop's labels find a symbol-encoded font for it is a test of
    // the front end's fonts.)
    const std::string code = GetParam().name;
    const kordtest::Picture symbol = glyphPicture("Symbol", code);
    const kordtest::Picture latin = glyphPicture("Arial", code);
    // If the Symbol name fell back to the Latin face, both pictures would be the same.
    EXPECT_NE(symbol, latin);
    const kordtest::Picture blank = glyphPicture("Symbol", " ");
    EXPECT_NE(symbol, blank) << "the Symbol letter drew nothing";
}
KORD_ROWS(SymbolFontShowsGreekNotLatin, kSymbolLetters);

// Callers write the names both ways, and the clear-brush test above asks for "arial". A lookup
// that minded the case could pick another face and so change the picture.
TEST(Surface, FontNamesIgnoreCase) {
    EXPECT_EQ(glyphPicture("symbol", "j"), glyphPicture("Symbol", "j"));
    EXPECT_EQ(glyphPicture("arial", "Ab"), glyphPicture("Arial", "Ab"));
}

struct BlankWidthRow {
    const char* name;
    int points;
    int blankWidth;
};

// A run of blanks is as wide as its blanks at their whole-pixel width; fractional widths
// would push letters drawn into the run onto the following characters.
const BlankWidthRow kBlankWidths[] = {
    {"8 pt", 8, 3},
    {"10 pt", 10, 4},
    {"12 pt", 12, 4},
};

class CharactersAdvanceByWholePixels : public ::testing::TestWithParam<BlankWidthRow> {};

TEST_P(CharactersAdvanceByWholePixels, Row) {
    const BlankWidthRow& row = GetParam();
    Surface s(10, 10);
    s.setFontName("Arial");
    s.setFontSize(row.points);
    // At 10 pt, 17 blanks must measure 68 px. A fractional width of, say, 3.6 px would add up to
    // about 61 and put whatever is drawn after the run in the wrong place.
    EXPECT_EQ(s.textWidth(std::string(17, ' ')), 17 * row.blankWidth);
    // The width of a text is the sum of its parts, so it can be split at any of these points and
    // drawn piece by piece. At 8 pt the two blanks in the middle account for 6 px.
    EXPECT_EQ(s.textWidth("n  = 1.46"),
              s.textWidth("n") + 2 * row.blankWidth + s.textWidth("= 1.46"));
}
KORD_ROWS(CharactersAdvanceByWholePixels, kBlankWidths);

} // namespace
