// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 6, fault location: the principle page and the endless pulse-echo example with its
// clock Z, the pulses in the fibre, the recording on the oscillograph, the repetition of the
// cycle, and stopping and resuming.

#include "Kord6Fixture.h"
#include "chapters/framework/SharedProgress.h"

#include <string>
#include <vector>

using namespace kord;
namespace U6 = chapters::UnitKord6;
using chapters::UnitKord4::Zaehler;
using chaptertest::Expect;
using chaptertest::holdsColour;
using chaptertest::Kord6Fixture;
using chaptertest::Picture;
using chaptertest::Rect;

namespace {

// The moment, after the example's press, of the tick with clock value z in cycle `cycle`
// (1, 2, ...): the first cycle waits two 200 ms ticks (Z = -2 and the launch at Z = 0), the
// ticks from Z = 2 to Z = 1120 come every 10 ms, and each later launch 500 ms after that.
int momentOf(int cycle, int z) {
    const int launch = cycle == 1 ? 400 : 6500 + (cycle - 2) * 6100;
    return launch + 5 * z;
}

struct Fixture : Kord6Fixture {
    int elapsed = 0;
    Fixture() { perform({"3", "3"}); }
    // Plays on to the tick with clock value z of the given cycle.
    void playTo(int cycle, int z) {
        const int moment = momentOf(cycle, z);
        clock.advance(moment - elapsed);
        elapsed = moment;
    }
    // The x of the fuchsia 2 x 2 blocks in the fibre's core.
    std::vector<int> pulses() const {
        std::vector<int> found;
        for (int x = 140; x <= 705; ++x) {
            if (surface().pixel(x, 350) == clFuchsia && surface().pixel(x + 1, 350) == clFuchsia &&
                surface().pixel(x, 351) == clFuchsia && surface().pixel(x + 1, 351) == clFuchsia) {
                found.push_back(x);
                ++x;
            }
        }
        return found;
    }
    int fuchsiaInCore() const {
        return chaptertest::countPixels(surface(), {140, 350, 570, 2}, clFuchsia);
    }
    // The rightmost black pixel of the recording's baseline.
    int recordedUpTo() const {
        int last = 0;
        for (int x = 31; x <= 78; ++x) { // inside the screen's outline
            if (surface().pixel(x, 360) == clBlack) {
                last = x;
            }
        }
        return last;
    }
};

using E = Expect;

struct AreaRow {
    const char* name;
    Rect area;
    Colour colour;
    Expect expect;
};

// clang-format off
const AreaRow kPrinciplePage[] = {
    {"underline", {30, 40, 190, 1}, clNavy, E::All},
    {"underline ends at 219", {220, 40, 20, 1}, clNavy, E::None},
    {"formula box outline navy", {350, 152, 115, 1}, clNavy, E::All},
    {"formula's fraction bar", {400, 173, 40, 1}, clRed, E::All},
    {"white panel", {5, 240, 783, 50}, clWhite, E::All},
    {"oscillograph screen teal", {51, 386, 9, 40}, clTeal, E::All},
    {"screen picture in aqua", {60, 435, 5, 1}, clAqua, E::All},
    {"trigger box", {175, 325, 50, 1}, clBlack, E::All},
    {"fibre from the laser to the joint", {325, 350, 45, 1}, clTeal, E::All},
    {"joint", {599, 348, 1, 4}, clBlack, E::All},
    {"fibre behind the joint", {602, 350, 98, 1}, clTeal, E::All},
    {"beam splitter two pixels wide", {370, 345, 11, 11}, clFuchsia, E::Contains},
    {"outgoing power in red", {420, 314, 45, 30}, clRed, E::Contains},
    {"returning power in blue", {545, 350, 50, 35}, clBlue, E::Contains},
    {"closing text in blue", {30, 500, 700, 36}, clBlue, E::Contains},
    {"rows below 540 untouched", {0, 540, 792, 33}, clSilver, E::All},
};
// clang-format on

class Kord6FaultLocationPrinciplePage : public ::testing::TestWithParam<AreaRow> {};

TEST_P(Kord6FaultLocationPrinciplePage, Row) {
    const AreaRow& row = GetParam();
    Kord6Fixture f;
    f.bild->Button3->click();
    EXPECT_EQ(f.bild->enabledTimers(), 0);
    EXPECT_TRUE(holdsColour(f.surface(), row.area, row.colour, row.expect));
}
KORD_ROWS(Kord6FaultLocationPrinciplePage, kPrinciplePage);

TEST(Kord6FaultLocation, FirstTickDrawsNothing) {
    Fixture f;
    const Picture pressed = f.picture();
    EXPECT_TRUE(holdsColour(f.surface(), {5, 240, 783, 50}, clWhite, Expect::All));
    EXPECT_EQ(f.surface().pixel(350, 350), clBlack); // the inhomogeneity mark
    EXPECT_EQ(f.bild->Timer1->interval(), 200);
    f.clock.advance(200);
    EXPECT_EQ(Zaehler, 0);
    EXPECT_EQ(f.picture(), pressed);
    f.clock.advance(200);
    EXPECT_EQ(Zaehler, 2);
    EXPECT_NE(f.picture(), pressed); // the laser fires on the second tick
}

struct ClockRow {
    const char* name;
    int cycle;
    int z;
    int interval; // after the tick
};

// clang-format off
const ClockRow kClockAndIntervals[] = {
    {"launch", 1, 0, 10},
    {"outgoing pulse at the inhomogeneity", 1, 200, 10},
    {"first echo recorded", 1, 402, 10},
    {"second echo recorded", 1, 1102, 10},
    {"fade", 1, 1120, 500},
    {"second launch", 2, 0, 10},
    {"second fade", 2, 1120, 500},
    {"fifth cycle", 5, 550, 10},
};
// clang-format on

class Kord6FaultLocationClockAndIntervals : public ::testing::TestWithParam<ClockRow> {};

TEST_P(Kord6FaultLocationClockAndIntervals, Row) {
    const ClockRow& row = GetParam();
    Fixture f;
    f.playTo(row.cycle, row.z);
    EXPECT_EQ(Zaehler, row.z == 1120 ? 0 : row.z + 2);
    EXPECT_EQ(f.bild->Timer1->interval(), row.interval);
    // No tick comes before the next one is due.
    f.clock.advance(row.interval - 1);
    EXPECT_EQ(Zaehler, row.z == 1120 ? 0 : row.z + 2);
    f.clock.advance(1);
    EXPECT_EQ(Zaehler, row.z == 1120 ? 2 : row.z + 4);
}
KORD_ROWS(Kord6FaultLocationClockAndIntervals, kClockAndIntervals);

struct PulsesRow {
    const char* name;
    int z;
    std::vector<int> blocks;
};

// clang-format off
const PulsesRow kPulses[] = {
    {"departure", 2, {152}},
    {"outgoing", 100, {250}},
    {"at the inhomogeneity", 200, {350}},
    {"first echo starts back", 202, {347, 352}},
    {"both moving", 300, {249, 450}},
    {"first echo at the port", 400, {149, 550}},
    {"first echo arrived", 402, {552}},
    {"outgoing at the fibre end", 550, {700}},
    {"second echo starts back", 552, {698}},
    {"second echo passing the mark", 900, {350}},
    {"second echo at the port", 1100, {150}},
    {"second echo arrived", 1102, {}},
};
// clang-format on

class Kord6FaultLocationPulsesInTheFibre : public ::testing::TestWithParam<PulsesRow> {};

TEST_P(Kord6FaultLocationPulsesInTheFibre, Row) {
    const PulsesRow& row = GetParam();
    for (int cycle : {1, 2}) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        Fixture f;
        f.playTo(cycle, row.z);
        EXPECT_EQ(f.pulses(), row.blocks);
        EXPECT_EQ(f.fuchsiaInCore(), 4 * int(row.blocks.size()));
    }
}
KORD_ROWS(Kord6FaultLocationPulsesInTheFibre, kPulses);

struct MarkRow {
    const char* name;
    int z;
    Colour core; // the mark's pixels in the core rows
};

// clang-format off
const MarkRow kMark[] = {
    {"before the pulse", 196, clBlack},
    {"outgoing pulse over the mark", 200, clFuchsia},
    {"restored at 202", 202, clBlack},
    {"second echo over it", 900, clFuchsia},
    {"erased behind it at 902", 902, clWhite},
    {"restored at 904", 904, clBlack},
};
// clang-format on

class Kord6FaultLocationInhomogeneityMarkRestored : public ::testing::TestWithParam<MarkRow> {};

TEST_P(Kord6FaultLocationInhomogeneityMarkRestored, Row) {
    const MarkRow& row = GetParam();
    Fixture f;
    f.playTo(1, row.z);
    EXPECT_EQ(f.surface().pixel(350, 350), row.core);
    EXPECT_EQ(f.surface().pixel(350, 351), row.core);
    EXPECT_TRUE(holdsColour(f.surface(), {348, 347, 4, 1}, clBlack, Expect::All));
}
KORD_ROWS(Kord6FaultLocationInhomogeneityMarkRestored, kMark);

struct DotsRow {
    const char* name;
    int z;
    int upTo; // in the second cycle, over the grey recording
};

// clang-format off
const DotsRow kRecordingDots[] = {
    {"launch", 0, 32},
    {"departure draws no dot", 2, 32},
    {"Z 36 at 33", 36, 33},
    {"Z 38 at 34", 38, 34},
    {"Z 200 at 40", 200, 40},
    {"Z 400 at 48", 400, 48},
    {"Z 402 with the echo", 402, 48},
    {"Z 412 at 48", 412, 48},
    {"Z 414 at 49", 414, 49},
    {"Z 1100 at 76", 1100, 76},
    {"Z 1102 with the echo", 1102, 76},
};
// clang-format on

class Kord6FaultLocationRecordingDots : public ::testing::TestWithParam<DotsRow> {};

TEST_P(Kord6FaultLocationRecordingDots, Row) {
    const DotsRow& row = GetParam();
    Fixture f;
    f.playTo(2, row.z);
    EXPECT_EQ(f.recordedUpTo(), row.upTo);
    // Beyond the last dot the recording of the first cycle is still grey.
    if (row.upTo < 76) {
        EXPECT_TRUE(
            holdsColour(f.surface(), {row.upTo + 1, 360, 76 - row.upTo, 1}, clGray, Expect::All));
    }
}
KORD_ROWS(Kord6FaultLocationRecordingDots, kRecordingDots);

// The launch pulse at x 32 (25 pixels high), the first echo at 48 (15), the second at 76 (10)
// and the baseline between them; then the whole recording fades to grey, and nothing is
// recorded at Z = 1120 (x 77).
TEST(Kord6FaultLocation, RecordingColumnsAndFade) {
    Fixture f;
    const Rect screen{31, 331, 48, 38};
    f.playTo(1, 1102);
    EXPECT_TRUE(holdsColour(f.surface(), {32, 336, 1, 25}, clBlack, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {48, 346, 1, 15}, clBlack, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {76, 351, 1, 10}, clBlack, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {32, 360, 45, 1}, clBlack, Expect::All));
    EXPECT_EQ(chaptertest::countPixels(f.surface(), screen, clBlack), 45 + 24 + 14 + 9);
    f.playTo(1, 1120);
    EXPECT_EQ(chaptertest::countPixels(f.surface(), screen, clBlack), 0);
    EXPECT_EQ(chaptertest::countPixels(f.surface(), screen, clGray), 45 + 24 + 14 + 9);
    EXPECT_EQ(f.surface().pixel(77, 360), clSilver);
}

struct LabelRow {
    const char* name;
    int z;
    Rect area;
    Colour colour;
    Expect expect;
};

// clang-format off
const LabelRow kLabels[] = {
    {"0: Laserimpuls in fuchsia", 0, {125, 390, 70, 14}, clFuchsia, E::Contains},
    {"0: port lit", 0, {147, 349, 3, 3}, clFuchsia, E::All},
    {"2: Laserimpuls pale", 2, {125, 390, 70, 14}, clSilver, E::Contains},
    {"2: port dark", 2, {147, 349, 3, 3}, clWhite, E::All},
    {"2: recording caption pale", 2, {5, 380, 100, 44}, clSilver, E::Contains},
    {"2: hinlaufender Impuls", 2, {250, 390, 120, 14}, clFuchsia, E::Contains},
    {"2: propagation heading", 2, {300, 420, 230, 14}, clNavy, E::Contains},
    {"202: relabelled", 202, {500, 390, 120, 14}, clFuchsia, E::Contains},
    {"402: label removed", 402, {250, 390, 240, 14}, clFuchsia, E::None},
    {"402: caption navy", 402, {5, 380, 100, 44}, clNavy, E::Contains},
    {"552: far label removed", 552, {520, 390, 100, 14}, clFuchsia, E::None},
    {"552: fibre-end echo label", 552, {300, 390, 200, 14}, clFuchsia, E::Contains},
    {"1102: label removed", 1102, {250, 390, 400, 14}, clFuchsia, E::None},
    {"1120: caption pale again", 1120, {5, 380, 100, 44}, clNavy, E::None},
    {"1120: closing sentence", 1120, {30, 465, 700, 16}, clNavy, E::Contains},
    {"1118: no closing sentence yet", 1118, {30, 465, 700, 16}, clNavy, E::None},
};
// clang-format on

class Kord6FaultLocationLabelsAlongTheCycle : public ::testing::TestWithParam<LabelRow> {};

TEST_P(Kord6FaultLocationLabelsAlongTheCycle, Row) {
    const LabelRow& row = GetParam();
    Fixture f;
    f.playTo(1, row.z);
    EXPECT_TRUE(holdsColour(f.surface(), row.area, row.colour, row.expect));
}
KORD_ROWS(Kord6FaultLocationLabelsAlongTheCycle, kLabels);

// The fade leaves the pen grey, so every later launch outlines the lit port in grey; the
// first launch outlines it in black.
TEST(Kord6FaultLocation, LaterLaunchOutlinesThePortInGrey) {
    Fixture f;
    const Rect port{146, 348, 5, 5};
    f.playTo(1, 0);
    EXPECT_TRUE(holdsColour(f.surface(), port, clBlack, Expect::Contains));
    EXPECT_TRUE(holdsColour(f.surface(), port, clGray, Expect::None));
    f.playTo(2, 0);
    EXPECT_TRUE(holdsColour(f.surface(), port, clGray, Expect::Contains));
    EXPECT_TRUE(holdsColour(f.surface(), port, clBlack, Expect::None));
    EXPECT_TRUE(holdsColour(f.surface(), {147, 349, 3, 3}, clFuchsia, Expect::All));
    f.playTo(2, 2);
    EXPECT_TRUE(holdsColour(f.surface(), port, clBlack, Expect::Contains));
    EXPECT_TRUE(holdsColour(f.surface(), port, clGray, Expect::None));
}

// The laser fires again after every fade, and each cycle leaves the same picture.
TEST(Kord6FaultLocation, CycleRepeats) {
    Fixture f;
    f.playTo(2, 1120);
    const Picture endOfCycle = f.picture();
    f.playTo(2, 600);
    for (int cycle = 3; cycle <= 6; ++cycle) {
        SCOPED_TRACE("cycle " + std::to_string(cycle));
        f.playTo(cycle, 0);
        EXPECT_EQ(f.bild->Timer1->interval(), 10);
        f.playTo(cycle, 402);
        EXPECT_TRUE(holdsColour(f.surface(), {48, 346, 1, 15}, clBlack, Expect::All));
        EXPECT_EQ(f.pulses(), std::vector<int>{552});
        f.playTo(cycle, 1120);
        EXPECT_EQ(f.picture(), endOfCycle);
    }
}

struct StopRow {
    const char* name;
    int cycle;
    int z; // the last tick before Stop
};

// clang-format off
const StopRow kStops[] = {
    {"before the launch", 1, -2},
    {"outgoing pulse mid-fibre", 1, 300},
    {"echo mid-fibre", 1, 700},
    {"waiting for the next launch", 2, 1120},
};
// clang-format on

class Kord6FaultLocationStopFreezesAndResumeContinues : public ::testing::TestWithParam<StopRow> {};

// Stop freezes the picture; Fortsetzen goes on with the same clock value and interval, so that
// the run ends exactly as an uninterrupted one, only later.
TEST_P(Kord6FaultLocationStopFreezesAndResumeContinues, Row) {
    const StopRow& row = GetParam();
    const int moment = row.z < 0 ? 200 : momentOf(row.cycle, row.z);
    const int later = momentOf(row.cycle + 1, 500);
    Picture uninterrupted;
    {
        Fixture d;
        d.clock.advance(later);
        uninterrupted = d.picture();
    }
    Fixture f;
    f.clock.advance(moment);
    const int interval = f.bild->Timer1->interval();
    const Picture stopped = f.picture();
    f.bild->Button3->click();
    EXPECT_EQ(f.bild->Button3->caption(), "Fortsetzen");
    f.clock.advance(20000);
    EXPECT_EQ(f.picture(), stopped);
    f.bild->Button3->click();
    EXPECT_EQ(f.bild->Button3->caption(), "Fehlerortung");
    EXPECT_EQ(f.bild->Timer1->interval(), interval);
    f.clock.advance(later - moment);
    EXPECT_EQ(f.picture(), uninterrupted);
}
KORD_ROWS(Kord6FaultLocationStopFreezesAndResumeContinues, kStops);

// An hour of the endless example: the clock still runs through the same cycle, and the
// picture at a given point of the cycle is the one of the second cycle.
TEST(Kord6FaultLocation, AnHourOfPlayKeepsTheCycle) {
    const int lastCycle = 2 + 3600000 / 6100;
    Picture second;
    {
        Fixture d;
        d.playTo(2, 750);
        second = d.picture();
    }
    Fixture f;
    f.playTo(lastCycle, 750);
    EXPECT_EQ(Zaehler, 752);
    EXPECT_EQ(f.bild->Timer1->interval(), 10);
    EXPECT_EQ(f.picture(), second);
}

// Unlike the other sections' timers, the example's press sets its interval afresh, whatever
// the interrupted example had left.
TEST(Kord6FaultLocation, ExampleStartsAgainAtTwoHundred) {
    Fixture f;
    f.clock.advance(1000);
    EXPECT_EQ(f.bild->Timer1->interval(), 10);
    f.perform({"3", "3", "3", "3"}); // stop, resume, principle page, example
    EXPECT_EQ(f.bild->Button3->caption(), "Stop");
    EXPECT_EQ(f.bild->Timer1->interval(), 200);
    EXPECT_EQ(Zaehler, -2);
    f.clock.advance(399);
    EXPECT_EQ(Zaehler, 0);
    f.clock.advance(1);
    EXPECT_EQ(Zaehler, 2);
}

} // namespace
