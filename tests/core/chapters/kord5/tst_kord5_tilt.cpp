// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 5, tilt and end-face angle: the five steps of the sequence with their delays, the two
// animations tick by tick on the stepped clock with their telling values, the rays, and the
// comparison page of three fibre types.

#include "Kord5Fixture.h"
#include "core/chapters/SurfaceTest.h"
#include "draw/Rounding.h"

using namespace kord;
using namespace kord5test;
using chaptertest::colourNear;
using chaptertest::Expect;
using chaptertest::holdsColour;
using chaptertest::Rect;

namespace {

// From the press of step 1 (or 3): nine turning ticks of 250 ms (Z = 0 ... 8); the tick with
// Z = 9 comes 250 ms later and sets the ray interval; Z = 225 ends the animation.
constexpr int kTurning = 9 * 250;
constexpr int kFirstRayTick = 10 * 250;
constexpr int kTiltEnd = kFirstRayTick + 216 * 25;
constexpr int kEndFaceEnd = kFirstRayTick + 216 * 15;

// Presses that bring the sequence to a step, each waiting out its delay or animation.
const Actions kToStep1{"3", "+2000"};
const Actions kToStep2 = joined(kToStep1, {"3", "+9000"});
const Actions kToStep3 = joined(kToStep2, {"3", "+1000"});
const Actions kToStep4 = joined(kToStep3, {"3", "+6000"});

TEST(Kord5Tilt, DelaysLastTwoSecondsFirstThenOne) {
    Fixture f;
    f.press(3);
    EXPECT_EQ(f.enabledTimer(), 3);
    f.play(1999);
    EXPECT_FALSE(f.bild->Button3->isEnabled());
    EXPECT_EQ(U5::Kippstufe, 0);
    f.play(1);
    EXPECT_TRUE(f.bild->Button3->isEnabled());
    EXPECT_EQ(U5::Kippstufe, 1);
    EXPECT_EQ(f.bild->enabledTimers(), 0);

    f.press(3);
    f.play(kTiltEnd);
    EXPECT_EQ(f.enabledTimer(), 3);
    EXPECT_EQ(f.bild->Timer3->interval(), 1000);
    f.play(999);
    EXPECT_FALSE(f.bild->Button3->isEnabled());
    f.play(1);
    EXPECT_TRUE(f.bild->Button3->isEnabled());
    EXPECT_EQ(U5::Kippstufe, 2);

    f.press(3);
    f.play(999);
    EXPECT_FALSE(f.bild->Button3->isEnabled());
    f.play(1);
    EXPECT_EQ(U5::Kippstufe, 3);

    // The same screen keeps the shorter delay, also for a new start of the sequence.
    f.perform({"4", "3", "+999"});
    EXPECT_FALSE(f.bild->Button3->isEnabled());
    f.play(1);
    EXPECT_TRUE(f.bild->Button3->isEnabled());
    EXPECT_EQ(U5::Kippstufe, 1);
}

TEST(Kord5Tilt, IntroductionDrawsTextAndPanel) {
    Fixture f;
    f.perform({"1", "3"});
    EXPECT_EQ(U5::Zaehler, 0);
    EXPECT_EQ(U5::Phase, 0);
    EXPECT_TRUE(holdsColour(f.surface(), {0, 0, 792, 45}, clNavy, Expect::Contains));
    EXPECT_TRUE(holdsColour(f.surface(), {30, 40, 265, 1}, clNavy, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {5, 200, 783, 340}, clWhite, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {680, 50, 80, 15}, clBlue, Expect::Contains));
    EXPECT_EQ(f.pixel(2, 300), clSilver);
    EXPECT_FALSE(f.bild->TrackBar1->isVisible());
}

TEST(Kord5Tilt, TiltAnimationTimeline) {
    Fixture f;
    f.perform(kToStep1);
    f.press(3);
    EXPECT_EQ(f.enabledTimer(), 4);
    f.play(kTurning);
    EXPECT_EQ(U5::Zaehler, 9);
    EXPECT_EQ(U5::Zahltext, "40");
    EXPECT_EQ(f.bild->Timer4->interval(), 250);
    f.play(250);
    EXPECT_EQ(U5::Zaehler, 10);
    EXPECT_EQ(f.bild->Timer4->interval(), 25);
    f.play(kTiltEnd - kFirstRayTick - 25);
    EXPECT_EQ(U5::Zaehler, 225);
    EXPECT_TRUE(f.bild->Timer4->enabled());
    f.play(25);
    EXPECT_FALSE(f.bild->Timer4->enabled());
    EXPECT_EQ(U5::Zaehler, 225);
    EXPECT_EQ(f.bild->Timer4->interval(), 250);
    EXPECT_EQ(U5::Phase, 1);
    EXPECT_EQ(f.enabledTimer(), 3);
}

TEST(Kord5Tilt, TiltTellingValuesAt40Degrees) {
    Fixture f;
    f.perform(kToStep1);
    f.press(3);
    f.play(kTurning);
    EXPECT_EQ(U5::X10, 207);
    EXPECT_EQ(U5::Y10, 402);
    EXPECT_EQ(U5::X50, 233);
    EXPECT_EQ(U5::Y50, 372);
    EXPECT_EQ(U5::X60, 240);
    EXPECT_EQ(U5::Y60, 364);
    EXPECT_EQ(R(100 * static_cast<double>(U5::Kosinus)), 77);
    EXPECT_EQ(R(100 * static_cast<double>(U5::Sinus)), 64);
    // The solid lines start at the pivot and at (240, 364), each running (77, 64); the end
    // face is the last line drawn, so the pen stands at its end.
    EXPECT_EQ(f.pixel(201, 410), clBlack);
    EXPECT_EQ(f.pixel(240, 364), clBlack);
    EXPECT_TRUE(colourNear(f.surface(), 277, 473, clBlack, 1));
    EXPECT_TRUE(colourNear(f.surface(), 316, 427, clBlack, 1));
    EXPECT_EQ(f.surface().penPos(), (draw::Point{265, 333}));
    EXPECT_EQ(f.surface().pen().style, psDot);
    // The dashed core boundaries start with a dash.
    EXPECT_EQ(f.pixel(207, 402), clBlack);
    EXPECT_EQ(f.pixel(233, 372), clBlack);
    // The angle mark: radius 90 about the pivot, up to the vertical.
    EXPECT_TRUE(holdsColour(f.surface(), {195, 318, 12, 4}, clBlack, Expect::Contains));
}

TEST(Kord5Tilt, TiltLeavesOnlyThe40DegreePosition) {
    Fixture f;
    f.perform(kToStep1);
    f.press(3);
    f.play(kTiltEnd);
    // The 0° position continued the sending fibre along y 350 and 410; the later positions
    // erased it completely, dashes and gaps alike.
    // (The 40° lines cross row 410 at x 217, 279 and 295.)
    EXPECT_TRUE(holdsColour(f.surface(), {220, 410, 56, 1}, clBlack, Expect::None));
    EXPECT_TRUE(holdsColour(f.surface(), {255, 350, 46, 1}, clBlack, Expect::None));
    EXPECT_TRUE(holdsColour(f.surface(), {246, 360, 55, 1}, clBlack, Expect::None));
    // The sending fibre stays.
    EXPECT_TRUE(holdsColour(f.surface(), {100, 350, 100, 1}, clBlack, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {100, 410, 100, 1}, clBlack, Expect::All));
}

// One pixel (x, y) of a picture and its colour.
struct PixelRow {
    const char* name;
    int x;
    int y;
    Colour colour;
};

// Single ray pixels of the tilt example at column k (x = 100 + k).
// clang-format off
const PixelRow kTiltRays[] = {
    {"30° ray, column 38", 138, 399, clFuchsia},
    {"30° ray, column 39 at the core boundary", 139, 400, clFuchsia},
    {"30° ray, reflected, column 40", 140, 400, clFuchsia},
    {"30° ray, last column 215", 315, 312, clFuchsia},
    {"20° rays, column 1", 101, 380, clBlue},
    {"+20° ray, column 57", 157, 399, clRed},
    {"-20° ray, column 57", 157, 361, clBlue},
    {"red ray reflected, column 58", 158, 400, clRed},
    {"blue ray reflected, column 58", 158, 360, clBlue},
    {"blue ray, column 159", 259, 394, clBlue},
    {"blue ray bends into the tilted fibre, column 160", 260, 395, clBlue},
    {"red ray, column 129", 229, 376, clRed},
};
// clang-format on

class Kord5TiltRays : public ::testing::TestWithParam<PixelRow> {};

TEST_P(Kord5TiltRays, Row) {
    const PixelRow& row = GetParam();
    Fixture f;
    f.perform(kToStep1);
    f.press(3);
    f.play(kTiltEnd);
    EXPECT_EQ(f.pixel(row.x, row.y), row.colour);
}
KORD_ROWS(Kord5TiltRays, kTiltRays);

TEST(Kord5Tilt, RedRayLeavesUpwardsTo272) {
    Fixture f;
    f.perform(kToStep1);
    f.press(3);
    // Column 138 is the red ray's last piece; it ends the tick, so the pen stands at its end.
    f.play(kFirstRayTick + (138 - 1) * 25);
    EXPECT_EQ(U5::Zaehler, 138 + 9);
    EXPECT_EQ(f.surface().penPos(), (draw::Point{239, 272}));
    EXPECT_EQ(f.surface().pen().colour, clRed);
    for (int y = 273; y <= 284; ++y) {
        EXPECT_TRUE(holdsColour(f.surface(), {238, y, 2, 1}, clRed, Expect::Contains))
            << "row " << y;
    }
    f.play(kTiltEnd);
    EXPECT_TRUE(holdsColour(f.surface(), {240, 200, 10, 180}, clRed, Expect::None));
    // The blue ray's last steep piece, column 194, runs down to y 456.
    EXPECT_TRUE(colourNear(f.surface(), 294, 455, clBlue, 1));
    EXPECT_TRUE(holdsColour(f.surface(), {296, 380, 10, 100}, clBlue, Expect::None));
}

TEST(Kord5Tilt, EndFaceAnimationTimeline) {
    Fixture f;
    f.perform(kToStep3);
    f.press(3);
    EXPECT_EQ(f.enabledTimer(), 5);
    f.play(kTurning);
    EXPECT_EQ(U5::Zaehler, 9);
    EXPECT_EQ(U5::Zahltext, "40");
    EXPECT_EQ(U5::X10, 559);
    EXPECT_EQ(U5::X50, 593);
    EXPECT_EQ(U5::X60, 601);
    f.play(250);
    EXPECT_EQ(f.bild->Timer5->interval(), 15);
    f.play(kEndFaceEnd - kFirstRayTick - 1);
    EXPECT_TRUE(f.bild->Timer5->enabled());
    EXPECT_FALSE(f.bild->Button3->isEnabled());
    f.play(1);
    EXPECT_FALSE(f.bild->Timer5->enabled());
    EXPECT_EQ(U5::Zaehler, 225);
    EXPECT_EQ(U5::Kippstufe, 4);
    EXPECT_TRUE(f.bild->Button3->isEnabled());
    EXPECT_EQ(f.bild->Button3->caption(), "Verkippung 2");
    EXPECT_EQ(f.bild->Timer5->interval(), 250);
    EXPECT_EQ(f.bild->enabledTimers(), 0);
}

// The finished end-face example (x = 450 + k for the rays).
struct AreaRow {
    const char* name;
    Rect area;
    Colour colour;
    Expect expect;
};

// clang-format off
const AreaRow kEndFacePicture[] = {
    {"outer line starts at X60 601", {601, 350, 49, 1}, clBlack, Expect::All},
    {"no line left of X60", {552, 350, 47, 1}, clBlack, Expect::None},
    {"core boundary starts at X10 559, behind the dotted face", {559, 400, 6, 1}, clBlack, Expect::Contains},
    {"no core boundary left of X10", {552, 400, 6, 1}, clBlack, Expect::None},
    {"lower outer line from the pivot", {551, 410, 99, 1}, clBlack, Expect::All},
    {"end face ends at (615, 333)", {608, 333, 8, 10}, clBlack, Expect::Contains},
    {"angle mark reaches the vertical", {545, 318, 12, 4}, clBlack, Expect::Contains},
    {"no circle for 0°", {500, 490, 100, 12}, clBlack, Expect::None},
    {"red ray lost at the face", {580, 375, 1, 1}, clRed, Expect::All},
    {"red ray beyond the face", {592, 300, 60, 100}, clRed, Expect::None},
    {"blue ray reflected again at y 400, column 175", {625, 400, 1, 1}, clBlue, Expect::All},
    {"fuchsia ray ends at y 320, column 200", {650, 320, 1, 1}, clFuchsia, Expect::All},
    {"nothing beyond column 200", {651, 250, 100, 200}, clFuchsia, Expect::None},
};
// clang-format on

class Kord5EndFacePicture : public ::testing::TestWithParam<AreaRow> {};

TEST_P(Kord5EndFacePicture, Row) {
    const AreaRow& row = GetParam();
    Fixture f;
    f.perform(kToStep4);
    EXPECT_TRUE(holdsColour(f.surface(), row.area, row.colour, row.expect));
}
KORD_ROWS(Kord5EndFacePicture, kEndFacePicture);

TEST(Kord5Tilt, IntervalsCarryOverAndAreSetAgain) {
    Fixture f;
    f.perform(kToStep1);
    f.press(3);
    f.play(kFirstRayTick + 500);
    f.press(1); // stops the tilt in its ray phase
    EXPECT_EQ(f.bild->Timer4->interval(), 25);
    EXPECT_EQ(f.bild->Timer3->interval(), 1000);
    f.perform({"3", "+1000", "3"});
    EXPECT_EQ(f.bild->Timer4->interval(), 250);
    EXPECT_EQ(U5::Zaehler, 0);
    f.play(250);
    EXPECT_EQ(U5::Zaehler, 1);
}

// Pixels of the comparison page: cone columns (yellow, hatched fuchsia every third column),
// the fibre pieces, the tilted receiving fibres and the legend.
// clang-format off
const PixelRow kComparisonPage[] = {
    {"step index, j 60, top", 211, 282, clFuchsia},
    {"step index, j 60, above", 211, 281, clWhite},
    {"step index, j 60, hatch end", 211, 324, clFuchsia},
    {"step index, j 60, below the hatch", 211, 325, clYellow},
    {"step index, j 60, bottom", 211, 347, clYellow},
    {"step index, j 60, below", 211, 348, clWhite},
    {"step index, j 59, not hatched", 210, 290, clYellow},
    {"step index, j 3, early hatch end", 154, 311, clFuchsia},
    {"step index, j 3, below the hatch", 154, 312, clYellow},
    {"step index, j 57", 208, 323, clFuchsia},
    {"step index, j 57, below the hatch", 208, 324, clYellow},
    {"graded index, j 3", 404, 312, clFuchsia},
    {"graded index, j 3, below the hatch", 404, 313, clYellow},
    {"graded index, j 60, top", 461, 299, clFuchsia},
    {"graded index, j 60, hatch end", 461, 319, clFuchsia},
    {"graded index, j 60, below the hatch", 461, 320, clYellow},
    {"graded index, j 60, below", 461, 331, clWhite},
    {"monomode, j 60, whole column top", 711, 309, clFuchsia},
    {"monomode, j 60, whole column bottom", 711, 320, clFuchsia},
    {"monomode, j 60, below", 711, 321, clWhite},
    {"monomode, j 59, not hatched", 710, 320, clYellow},
    {"step index cladding", 125, 303, clTeal},
    {"step index core", 125, 316, clAqua},
    {"step index outer line", 125, 300, clBlack},
    {"step index end face", 150, 315, clBlack},
    {"graded index core", 375, 315, clAqua},
    {"graded index cladding", 375, 308, clTeal},
    {"tilted cladding", 185, 318, clTeal},
    {"tilted core", 180, 330, clAqua},
    {"tilted graded-index core", 430, 330, clAqua},
    {"legend hatch line", 50, 430, clFuchsia},
    {"legend between hatch lines", 51, 430, clYellow},
    {"legend last hatch line", 74, 437, clFuchsia},
    {"legend right of the box", 75, 430, clWhite},
    {"silver above the panel", 10, 245, clSilver},
    {"white panel", 10, 250, clWhite},
};
// clang-format on

class Kord5ComparisonPage : public ::testing::TestWithParam<PixelRow> {};

TEST_P(Kord5ComparisonPage, Row) {
    const PixelRow& row = GetParam();
    Fixture f;
    f.perform(joined(kToStep4, {"3"}));
    EXPECT_EQ(f.pixel(row.x, row.y), row.colour);
}
KORD_ROWS(Kord5ComparisonPage, kComparisonPage);

TEST(Kord5Tilt, ComparisonLeadsBackToStep0) {
    Fixture f;
    f.perform(joined(kToStep4, {"3"}));
    EXPECT_EQ(U5::Kippstufe, 0);
    EXPECT_EQ(f.bild->Button3->caption(), "Verkippung");
    EXPECT_TRUE(f.bild->Button3->isEnabled());
    EXPECT_EQ(f.bild->enabledTimers(), 0);
    EXPECT_TRUE(holdsColour(f.surface(), {30, 40, 280, 1}, clNavy, Expect::All));
    f.press(3);
    EXPECT_TRUE(holdsColour(f.surface(), {5, 200, 783, 340}, clWhite, Expect::All));
    EXPECT_EQ(f.enabledTimer(), 3);
}

} // namespace
