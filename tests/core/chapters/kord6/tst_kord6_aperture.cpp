// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 6, numerical aperture: the set-up, the probe sweep from +25° to -25° with its cable
// redrawn on every tick, the measured points, and the evaluation steps with their intervals.

#include "Kord6Fixture.h"
#include "chapters/framework/SharedProgress.h"

#include <string>
#include <vector>

using namespace kord;
namespace U6 = chapters::UnitKord6;
using chapters::UnitKord4::Zaehler;
using chaptertest::Actions;
using chaptertest::Expect;
using chaptertest::holdsColour;
using chaptertest::Kord6Fixture;
using chaptertest::Picture;
using chaptertest::PictureFact;

namespace {

// One press leads to the set-up page, a second one starts the measurement; times given after
// kMeasuring therefore count from the second press.
const Actions kSetUp{"2"};
const Actions kMeasuring{"2", "2"};

// From the second press: two Timer3 ticks of 1 s, the 52 sweep ticks of 100 ms (Z = 0 ... 51),
// one more Timer3 interval for the curve, then 2 s per evaluation step.
constexpr int kSweepStart = 2100;  // the tick Z = 0
// 2100 + 51 · 100 = 7200. Timer3's next tick falls 1000 ms later, at 8200, and from there step n
// comes at 8200 + (n - 2) · 2000, so step 7 is due at 18200. If one interval changes, the
// constants after it move with it.
constexpr int kSweepEnd = 7200;    // the tick Z = 51 hands back
constexpr int kCurve = 8200;       // step 2
constexpr int kTangents = 12200;   // step 4
constexpr int kFeet = 14200;       // step 5
constexpr int kTenPercent = 18200; // step 7
constexpr int kFormula = 20200;    // step 8

// Offsets of the probe from the fibre's end, equal to 75·cos phi and 75·sin phi after rounding:
// for 25° that is 67.97 and 31.70, hence 68 and 32. Y grows downwards on the surface, so a
// positive angle lies below the axis.
struct ProbeRow {
    const char* name;
    int phi;
    int sondeX;
    int sondeY;
};

// clang-format off
const ProbeRow kProbeOffsets[] = {
    {"+25°, below the axis", 25, 68, 32},
    {"+10°", 10, 74, 13},
    {"+1°", 1, 75, 1},
    {"0°, on the axis", 0, 75, 0},
    {"-10°", -10, 74, -13},
    {"-25°, above the axis", -25, 68, -32},
};
// clang-format on

class Kord6ApertureProbeOffsets : public ::testing::TestWithParam<ProbeRow> {};

// The probe at angle phi: its mark, and its cable from the mark's rightmost pixel to the
// middle of the receiver's left edge.
TEST_P(Kord6ApertureProbeOffsets, Row) {
    const ProbeRow& row = GetParam();
    Kord6Fixture f;
    f.perform(kMeasuring);
    // The tick that draws phi runs with Z = 25 - phi and leaves the counter one higher: +25° is on
    // the surface at 1, 0° at 26 and -25° at 51. Should the counter not get there, the assertion
    // ends the row before the checks read another position.
    ASSERT_TRUE(f.playUntil([phi = row.phi] { return Zaehler == 26 - phi; }));
    EXPECT_EQ(U6::SondeX, row.sondeX);
    EXPECT_EQ(U6::SondeY, row.sondeY);
    // (200, 365) is the first pixel beyond the fibre, whose axis covers x = 121 to 199 in row 365.
    // For +25° the mark is thus tested around (268, 397).
    const int x = row.sondeX + 200;
    const int y = row.sondeY + 365;
    // The middle row of the mark reaches one pixel further left than the two pixels checked above
    // and below it. Its right edge is x, which is why the cable is looked for at x + 1.
    for (const draw::Point& p : {draw::Point{x - 1, y - 1}, draw::Point{x, y - 1},
                                 draw::Point{x - 2, y}, draw::Point{x - 1, y}, draw::Point{x, y},
                                 draw::Point{x - 1, y + 1}, draw::Point{x, y + 1}}) {
        EXPECT_EQ(f.surface().pixel(p.x, p.y), clRed) << "at (" << p.x << ", " << p.y << ")";
    }
    EXPECT_EQ(f.surface().pixel(x + 1, y), clBlack); // the cable starts on the mark
    // The receiver's box begins at x = 380, so this is the last pixel of the cable in front of it.
    EXPECT_EQ(f.surface().pixel(379, 365), clBlack);
}
KORD_ROWS(Kord6ApertureProbeOffsets, kProbeOffsets);

TEST(Kord6Aperture, MeasuredPoints) {
    Kord6Fixture f;
    f.perform(kMeasuring);
    // At this moment the tick Z = 51 has run. It only hands back to Timer3, so the last dot and
    // the last probe position are those of Z = 50.
    f.clock.advance(kSweepEnd);
    // Fifty dots, for phi = 24 ... -25, three columns apart; none for +25°.
    EXPECT_EQ(chaptertest::countPixels(f.surface(), {500, 270, 181, 131}, clRed), 50);
    // A dot's column is 590 - 3 · phi. Column 515 would belong to +25° and still shows the black
    // angle axis, while 665 belongs to -25°.
    EXPECT_EQ(f.surface().pixel(515, 400), clBlack);
    EXPECT_EQ(f.surface().pixel(665, 400), clRed);
    // The probe stands at -25°; every earlier cable has been erased.
    EXPECT_EQ(U6::SondeX, 68);
    EXPECT_EQ(U6::SondeY, -32);
    // The area lies below the axis and left of the receiver, where only cables of positive angles
    // pass. The cable for -25° runs from row 333 to row 365 and stays out of it.
    EXPECT_TRUE(holdsColour(f.surface(), {280, 367, 99, 40}, clBlack, Expect::None));
}

// Expected dots in surface coordinates: x = 590 - 3 · phi, and y falls from 400 on the angle axis
// to 300 at the value 1. For +20° this gives x = 530, and y = 390 is the height at which step 7
// later draws the 10 % level.
struct CurvePointRow {
    const char* name;
    int x;
    int y;
};

// clang-format off
const CurvePointRow kCurvePoints[] = {
    {"0° at the top", 590, 300},
    {"+10°", 560, 335},
    {"+20°", 530, 390},
    {"-20°", 650, 390},
    {"+24° on the axis", 518, 400},
    {"-24° on the axis", 662, 400},
};
// clang-format on

class Kord6ApertureCurvePoints : public ::testing::TestWithParam<CurvePointRow> {};

TEST_P(Kord6ApertureCurvePoints, Row) {
    const CurvePointRow& row = GetParam();
    Kord6Fixture f;
    f.perform(kMeasuring);
    // One second before step 2, so the dots are there without the line that will join them.
    f.clock.advance(kSweepEnd);
    EXPECT_EQ(f.surface().pixel(row.x, row.y), clRed);
    // The dot stands alone above and below: the curve as a line comes with step 2.
    EXPECT_NE(f.surface().pixel(row.x, row.y - 1), clRed);
    EXPECT_NE(f.surface().pixel(row.x, row.y + 1), clRed);
}
KORD_ROWS(Kord6ApertureCurvePoints, kCurvePoints);

TEST(Kord6Aperture, CurveIsOneUnbrokenLine) {
    Kord6Fixture f;
    f.perform(kMeasuring);
    f.clock.advance(kCurve);
    // The dots are three columns apart, so a column without red means a gap between two of them.
    // The range covers +25° at 515 to -25° at 665; the two checks after the loop make sure that
    // the line does not run past either end.
    for (int x = 515; x <= 665; ++x) {
        ASSERT_GT(chaptertest::countPixels(f.surface(), {x, 300, 1, 101}, clRed), 0)
            << "column " << x;
    }
    EXPECT_EQ(chaptertest::countPixels(f.surface(), {512, 300, 3, 101}, clRed), 0);
    EXPECT_EQ(chaptertest::countPixels(f.surface(), {666, 300, 3, 101}, clRed), 0);
}

// Steps 0 to 8. Between step 1 at 2000 and step 2 at 8200 lie the 5200 ms of the sweep and one
// Timer3 interval of 1000 ms.
const std::vector<int> kAsCreated{1000,  2000,  kCurve,      10200,   kTangents,
                                  kFeet, 16200, kTenPercent, kFormula};

struct StepMomentRow {
    const char* name;
    // What happens before the measured run. The waits decide where the earlier run is left: 21000
    // is past its last step at 20200, 11000 lies between steps 3 and 4, and 5000 is in the sweep.
    Actions before;
    // With 2 s left over, steps 0 and 1 come at 2000 and 4000; the sweep keeps its 100 ms ticks
    // and ends at 9200, and step 2 follows at 11200.
    std::vector<int> moments; // of Timer3's steps, from the second press
};

// clang-format off
const StepMomentRow kStepMoments[] = {
    {"as created", {}, kAsCreated},
    {"after a complete run", {"2", "2", "+21000"}, kAsCreated},
    // An interrupted evaluation leaves 2 s, which the next run waits for steps 0, 1 and 2.
    {"after a run interrupted in its evaluation", {"2", "2", "+11000", "1"}, {2000, 4000, 11200, 13200, 15200, 17200, 19200, 21200, 23200}},
    {"after a run interrupted in its sweep, still 1 s", {"2", "2", "+5000", "3"}, kAsCreated},
};
// clang-format on

class Kord6ApertureStepMoments : public ::testing::TestWithParam<StepMomentRow> {};

TEST_P(Kord6ApertureStepMoments, Row) {
    const StepMomentRow& row = GetParam();
    Kord6Fixture f;
    f.perform(row.before);
    f.perform(kMeasuring);
    EXPECT_EQ(f.stepTimes(U6::Schritt3), row.moments);
    EXPECT_EQ(U6::Schritt3, 9);
    // The interval is back at 1 s once the run is complete, which is why the row after a complete
    // run expects the same moments as the first one.
    EXPECT_EQ(f.bild->Timer3->interval(), 1000);
    EXPECT_EQ(f.bild->Timer2->interval(), 100);
    EXPECT_EQ(U6::Aperturstufe, 0);
    EXPECT_TRUE(f.bild->Button2->isEnabled());
}
KORD_ROWS(Kord6ApertureStepMoments, kStepMoments);

TEST(Kord6Aperture, SweepMoments) {
    Kord6Fixture f;
    f.perform(kMeasuring);
    std::vector<int> expected;
    for (int t = kSweepStart; t <= kSweepEnd; t += 100) {
        expected.push_back(t);
    }
    // Stopping at the end of the sweep leaves the timers as the last tick set them, so the
    // hand-over can be checked below.
    EXPECT_EQ(f.stepTimes(Zaehler, kSweepEnd), expected);
    EXPECT_EQ(Zaehler, 52);
    EXPECT_FALSE(f.bild->Timer2->enabled());
    EXPECT_TRUE(f.bild->Timer3->enabled());
}

// The set-up already shows the probe at +25°, the angle of Z = 0. Erasing and redrawing it there
// must leave every pixel as it was; only Z = 1, for +24°, changes the picture.
TEST(Kord6Aperture, FirstSweepTickRepeatsTheSetUp) {
    Kord6Fixture f;
    f.perform(kMeasuring);
    f.clock.advance(kSweepStart - 1);
    const Picture before = f.picture();
    f.clock.advance(1);
    // Shows that the tick did run; without it, equal pictures would prove nothing.
    EXPECT_EQ(Zaehler, 1);
    EXPECT_EQ(f.picture(), before);
    f.clock.advance(100);
    EXPECT_NE(f.picture(), before);
}

using E = Expect;

// clang-format off
const PictureFact kPictureFacts[] = {
    // ---- The set-up. ----
    {"underline", kSetUp, 0, {30, 40, 330, 1}, clNavy, E::All},
    {"white panel's left edge", kSetUp, 0, {5, 250, 1, 60}, clWhite, E::All},
    {"far-field condition box", kSetUp, 0, {350, 120, 90, 1}, clNavy, E::All},
    {"fraction bar", kSetUp, 0, {395, 138, 25, 1}, clRed, E::All},
    {"sender", kSetUp, 0, {80, 350, 41, 1}, clBlack, E::All},
    {"receiver", kSetUp, 0, {380, 350, 41, 1}, clBlack, E::All},
    {"fibre cladding", kSetUp, 0, {121, 363, 79, 1}, clGray, E::All},
    {"fibre core", kSetUp, 0, {121, 364, 79, 1}, clTeal, E::All},
    {"fibre axis", kSetUp, 0, {121, 365, 79, 1}, clAqua, E::All},
    {"probe path", kSetUp, 0, {265, 340, 11, 50}, clSilver, E::Contains},
    {"cone", kSetUp, 0, {201, 340, 62, 51}, clFuchsia, E::Contains},
    {"angle axis", kSetUp, 0, {500, 400, 90, 1}, clBlack, E::All},
    {"power axis", kSetUp, 0, {590, 271, 1, 130}, clBlack, E::All},
    {"mark of the value 1", kSetUp, 0, {588, 300, 4, 1}, clBlack, E::All},
    {"distance L", kSetUp, 0, {203, 415, 69, 1}, clBlack, E::All},
    {"rows below 540 untouched", kSetUp, 0, {0, 540, 792, 33}, clSilver, E::All},
    {"no text under the panel yet", kSetUp, 0, {40, 470, 740, 20}, clNavy, E::None},

    // ---- The measurement. ----
    {"second press: its sentence", kMeasuring, 0, {50, 475, 600, 16}, clNavy, E::Contains},
    {"sweep: the cable below the axis at +16°", kMeasuring, 3000, {280, 367, 99, 40}, clBlack, E::Contains},
    {"curve early", kMeasuring, kCurve - 1, {515, 400, 1, 1}, clRed, E::None},
    {"curve starts at 515", kMeasuring, kCurve, {515, 400, 1, 1}, clRed, E::All},
    {"curve through the top", kMeasuring, kCurve, {589, 300, 3, 1}, clRed, E::All},
    {"step 3: Theta in red", kMeasuring, 10200, {240, 495, 12, 18}, clRed, E::Contains},
    {"tangents early", kMeasuring, kTangents - 1, {545, 345, 12, 15}, clSilver, E::None},
    {"tangents dotted with the inherited silver brush", kMeasuring, kTangents, {545, 345, 12, 15}, clSilver, E::Contains},
    {"tangents dotted in black", kMeasuring, kTangents, {545, 345, 12, 15}, clBlack, E::Contains},
    {"feet of the tangents", kMeasuring, kFeet, {527, 401, 1, 19}, clBlack, E::All},
    {"dimension line of Theta", kMeasuring, kFeet, {532, 415, 48, 1}, clBlack, E::All},
    {"step 6 clears under the panel", kMeasuring, 16200, {40, 495, 740, 45}, clNavy, E::None},
    {"10 % level dash-dot with white gaps", kMeasuring, kTenPercent, {505, 390, 170, 1}, clWhite, E::Contains},
    {"10 % level black dashes", kMeasuring, kTenPercent, {505, 390, 20, 1}, clBlack, E::Contains},
    {"10 % level without silver", kMeasuring, kTenPercent, {505, 390, 170, 1}, clSilver, E::None},
    {"formula box", kMeasuring, kFormula, {445, 500, 110, 1}, clBlack, E::All},
    {"formula's fraction bar", kMeasuring, kFormula, {518, 518, 12, 1}, clRed, E::All},
};
// clang-format on

class Kord6AperturePictureFacts : public ::testing::TestWithParam<PictureFact> {};

// Rows called early look one millisecond before a step and pair with a row at the step itself,
// which pins the drawing to its moment. The cable row at 3000 follows tick Z = (3000 - 2100) / 100
// = 9, hence +16°.
TEST_P(Kord6AperturePictureFacts, Row) {
    EXPECT_TRUE(chaptertest::pictureFactHolds(GetParam()));
}
KORD_ROWS(Kord6AperturePictureFacts, kPictureFacts);

TEST(Kord6Aperture, BackDuringTheSweepThenSetUpAfresh) {
    Picture setUp;
    {
        // The counters and the probe position are variables of a namespace, shared by all
        // fixtures, so this one ends before the next begins.
        Kord6Fixture d;
        d.perform(kSetUp);
        setUp = d.picture();
    }
    Kord6Fixture f;
    f.perform(kMeasuring);
    // The tick Z = 19 has just run, so the probe stands at +6°, well before the end of the sweep.
    f.clock.advance(4000);
    const int sondeY = U6::SondeY;
    f.bild->Button5->click();
    // Long enough for the sweep to have reached -25° had its timer gone on.
    f.clock.advance(10000);
    EXPECT_EQ(U6::SondeY, sondeY); // stopped with the probe where it was
    // A single press must give the set-up again and not resume the measurement.
    f.bild->Button2->click();
    EXPECT_EQ(f.bild->Button2->caption(), "Start Messung");
    EXPECT_EQ(f.picture(), setUp);
}

} // namespace
