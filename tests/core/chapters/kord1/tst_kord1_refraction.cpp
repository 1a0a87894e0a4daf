// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The refraction and reflection diagram, checked tick by tick at the counter values where
// its facts arise: the ends of the three rays, the normal, the sample lines of the texts, the
// angle arcs, the ticks that only hand over, and the mended subscripts.

#include "Kord1TestSupport.h"
#include "forms/Button.h"

#include <string>

using namespace kord1test;
using chaptertest::colourNear;
using namespace kord;

namespace {

// Plays the first diagram up to the end of the tick of timer `timer` (1 ... 4) that began with
// its counter at `value`; timer 0 stops right after the press of "Start".
bool playTo(Chapter1& ch, int timer, int value) {
    ch.bild->Button1->click();
    return timer == 0 || ch.runThroughTick(timer, value);
}

struct PixelRow {
    const char* name;
    int timer;
    int value;
    int x;
    int y;
    Colour colour;
    int radius; // 0: that pixel; otherwise any pixel this close
    bool present;
};

const PixelRow kPixels[] = {
    // Set-up: the two media meet at y 365 and end at x 780.
    {"medium 1 aqua down to row 364", 0, 0, 400, 364, clAqua, 0, true},
    {"medium 2 white from row 365", 0, 0, 400, 365, clWhite, 0, true},
    {"medium 2 ends above row 515", 0, 0, 400, 515, clSilver, 0, true},
    {"media end before x 780", 0, 0, 780, 300, clSilver, 0, true},
    {"text band silver", 0, 0, 400, 100, clSilver, 0, true},

    // Timer1: the coloured samples in the gaps of the texts, the fraction bar.
    {"red sample starts at 240", 1, 0, 240, 34, clRed, 0, true},
    {"red sample ends before 255", 1, 0, 255, 34, clRed, 0, false},
    {"fraction bar left part", 1, 0, 630, 44, clRed, 0, true},
    {"fraction bar right end", 1, 0, 684, 44, clRed, 0, true},
    {"fuchsia sample", 1, 2, 185, 74, clFuchsia, 0, true},
    {"fuchsia sample ends before 200", 1, 2, 200, 74, clFuchsia, 0, false},
    {"green sample", 1, 4, 354, 114, clGreen, 0, true},

    // Timer2: the red ray, its normal and its angles.
    {"incident ray starts at (85, 165)", 2, 1, 85, 165, clRed, 0, true},
    {"incident ray at step 50", 2, 51, 235, 265, clRed, 0, true},
    {"point of incidence not drawn at Z 100", 2, 100, 385, 365, clWhite, 0, true},
    {"no normal before Z 101", 2, 100, 385, 200, clAqua, 0, true},
    {"normal in medium 1", 2, 101, 385, 200, clBlack, 0, true},
    {"normal in medium 2", 2, 101, 385, 450, clBlack, 0, true},
    {"normal's last pixel", 2, 101, 385, 514, clBlack, 0, true},
    {"normal ends before 515", 2, 101, 385, 515, clSilver, 0, true},
    {"normal starts at 165", 2, 101, 385, 164, clSilver, 0, true},
    {"incidence arc on the upper left", 2, 101, 358, 342, clRed, 2, true},
    {"incidence arc not the long way round", 2, 101, 385, 400, clRed, 2, false},
    {"refracted ray at step 110", 2, 111, 415, 375, clRed, 0, true},
    {"refraction arc below the boundary", 2, 116, 395, 398, clRed, 2, true},
    {"refracted ray's last start point", 2, 232, 778, 496, clRed, 0, true},
    {"refracted ray stops before x 781", 2, 232, 781, 497, clSilver, 0, true},

    // Timer3: the fuchsia ray keeps the pen of the fuchsia sample.
    {"critical ray starts at (15, 180)", 3, 1, 15, 180, clFuchsia, 0, true},
    {"critical ray at step 183", 3, 184, 381, 363, clFuchsia, 0, true},
    {"along the boundary over the normal", 3, 186, 385, 365, clFuchsia, 0, true},
    {"along the boundary at step 299", 3, 300, 613, 365, clFuchsia, 0, true},
    {"right angle arc to the lower right", 3, 220, 420, 400, clFuchsia, 2, true},
    {"right angle arc not to the lower left", 3, 220, 350, 400, clFuchsia, 2, false},
    {"boundary ray's last pixel", 3, 383, 780, 365, clFuchsia, 0, true},
    {"boundary ray stops before x 781", 3, 383, 781, 365, clSilver, 0, true},

    // Timer4: the green ray and its reflection.
    {"green ray starts at (15, 242)", 4, 1, 15, 242, clGreen, 0, true},
    {"reflection starts at (387, 364)", 4, 125, 387, 364, clGreen, 0, true},
    {"reflected ray's last start point", 4, 255, 777, 234, clGreen, 0, true},
    {"reflected ray stops before (780, 233)", 4, 255, 780, 233, clSilver, 0, true},
};

class PixelsAtTheirTick : public ::testing::TestWithParam<PixelRow> {};

TEST_P(PixelsAtTheirTick, Row) {
    const PixelRow& row = GetParam();
    Chapter1 ch;
    ASSERT_TRUE(playTo(ch, row.timer, row.value));
    if (row.radius == 0) {
        EXPECT_EQ(ch.pixel(row.x, row.y) == row.colour, row.present)
            << "the pixel is " << chaptertest::colourName(ch.pixel(row.x, row.y));
    } else {
        EXPECT_EQ(colourNear(ch.canvas(), row.x, row.y, row.colour, row.radius), row.present);
    }
}
KORD_ROWS(PixelsAtTheirTick, kPixels);

// The normal appears with the refracted ray's first segment, and neither of the later rays
// draws it again: where they cross it at the point of incidence, their colour stays.
TEST(Kord1Refraction, NormalDrawnOnceUnderTheRays) {
    Chapter1 ch;
    ASSERT_TRUE(playTo(ch, 2, 100));
    for (int y = 166; y < 365; ++y) {
        ASSERT_NE(ch.pixel(385, y), clBlack) << "row " << y;
    }
    ASSERT_TRUE(ch.runThroughTick(ch.bild->Timer2, UnitKord1::Zaehler, 101));
    EXPECT_EQ(ch.pixel(385, 365), clBlack);
    EXPECT_EQ(ch.pixel(385, 250), clBlack);

    ASSERT_TRUE(ch.runThroughTick(ch.bild->Timer3, UnitKord1::Zaehler, 384));
    EXPECT_EQ(ch.pixel(385, 365), clFuchsia);
    ASSERT_TRUE(ch.playToEnd());
    EXPECT_NE(ch.pixel(385, 365), clBlack);
    EXPECT_EQ(ch.pixel(385, 250), clBlack);
    EXPECT_EQ(ch.pixel(385, 450), clBlack);
}

struct TextRow {
    const char* name;
    int x;
    int y;
    const char* text;
    const char* font;
    int points;
    Colour colour;
    Colour background;
    bool shown;
};

const TextRow kTexts[] = {
    // sin α = n2/n1: the condition for the critical angle when n1 > n2.
    {"numerator subscript 2", 149, 70, "2", "Arial", 8, clBlack, clSilver, true},
    {"denominator subscript 1", 169, 70, "1", "Arial", 8, clBlack, clSilver, true},
    {"not n1 over n2", 149, 70, "1", "Arial", 8, clBlack, clSilver, false},
    {"Totalreflexion in quotes, green", 470, 125, "\"Totalreflexion\".", "Arial", 10, clGreen,
     clSilver, true},
    {"Grenzwinkel in fuchsia", 275, 85, "Grenzwinkel", "Arial", 10, clFuchsia, clSilver, true},
    {"reflection angle named in green on aqua", 400, 230, "Reflexionsswinkel", "arial", 10, clGreen,
     clAqua, true},
};

class TextsOfTheFinishedPicture : public ::testing::TestWithParam<TextRow> {};

TEST_P(TextsOfTheFinishedPicture, Row) {
    const TextRow& row = GetParam();
    Chapter1 ch;
    ch.bild->Button1->click();
    ASSERT_TRUE(ch.playToEnd());
    EXPECT_EQ(showsText(ch.canvas(), row.x, row.y, row.text, row.font, row.points, row.colour,
                        row.background),
              row.shown);
}
KORD_ROWS(TextsOfTheFinishedPicture, kTexts);

} // namespace
