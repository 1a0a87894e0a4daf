// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 5, axial offset: the set-up, the animation tick by tick on the stepped clock, pausing
// and resuming, the attenuation curve's telling points and the final picture.

#include "Kord5Fixture.h"
#include "core/chapters/SurfaceTest.h"
#include "draw/Rounding.h"

#include <cmath>

using namespace kord;
using namespace kord5test;
using chaptertest::colourAt;
using chaptertest::countPixels;
using chaptertest::Expect;
using chaptertest::holdsColour;
using chaptertest::Picture;
using chaptertest::Rect;

namespace {

constexpr int kTick = 100;

// The region of the attenuation diagram right of its y axis and above its x axis.
const Rect kCurveArea{551, 280, 200, 120};

TEST(Kord5Offset, SetupShowsNoCurveYet) {
    Fixture f;
    f.press(1);
    EXPECT_TRUE(f.bild->Image1->isVisible());
    EXPECT_TRUE(f.labelsVisible(false));
    EXPECT_EQ(U5::Zaehler, 1);
    EXPECT_TRUE(holdsColour(f.surface(), kCurveArea, clFuchsia, Expect::None));
    // The white panel, both cores in longitudinal section and the core in cross-section.
    EXPECT_EQ(f.pixel(10, 230), clWhite);
    EXPECT_TRUE(holdsColour(f.surface(), {60, 301, 85, 28}, clAqua, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {155, 301, 90, 28}, clAqua, Expect::All));
    EXPECT_EQ(f.pixel(370, 330), clAqua);
    // The joint, the core edges and the axes in black; the dotted axis with aqua gaps.
    EXPECT_EQ(f.pixel(150, 320), clBlack);
    EXPECT_TRUE(holdsColour(f.surface(), {50, 300, 200, 1}, clBlack, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {550, 281, 1, 119}, clBlack, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {60, 330, 80, 1}, clBlack, Expect::Contains));
    EXPECT_TRUE(holdsColour(f.surface(), {60, 330, 80, 1}, clAqua, Expect::Contains));
    // Below the panel, the formula in red on silver.
    EXPECT_TRUE(holdsColour(f.surface(), {460, 495, 150, 30}, clRed, Expect::Contains));
    EXPECT_EQ(f.pixel(450, 520), clSilver);
    EXPECT_EQ(f.bild->enabledTimers(), 0);
}

// The curve after tick Z ends at x 550 + 5Z: the pen stands at the end point, and the last
// painted pixel of the piece is the one before it.
struct CurvePointRow {
    const char* name;
    int ticks;
    int x;
    int y;
};

// clang-format off
const CurvePointRow kCurvePoints[] = {
    {"first piece", 1, 555, 399},
    {"0.2 on the axis", 10, 600, 385},
    {"0.4 on the axis", 20, 650, 367},
    {"end, 0.5", 30, 700, 340},
};
// clang-format on

class Kord5OffsetCurvePassesTellingPoints : public ::testing::TestWithParam<CurvePointRow> {};

TEST_P(Kord5OffsetCurvePassesTellingPoints, Row) {
    const CurvePointRow& row = GetParam();
    Fixture f;
    f.perform({"1", "1"});
    f.play(row.ticks * kTick);
    EXPECT_EQ(U5::Zaehler, row.ticks + 1);
    EXPECT_EQ(f.surface().penPos(), (draw::Point{row.x, row.y}));
    EXPECT_EQ(f.pixel(row.x, row.y), clWhite);
    EXPECT_TRUE(chaptertest::colourNear(f.surface(), row.x - 1, row.y, clFuchsia, 1));
    EXPECT_EQ(f.pixel(550, 400), clFuchsia);
    // Nothing of the curve lies beyond this tick's end.
    EXPECT_TRUE(
        holdsColour(f.surface(), {row.x + 1, 280, 751 - row.x, 121}, clFuchsia, Expect::None));
}
KORD_ROWS(Kord5OffsetCurvePassesTellingPoints, kCurvePoints);

struct TicksRow {
    const char* name;
    int ticks;
};

const TicksRow kSinkingTicks[] = {{"1", 1}, {"11, the arrow starts", 11}, {"29", 29}};

class Kord5OffsetMovingFibreSinksOnePixelPerTick : public ::testing::TestWithParam<TicksRow> {};

TEST_P(Kord5OffsetMovingFibreSinksOnePixelPerTick, Row) {
    const int ticks = GetParam().ticks;
    Fixture f;
    f.perform({"1", "1"});
    f.play(ticks * kTick);
    const int top = 300 + ticks;
    // The new core edges, the old upper edge wiped white, the core aqua in between.
    EXPECT_TRUE(holdsColour(f.surface(), {152, top, 98, 1}, clBlack, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {152, top + 60, 98, 1}, clBlack, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {152, top - 1, 98, 1}, clWhite, Expect::All));
    // (The offset arrow's upper head, once drawn, reaches to x 154.)
    EXPECT_TRUE(holdsColour(f.surface(), {155, top + 1, 95, 29}, clAqua, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {152, top + 61, 98, 1}, clWhite, Expect::All));
    // The moving axis is dotted, the old one gone.
    EXPECT_TRUE(holdsColour(f.surface(), {152, top + 30, 98, 1}, clBlack, Expect::Contains));
    EXPECT_TRUE(holdsColour(f.surface(), {152, top + 29, 98, 1}, clBlack, Expect::None));
    // The fixed fibre stays where it was.
    EXPECT_TRUE(holdsColour(f.surface(), {50, 300, 100, 1}, clBlack, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {50, 360, 100, 1}, clBlack, Expect::All));
}
KORD_ROWS(Kord5OffsetMovingFibreSinksOnePixelPerTick, kSinkingTicks);

TEST(Kord5Offset, PauseKeepsCounterAndPicture) {
    Fixture f;
    f.perform({"1", "1", "+500", "1"});
    EXPECT_EQ(U5::Zaehler, 6);
    const Picture paused = f.picture();
    f.play(3000);
    EXPECT_EQ(U5::Zaehler, 6);
    EXPECT_EQ(f.picture(), paused);
    // "weiter" continues with the next value, without drawing the set-up again.
    f.press(1);
    EXPECT_EQ(f.picture(), paused);
    f.play(kTick);
    EXPECT_EQ(U5::Zaehler, 7);
    EXPECT_EQ(f.surface().penPos(), (draw::Point{580, 400 + R(65.145 * std::log(1 - 6 / 50.0))}));
    EXPECT_EQ(f.pixel(560, 399), colourAt(paused, 560, 399));
}

TEST(Kord5Offset, LastTickEndsTheExample) {
    Fixture f;
    f.perform({"1", "1"});
    f.play(29 * kTick);
    EXPECT_TRUE(f.bild->Timer1->enabled());
    f.play(kTick);
    EXPECT_FALSE(f.bild->Timer1->enabled());
    EXPECT_EQ(U5::Zaehler, 31);
    EXPECT_EQ(U5::Versatzstufe, 0);
    EXPECT_EQ(f.bild->Button1->caption(), "axialer Versatz");
    EXPECT_EQ(f.bild->Timer1->interval(), 100);
}

TEST(Kord5Offset, FinishedExampleReplaysFromTheSetup) {
    Fixture f;
    f.perform({"1", "1", "+3000"});
    EXPECT_TRUE(holdsColour(f.surface(), kCurveArea, clFuchsia, Expect::Contains));
    f.press(1);
    EXPECT_EQ(U5::Zaehler, 1);
    EXPECT_TRUE(holdsColour(f.surface(), kCurveArea, clFuchsia, Expect::None));
    EXPECT_TRUE(holdsColour(f.surface(), {152, 301, 98, 28}, clAqua, Expect::All));
    f.press(1);
    f.play(30 * kTick);
    EXPECT_EQ(f.surface().penPos(), (draw::Point{700, 340}));
}

TEST(Kord5Offset, OffsetArrowGetsItsHeads) {
    Fixture f;
    f.perform({"1", "1"});
    f.play(10 * kTick);
    EXPECT_EQ(f.pixel(149, 332), clAqua); // no head yet
    f.play(kTick);
    // Tick 11: the head at the top, pointing up from (150, 331).
    EXPECT_EQ(f.pixel(149, 332), clBlack);
    EXPECT_EQ(f.pixel(147, 334), clBlack);
    f.play(19 * kTick);
    // Tick 30: the head at the bottom, pointing down to (150, 359).
    EXPECT_EQ(f.pixel(149, 358), clBlack);
    EXPECT_EQ(f.pixel(147, 356), clBlack);
    EXPECT_EQ(f.pixel(151, 358), clBlack);
    EXPECT_TRUE(holdsColour(f.surface(), {150, 331, 1, 29}, clBlack, Expect::All));
}

TEST(Kord5Offset, CrossSectionShrinksToALens) {
    Fixture f;
    f.perform({"1", "1", "+3000"});
    // The displaced core's upper outline crosses the middle of the cross-section 30 pixels
    // lower; above it the fixed core is wiped white, below it the aqua lens remains.
    EXPECT_EQ(f.pixel(370, 329), clBlack);
    EXPECT_EQ(f.pixel(370, 310), clWhite);
    EXPECT_EQ(f.pixel(370, 340), clAqua);
    EXPECT_EQ(f.pixel(370, 359), clBlack);
    EXPECT_TRUE(holdsColour(f.surface(), {341, 300, 58, 20}, clAqua, Expect::None));
    EXPECT_GT(countPixels(f.surface(), {340, 320, 60, 40}, clAqua), 500);
}

} // namespace
