// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 5, fibre gap: the set-up with the track bar, a run tick by tick on the stepped clock
// with its telling values per angle, the collection of up to five curves with their value
// table, and the sixth run that starts a new diagram.

#include "Kord5Fixture.h"
#include "core/chapters/SurfaceTest.h"
#include "draw/Rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>

using namespace kord;
using namespace kord5test;
using chaptertest::countPixels;
using chaptertest::Expect;
using chaptertest::holdsColour;
using chaptertest::Rect;

namespace {

constexpr int kTick = 75;
constexpr int kDrawingTicks = 60; // the tick after these ends the run
constexpr std::array<Colour, 5> kColours{clNavy, clRed, clGreen, clFuchsia, clBlue};

// The curves right of the y axis and above the x axis, and the value table.
const Rect kCurveArea{561, 310, 179, 90};
const Rect kTable{475, 435, 300, 45};
Rect tableColumn(int kurve) {
    return {510 + 50 * kurve, 435, 48, 35};
}

// The pixels of `r` in `colour` or close to it: text is smoothed at its edges, so only the
// cores of its strokes have the font colour itself.
int inkOf(const draw::Surface& s, const Rect& r, Colour colour) {
    const auto channel = [](Colour c, int shift) { return int(c >> shift) & 0xFF; };
    int found = 0;
    for (int y = r.top; y <= r.bottom(); ++y) {
        for (int x = r.left; x <= r.right(); ++x) {
            const Colour have = s.pixel(x, y);
            const int distance = std::max({std::abs(channel(have, 16) - channel(colour, 16)),
                                           std::abs(channel(have, 8) - channel(colour, 8)),
                                           std::abs(channel(have, 0) - channel(colour, 0))});
            found += distance <= 48 ? 1 : 0;
        }
    }
    return found;
}

TEST(Kord5Gap, SetupDrawsFibresTouching) {
    Fixture f;
    f.press(2);
    EXPECT_EQ(f.bild->Button2->caption(), "Start Beispiel");
    EXPECT_EQ(U5::Kurve, 0);
    EXPECT_TRUE(f.bild->TrackBar1->isVisible());
    EXPECT_TRUE(f.bild->StaticText1->isVisible());
    // The cores from x 50 to 150 between y 320 and 380, both end faces at x 100.
    EXPECT_TRUE(holdsColour(f.surface(), {50, 320, 101, 1}, clBlack, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {50, 380, 101, 1}, clBlack, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {100, 320, 1, 60}, clBlack, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {120, 360, 30, 19}, clAqua, Expect::All));
    // The cross-section: aqua inside a black outline of diameter 60 about (369, 350).
    EXPECT_EQ(f.pixel(369, 350), clAqua);
    EXPECT_EQ(f.pixel(339, 350), clBlack);
    EXPECT_EQ(f.pixel(338, 350), clWhite);
    // The axes, and no curve yet.
    EXPECT_TRUE(holdsColour(f.surface(), {560, 301, 1, 99}, clBlack, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {560, 400, 190, 1}, clBlack, Expect::All));
    for (Colour colour : kColours) {
        if (colour != clNavy) {
            EXPECT_TRUE(holdsColour(f.surface(), kCurveArea, colour, Expect::None));
        }
    }
    EXPECT_TRUE(holdsColour(f.surface(), kTable, clBlack, Expect::None));
    EXPECT_EQ(f.bild->enabledTimers(), 0);
}

TEST(Kord5Gap, StartReadsTheAngleOnce) {
    Fixture f;
    f.perform({"2", "t17", "2"});
    EXPECT_EQ(U5::Winkel, 17);
    EXPECT_FLOAT_EQ(U5::Apertur, static_cast<float>(std::sin(17 * std::numbers::pi / 180)));
    EXPECT_EQ(U5::Zaehler, 0);
    EXPECT_FALSE(f.bild->Button2->isEnabled());
    EXPECT_EQ(f.enabledTimer(), 2);
    // "Bitte zuerst auswählen:" is gone, the table heads stand in black.
    EXPECT_TRUE(holdsColour(f.surface(), {50, 450, 160, 25}, clBlack, Expect::None));
    EXPECT_TRUE(holdsColour(f.surface(), {475, 432, 30, 40}, clBlack, Expect::Contains));
    // Setting the position during the run changes the shown angle only.
    f.bild->TrackBar1->setPosition(25);
    EXPECT_EQ(f.bild->StaticText1->caption(), "25°");
    f.play(kTick);
    EXPECT_EQ(U5::Winkel, 17);
}

// After the 60 drawing ticks: the curve's end point (the pen stands there, its pixel left
// out), the light spot's outer rim, the value table's aperture text.
struct RunRow {
    const char* name;
    int angle;
    int endY;
    int radius;
    const char* aperture;
};

// clang-format off
const RunRow kRuns[] = {
    {"5°", 5, 394, 37, "0.0872"},
    {"15°", 15, 381, 48, "0.2588"},
    {"30°", 30, 356, 67, "0.5000"},
};
// clang-format on

class Kord5GapRunTellingValues : public ::testing::TestWithParam<RunRow> {};

TEST_P(Kord5GapRunTellingValues, Row) {
    const RunRow& row = GetParam();
    Fixture f;
    f.perform({"2", "t" + std::to_string(row.angle), "2"});
    EXPECT_EQ(U5::Zahltext, row.aperture);
    f.play(kDrawingTicks * kTick);
    EXPECT_TRUE(f.bild->Timer2->enabled());
    EXPECT_EQ(f.surface().penPos(), (draw::Point{710, row.endY}));
    EXPECT_EQ(f.pixel(710, row.endY), clWhite);
    EXPECT_TRUE(chaptertest::colourNear(f.surface(), 709, row.endY, clNavy, 1));
    // The rim: a black circle of the radius about (369, 350), yellow just inside it.
    EXPECT_EQ(f.pixel(369 - row.radius, 350), clBlack);
    EXPECT_EQ(f.pixel(368 - row.radius, 350), clWhite);
    EXPECT_EQ(f.pixel(370 - row.radius, 350), clYellow);
    EXPECT_TRUE(
        holdsColour(f.surface(), {360, 350 - row.radius, 18, 1}, clBlack, Expect::Contains));
    EXPECT_TRUE(holdsColour(f.surface(), {340, 349 - row.radius, 58, 1}, clBlack, Expect::None));
    // The cone at the receiving end face, and the table column in navy.
    EXPECT_EQ(f.pixel(159, 350), clYellow);
    EXPECT_GT(inkOf(f.surface(), tableColumn(0), clNavy), 20);

    f.play(kTick);
    EXPECT_FALSE(f.bild->Timer2->enabled());
    EXPECT_EQ(U5::Zaehler, kDrawingTicks + 1);
    EXPECT_EQ(U5::Abstandsstufe, 1);
    EXPECT_TRUE(f.bild->Button2->isEnabled());
    EXPECT_EQ(f.bild->Button2->caption(), "noch einmal");
    EXPECT_EQ(f.bild->Timer2->interval(), kTick);
}
KORD_ROWS(Kord5GapRunTellingValues, kRuns);

TEST(Kord5Gap, FirstPieceEndsAt565AndSecondStartsAt562) {
    Fixture f;
    f.perform({"2", "t30", "2"});
    f.play(kTick);
    EXPECT_EQ(f.surface().penPos(), (draw::Point{565, 399}));
    // The first piece runs from (560, 400): it passes x 562 on row 400.
    EXPECT_EQ(f.pixel(562, 400), clNavy);
    EXPECT_EQ(f.pixel(562, 399), clWhite);
    f.play(kTick);
    // The second piece starts again at x 562, one row up.
    EXPECT_EQ(f.surface().penPos(), (draw::Point{565, 399}));
    EXPECT_EQ(f.pixel(562, 399), clNavy);
    EXPECT_EQ(f.pixel(561, 399), clWhite);
    f.play(kTick);
    EXPECT_EQ(f.surface().penPos().x, 568);
}

struct TicksRow {
    const char* name;
    int ticks;
};

// clang-format off
const TicksRow kReceivingTicks[] = {
    {"1", 1},
    {"9, last arrowhead pointing at the joint", 9},
    {"10, arrowheads point outwards", 10},
    {"60", 60},
};
// clang-format on

class Kord5GapReceivingFibreMovesOneColumnPerTick : public ::testing::TestWithParam<TicksRow> {};

TEST_P(Kord5GapReceivingFibreMovesOneColumnPerTick, Row) {
    const int ticks = GetParam().ticks;
    Fixture f;
    f.perform({"2", "t10", "2"});
    f.play(ticks * kTick);
    const int face = 100 + ticks; // the receiving end face
    const int end = 150 + ticks;  // the last column of its core
    EXPECT_TRUE(holdsColour(f.surface(), {face, 321, 1, 59}, clBlack, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {face + 6, 330, end - face - 5, 10}, clAqua, Expect::All));
    EXPECT_EQ(f.pixel(end, 320), clBlack);
    EXPECT_EQ(f.pixel(end, 380), clBlack);
    EXPECT_EQ(f.pixel(end + 1, 330), clWhite);
    // The light cone fills the gap (at first just the old end face's column).
    EXPECT_EQ(f.pixel(face - 1, 330), ticks > 1 ? clYellow : clBlack);
    // The arrowheads at the joint: pointing at it from both sides while the gap is narrow,
    // then pointing outwards from inside the gap, the right one riding on the end face.
    if (ticks < 10) {
        EXPECT_EQ(f.pixel(face + 5, 346), clBlack);
        EXPECT_EQ(f.pixel(98, 349), clBlack);
    } else {
        EXPECT_EQ(f.pixel(face - 4, 346), clBlack);
        EXPECT_EQ(f.pixel(98, 349), clAqua);
        EXPECT_EQ(f.pixel(104, 347), clBlack);
        // No left-pointing head is left over on the receiving side (row 350 is the axis).
        EXPECT_TRUE(holdsColour(f.surface(), {face + 1, 345, 5, 5}, clBlack, Expect::None));
        EXPECT_TRUE(holdsColour(f.surface(), {face + 1, 351, 5, 5}, clBlack, Expect::None));
    }
}
KORD_ROWS(Kord5GapReceivingFibreMovesOneColumnPerTick, kReceivingTicks);

TEST(Kord5Gap, ConeEdgesAndAxisAreDotted) {
    Fixture f;
    f.perform({"2", "t30", "2"});
    f.play(61 * kTick);
    // Columns x = d + 100 with e = d + 1 odd carry black dots on the axis and the cone edges.
    const float t =
        static_cast<float>(std::sin(std::numbers::pi / 6) / std::cos(std::numbers::pi / 6));
    for (int d = 2; d < 40; ++d) {
        SCOPED_TRACE("column " + std::to_string(d + 100));
        const int g = R((d + 1) * static_cast<double>(t));
        const Colour expected = (d + 1) % 2 == 1 ? clBlack : clYellow;
        EXPECT_EQ(f.pixel(d + 100, 350), expected);
        EXPECT_EQ(f.pixel(d + 100, 320 - g), expected);
    }
    // Every fourth column the receiving core grew by carries a dot of its axis.
    EXPECT_EQ(f.pixel(162, 350), clBlack);
    EXPECT_EQ(f.pixel(163, 350), clAqua);
    EXPECT_EQ(f.pixel(166, 350), clBlack);
}

TEST(Kord5Gap, GapLabelAppearsOnceWideEnough) {
    Fixture f;
    f.perform({"2", "t10", "2"});
    const Rect label{113, 356, 22, 14};
    f.play(35 * kTick);
    EXPECT_TRUE(holdsColour(f.surface(), label, clBlack, Expect::None));
    f.play(kTick);
    EXPECT_TRUE(holdsColour(f.surface(), label, clBlack, Expect::Contains));
    EXPECT_TRUE(holdsColour(f.surface(), label, clYellow, Expect::Contains)); // transparent text
}

TEST(Kord5Gap, FiveCurvesCollectWithTheirTable) {
    Fixture f;
    f.press(2);
    const int angles[] = {5, 10, 15, 20, 30};
    const char* const apertures[] = {"0.0872", "0.1736", "0.2588", "0.3420", "0.5000"};
    for (int kurve = 0; kurve < 5; ++kurve) {
        SCOPED_TRACE("curve " + std::to_string(kurve));
        if (kurve > 0) {
            f.press(2); // "noch einmal"
        }
        EXPECT_EQ(U5::Kurve, kurve);
        f.perform({"t" + std::to_string(angles[kurve]), "2"});
        EXPECT_EQ(U5::Zahltext, apertures[kurve]);
        ASSERT_TRUE(f.playToEnd());
        EXPECT_GT(inkOf(f.surface(), tableColumn(kurve), kColours[std::size_t(kurve)]), 20);
        EXPECT_GT(countPixels(f.surface(), kCurveArea, kColours[std::size_t(kurve)]), 100);
    }
    // Each column holds only its own colour (and the white brush).
    for (int kurve = 0; kurve < 5; ++kurve) {
        for (int other = 0; other < 5; ++other) {
            if (other != kurve) {
                EXPECT_EQ(inkOf(f.surface(), tableColumn(kurve), kColours[std::size_t(other)]), 0)
                    << "column " << kurve << ", colour of curve " << other;
            }
        }
    }
    // The steeper the angle, the higher the curve ends: 30° in blue far above 5° in navy.
    EXPECT_TRUE(chaptertest::colourNear(f.surface(), 709, 394, clNavy, 1));
    EXPECT_TRUE(chaptertest::colourNear(f.surface(), 709, 356, clBlue, 1));
}

TEST(Kord5Gap, SixthRunStartsANewDiagram) {
    Fixture f;
    f.press(2);
    for (int run = 0; run < 5; ++run) {
        f.perform({"t" + std::to_string(5 + 5 * run), "2"});
        ASSERT_TRUE(f.playToEnd());
        f.press(2);
    }
    // The sixth preparation clears the table and the curves; axes and labels stay.
    EXPECT_EQ(U5::Kurve, 0);
    EXPECT_TRUE(holdsColour(f.surface(), kTable, clWhite, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), kCurveArea, clWhite, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {560, 301, 1, 99}, clBlack, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {560, 400, 190, 1}, clBlack, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {520, 300, 35, 100}, clBlack, Expect::Contains));
    f.perform({"t30", "2"});
    ASSERT_TRUE(f.playToEnd());
    EXPECT_GT(inkOf(f.surface(), tableColumn(0), clNavy), 20);
    EXPECT_TRUE(holdsColour(f.surface(), {560, 435, 215, 45}, clBlack, Expect::None));
    for (Colour colour : {clRed, clGreen, clFuchsia, clBlue}) {
        SCOPED_TRACE(chaptertest::colourName(colour));
        EXPECT_TRUE(holdsColour(f.surface(), kCurveArea, colour, Expect::None));
        EXPECT_EQ(inkOf(f.surface(), kTable, colour), 0);
    }
    EXPECT_TRUE(chaptertest::colourNear(f.surface(), 709, 356, clNavy, 1));
}

TEST(Kord5Gap, NextCurveRedrawsTheFibres) {
    Fixture f;
    f.perform({"2", "t30", "2"});
    ASSERT_TRUE(f.playToEnd());
    f.press(2);
    EXPECT_EQ(U5::Abstandsstufe, 2);
    EXPECT_EQ(f.bild->Button2->caption(), "Start Beispiel");
    EXPECT_TRUE(f.bild->TrackBar1->isEnabled());
    // The cone and the light spot are gone; the fibres touch again.
    EXPECT_TRUE(holdsColour(f.surface(), {5, 280, 445, 169}, clYellow, Expect::None));
    EXPECT_TRUE(holdsColour(f.surface(), {100, 320, 1, 60}, clBlack, Expect::All));
    EXPECT_EQ(f.pixel(369, 350), clAqua);
    // The curve and its table column stay; "Bitte zuerst auswählen:" is back.
    EXPECT_TRUE(chaptertest::colourNear(f.surface(), 709, 356, clNavy, 1));
    EXPECT_GT(inkOf(f.surface(), tableColumn(0), clNavy), 20);
    EXPECT_TRUE(holdsColour(f.surface(), {50, 455, 150, 20}, clBlack, Expect::Contains));
}

} // namespace
