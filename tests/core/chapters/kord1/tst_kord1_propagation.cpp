// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The propagation diagram, checked at the counter values where its facts arise: the computed
// ray positions with their rounding, the gap between the first ray and its reflection, the
// styled lines and their gap colours, the cladding reflection, the dotted continuations at
// the fibre end, and the summary box.

#include "Kord1TestSupport.h"
#include "forms/Button.h"

#include <set>
#include <vector>

using namespace kord1test;
using chaptertest::colourName;
using chaptertest::countPixels;
using kordtest::Rect;
using namespace kord;

namespace {

// Plays the second diagram up to the end of the tick of timer `timer` (5 ... 11) that began
// with its counter at `value`; timer 0 stops right after the press of "Weiter".
bool playTo(Chapter1& ch, int timer, int value) {
    ch.bild->Button1->click();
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
};

const PixelRow kPixels[] = {
    // Timer5 and Timer6: the red ray stops two pixels short of its reflection, so the black
    // core boundary shows between them.
    {"first ray starts on the axis", 5, 1, 15, 200, clRed},
    {"first ray's last start point", 5, 149, 311, 235, clRed},
    {"first ray's last pixel", 6, 151, 312, 235, clRed},
    {"boundary black at 313", 6, 151, 313, 235, clBlack},
    {"boundary black at 314", 6, 151, 314, 235, clBlack},
    {"reflection starts at 315", 6, 151, 315, 235, clRed},
    {"reflected ray's last start point", 6, 383, 779, 181, clRed},
    {"reflected ray stops before x 781", 6, 383, 781, 181, clSilver},

    // Timer10: the rays at the acceptance angle; the fuchsia one is drawn second each tick.
    {"red ray comes from (250, 300)", 10, 1, 250, 300, clRed},
    {"fuchsia ray comes from (250, 400)", 10, 1, 250, 400, clFuchsia},
    {"red ray meets the core edge on the end face", 10, 51, 300, 320, clRed},
    {"fuchsia ray meets the core edge on the end face", 10, 51, 300, 380, clFuchsia},
    {"rays cross on the axis at 450, fuchsia on top", 10, 201, 450, 350, clFuchsia},
    {"red ray reaches the lower core boundary", 10, 351, 600, 380, clRed},
    {"fuchsia ray reaches the upper core boundary", 10, 351, 600, 320, clFuchsia},
    {"red reflection's last start point", 10, 380, 629, 374, clRed},
    {"fuchsia reflection's last start point", 10, 380, 629, 326, clFuchsia},

    // Timer11: the yellow box with its red outline and the root sign.
    {"box outline left", 11, 3, 280, 450, clRed},
    {"box outline right", 11, 3, 489, 450, clRed},
    {"box ends before 490", 11, 3, 490, 450, clSilver},
    {"box filled yellow", 11, 3, 285, 435, clYellow},
    {"root sign's tick", 11, 3, 393, 445, clRed},
    {"root sign's stem", 11, 3, 395, 452, clRed},
    {"root sign's bar", 11, 3, 430, 440, clRed},
    {"root sign's bar ends before 460", 11, 3, 460, 440, clYellow},
};

class PixelsAtTheirTick : public ::testing::TestWithParam<PixelRow> {};

TEST_P(PixelsAtTheirTick, Row) {
    const PixelRow& row = GetParam();
    Chapter1 ch;
    ASSERT_TRUE(playTo(ch, row.timer, row.value));
    EXPECT_EQ(colourName(ch.pixel(row.x, row.y)), colourName(row.colour));
}
KORD_ROWS(PixelsAtTheirTick, kPixels);

struct EdgeRow {
    const char* name;
    int y;
    int width;
};

const EdgeRow kEdges[] = {
    {"upper cladding edge two wide", 150, 2},
    {"lower cladding edge two wide", 250, 2},
    {"upper core boundary one wide", 165, 1},
    {"lower core boundary one wide", 235, 1},
};

class FibreEdgeWidths : public ::testing::TestWithParam<EdgeRow> {};

TEST_P(FibreEdgeWidths, Row) {
    const EdgeRow& row = GetParam();
    Chapter1 ch;
    ASSERT_TRUE(playTo(ch, 0, 0));
    const int black = countPixels(ch.canvas(), Rect{400, row.y - 3, 1, 7}, clBlack);
    EXPECT_EQ(black, row.width);
    EXPECT_EQ(ch.pixel(400, row.y), clBlack);
}
KORD_ROWS(FibreEdgeWidths, kEdges);

struct StyledLineRow {
    const char* name;
    int timer;
    int value;
    Rect pixels; // a row or column of the line, away from its ends
    Colour ink;
    Colour gap;
};

const StyledLineRow kStyledLines[] = {
    {"fibre axis dashed, aqua gaps", 0, 0, {20, 200, 750, 1}, clBlack, clAqua},
    {"normal at the reflection dotted, aqua gaps", 5, 150, {315, 208, 1, 26}, clRed, clAqua},
    {"normal at the refraction dotted, aqua gaps", 8, 100, {215, 208, 1, 26}, clBlue, clAqua},
    {"axis in the fibre piece dash-dotted, aqua gaps", 9, 1, {302, 350, 326, 1}, clBlack, clAqua},
    {"axis before the end face dash-dotted, silver gaps",
     9,
     1,
     {266, 350, 33, 1},
     clBlack,
     clSilver},
    {"cut at the right dotted, silver gaps", 9, 1, {630, 311, 1, 78}, clBlack, clSilver},
    {"normal on the fibre piece dotted, aqua gaps", 10, 381, {600, 322, 1, 26}, clRed, clAqua},
};

class StyledLinesTakeTheirGapColour : public ::testing::TestWithParam<StyledLineRow> {};

TEST_P(StyledLinesTakeTheirGapColour, Row) {
    const StyledLineRow& row = GetParam();
    Chapter1 ch;
    ASSERT_TRUE(playTo(ch, row.timer, row.value));
    EXPECT_EQ(chaptertest::coloursIn(ch.surface(), row.pixels),
              (std::set<Colour>{row.ink, row.gap}));
}
KORD_ROWS(StyledLinesTakeTheirGapColour, kStyledLines);

struct RoundingRow {
    const char* name;
    int step;
    int expectedY;
};

// The point of step P is the first pixel of the segment of step P + 1, at x = 2P + 15.
const RoundingRow kRounding[] = {
    {"P 10: 3.5 up to 4", 10, 204},
    {"P 30: 10.5 down to 10", 30, 210},
    {"P 50: 17.5 up to 18", 50, 218},
    {"P 70: 24.5 down to 24", 70, 224},
    {"P 90: 31.5 up to 32", 90, 232},
    {"P 140 in the cladding: 3.5 up to 4", 140, 239},
    {"P 220 in the cladding: 10.5 down to 10", 220, 245},
};

class BlueRayRoundsHalvesToEven : public ::testing::TestWithParam<RoundingRow> {};

TEST_P(BlueRayRoundsHalvesToEven, Row) {
    const RoundingRow& row = GetParam();
    Chapter1 ch;
    ASSERT_TRUE(playTo(ch, 8, row.step + 1));
    const int x = 2 * row.step + 15;
    std::vector<int> blueRows;
    for (int y = 150; y <= 252; ++y) {
        if (ch.pixel(x, y) == clBlue) {
            blueRows.push_back(y);
        }
    }
    EXPECT_EQ(blueRows, std::vector<int>{row.expectedY});
}
KORD_ROWS(BlueRayRoundsHalvesToEven, kRounding);

// The light reflected at the cladding's outer edge: single blue pixels in every other column,
// from (559, 249) up to (779, 239), never falling back.
TEST(Kord1Propagation, CladdingReflectionIsSinglePixels) {
    Chapter1 ch;
    ASSERT_TRUE(playTo(ch, 8, 383));
    EXPECT_EQ(ch.pixel(559, 249), clBlue);
    EXPECT_EQ(ch.pixel(779, 239), clBlue);
    int previous = 249;
    for (int x = 557; x <= 781; ++x) {
        SCOPED_TRACE("column " + std::to_string(x));
        std::vector<int> blueRows;
        for (int y = 236; y <= 252; ++y) {
            if (ch.pixel(x, y) == clBlue) {
                blueRows.push_back(y);
            }
        }
        const bool dotColumn = x >= 559 && x <= 779 && x % 2 == 1;
        ASSERT_EQ(blueRows.size(), dotColumn ? 1u : 0u);
        if (dotColumn) {
            ASSERT_LE(blueRows.front(), previous);
            previous = blueRows.front();
        }
    }
    EXPECT_EQ(previous, 239);
}

// Every third step from 51 to 123 marks where the entering rays would run on without the end
// face; the marks stop where the rays are well inside the fibre. The marks of steps 51 and 53
// fall on the rays themselves, so the check starts at 54. The marks are looked at before step
// 126 writes its texts and arcs over some of them.
TEST(Kord1Propagation, DottedContinuationsOnlyNearTheEndFace) {
    Chapter1 ch;
    const auto checkSteps = [&ch](int first, int last) {
        for (int p = first; p <= last; ++p) {
            const int x = p + 250;
            const int dy = (2 * (p - 50) + 2) / 5; // nearest row; 2(P - 50)/5 is never a half
            const bool dotted = p % 3 == 0 && p <= 123;
            if ((ch.pixel(x, 320 + dy) == clRed) != dotted ||
                (ch.pixel(x, 380 - dy) == clFuchsia) != dotted) {
                return p;
            }
        }
        return 0;
    };
    ASSERT_TRUE(playTo(ch, 10, 125));
    EXPECT_EQ(checkSteps(54, 125), 0);
    ASSERT_TRUE(ch.runThroughTick(ch.bild->Timer10, UnitKord1::Phase, 150));
    EXPECT_EQ(checkSteps(126, 150), 0);
}

struct TextRow {
    const char* name;
    int x;
    int y;
    const char* text;
    int points;
    Colour colour;
    bool shown;
};

const TextRow kTexts[] = {
    // arcsin 0.1712 is 9.86°.
    {"acceptance angle 9.9 degrees", 677, 483, "= 9.9°", 10, clBlack, true},
    {"not 9.8 degrees", 677, 483, "= 9.8°", 10, clBlack, false},
    {"cladding modes in blue", 205, 110, "Mantelmoden", 10, clBlue, true},
    {"values heading in red", 655, 430, "für o.a. Brechzahlen:", 10, clRed, true},
    {"summary heading 12 pt", 50, 425, "Zusammenhänge:", 12, clBlack, true},
};

class TextsOfTheFinishedPicture : public ::testing::TestWithParam<TextRow> {};

TEST_P(TextsOfTheFinishedPicture, Row) {
    const TextRow& row = GetParam();
    Chapter1 ch;
    ASSERT_TRUE(playTo(ch, 0, 0));
    ASSERT_TRUE(ch.playToEnd());
    EXPECT_EQ(
        showsText(ch.canvas(), row.x, row.y, row.text, "Arial", row.points, row.colour, clSilver),
        row.shown);
}
KORD_ROWS(TextsOfTheFinishedPicture, kTexts);

} // namespace
