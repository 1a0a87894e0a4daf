// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The three diagrams tick by tick: on which tick each launch and arrival line appears and in
// which column, the beeps and their ticks, the ticks that draw nothing, the distances of the
// step-index rays, and where the counter stands at the end.

#include "Kord3TestSupport.h"

#include <string>
#include <vector>

using namespace kord3test;
using namespace kord;
using chaptertest::Picture;
using kordtest::Rect;

namespace {

// The bounding box of the pixels in which two pictures differ; empty if none.
Rect changedArea(const Picture& before, const Picture& after) {
    // The empty Rect is the start value: the first differing pixel becomes the box, and later ones
    // widen it. Changes at (60, 200) and (62, 201) give {60, 200, 3, 2}. Both pictures must have
    // the same size, since the loops and the index use the measures of `before` for both.
    Rect changed;
    for (int y = 0; y < before.height; ++y) {
        for (int x = 0; x < before.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * before.width + x;
            if (before.pixels[at] != after.pixels[at]) {
                changed = changed.united({x, y, 1, 1});
            }
        }
    }
    return changed;
}

// Whether `inner` lies wholly within `outer`.
bool within(const Rect& inner, const Rect& outer) {
    // Both rectangles are upright, so two opposite corners are enough. An `inner` equal to `outer`
    // has to pass, because the one-pixel rows of kChanges leave no slack.
    return outer.contains(inner.left, inner.top) && outer.contains(inner.right(), inner.bottom());
}

struct LineRow {
    const char* name;
    int diagram;
    int tick;
    int x;
    Colour colour;
};

// The three launch lines stand in the neighbouring columns 99 to 101, so none hides another. For
// graded-index the arrival columns keep the spacing of the ticks: each is the tick plus 63, as in
// 563 + 63 = 626.
const LineRow kLines[] = {
    {"step-index launch red", StepIndex, 50, 99, clRed},
    {"step-index launch blue", StepIndex, 50, 100, clBlue},
    {"step-index launch lime", StepIndex, 50, 101, clLime},
    {"step-index lime arrival", StepIndex, 506, 627, clLime},
    {"step-index blue arrival", StepIndex, 558, 687, clBlue},
    {"step-index red arrival", StepIndex, 576, 707, clRed},
    {"graded-index launch red", GradedIndex, 50, 99, clRed},
    {"graded-index launch blue", GradedIndex, 50, 100, clBlue},
    {"graded-index launch lime", GradedIndex, 50, 101, clLime},
    {"graded-index lime arrival", GradedIndex, 563, 626, clLime},
    {"graded-index red arrival", GradedIndex, 569, 632, clRed},
    {"graded-index blue arrival", GradedIndex, 576, 639, clBlue},
    {"monomode launch", Monomode, 50, 100, clFuchsia},
    {"monomode arrival", Monomode, 576, 625, clFuchsia},
};

class InstantLinesAppearOnTheirTick : public ::testing::TestWithParam<LineRow> {};

// A line from the time axis (row 350) up to row 311 in the ray's colour, which the tick
// before has not drawn yet.
TEST_P(InstantLinesAppearOnTheirTick, Row) {
    const LineRow& row = GetParam();
    const Rect line{row.x, 311, 1, 40};
    Chapter3 ch;
    // Stopping one tick early ties the line to its tick: the same rectangle must hold no pixel of
    // the colour now and nothing but the colour one tick later.
    ASSERT_TRUE(ch.startAndRunThrough(row.diagram, row.tick - 1));
    EXPECT_FALSE(chaptertest::holds(ch.surface(), line, row.colour, chaptertest::Expect::Contains));
    ASSERT_TRUE(ch.runThroughTick(row.diagram, row.tick));
    EXPECT_TRUE(chaptertest::holds(ch.surface(), line, row.colour, chaptertest::Expect::All));
    // The row above the line limits its height to the 40 rows from 311 to 350.
    EXPECT_NE(ch.surface().pixel(row.x, 310), row.colour);
    // Nothing later draws over it.
    ASSERT_TRUE(ch.playToEnd());
    EXPECT_TRUE(chaptertest::holds(ch.surface(), line, row.colour, chaptertest::Expect::All));
}
KORD_ROWS(InstantLinesAppearOnTheirTick, kLines);

struct BeepRow {
    const char* name;
    int diagram;
    std::vector<int> ticks;
};

// The rays launch together with one beep, and each arrival beeps on the tick on which kLines
// expects its line.
const BeepRow kBeeps[] = {
    {"step-index: launch, lime, blue, red", StepIndex, {50, 506, 558, 576}},
    {"graded-index: launch, lime, red, blue", GradedIndex, {50, 563, 569, 576}},
    {"monomode: launch, arrival", Monomode, {50, 576}},
};

class BeepsAndTheirTicks : public ::testing::TestWithParam<BeepRow> {};

TEST_P(BeepsAndTheirTicks, Row) {
    const BeepRow& row = GetParam();
    Chapter3 ch;
    ch.start(row.diagram);
    ASSERT_TRUE(ch.playToEnd());
    EXPECT_EQ(ch.beepTicks, row.ticks);
    EXPECT_EQ(ch.beeps(), int(row.ticks.size()));
}
KORD_ROWS(BeepsAndTheirTicks, kBeeps);

struct QuietRow {
    const char* name;
    int diagram;
    int first;
    int last;
};

// Both ends are inclusive. For monomode tick 600 draws the marks and tick 650 the closing text, so
// its quiet stretches are 577 to 599 and 601 to 649.
const QuietRow kQuiet[] = {
    {"step-index between red arrival and closing text", StepIndex, 577, 599},
    {"graded-index between blue arrival and bracket", GradedIndex, 577, 599},
    {"monomode between arrival line and marks", Monomode, 577, 599},
    {"monomode between marks and closing text", Monomode, 601, 649},
};

class QuietTicks : public ::testing::TestWithParam<QuietRow> {};

// The ticks first ... last draw nothing; the tick after them does.
TEST_P(QuietTicks, Row) {
    const QuietRow& row = GetParam();
    Chapter3 ch;
    ASSERT_TRUE(ch.startAndRunThrough(row.diagram, row.first - 1));
    const Picture before = ch.picture();
    ASSERT_TRUE(ch.runThroughTick(row.diagram, row.last));
    EXPECT_EQ(ch.picture(), before);
    ASSERT_TRUE(ch.runThroughTick(row.diagram, row.last + 1));
    EXPECT_NE(ch.picture(), before);
}
KORD_ROWS(QuietTicks, kQuiet);

struct ChangeRow {
    const char* name;
    int diagram;
    int tick;
    Rect area; // the bounding box of the pixels the tick changes
};

// The monomode ray advances one column per tick from column 50: tick 10 sets column 60 and tick
// 575 column 625. An area of one pixel has to be met exactly, while the bracket's is only an outer
// bound.
const ChangeRow kChanges[] = {
    {"monomode: one pixel before the fibre", Monomode, 10, {60, 200, 1, 1}},
    {"monomode: one pixel at the receiving end face", Monomode, 575, {625, 200, 1, 1}},
    {"monomode: only the arrival line at 576", Monomode, 576, {625, 311, 1, 40}},
    {"step-index: red pixel only after the blue arrival", StepIndex, 560, {610, 191, 1, 1}},
    {"step-index: red ray's last pixel", StepIndex, 575, {625, 194, 1, 1}},
    {"graded-index: nothing in the bracket's tick but the bracket",
     GradedIndex,
     600,
     {616, 355, 40, 40}},
};

class WhatOneTickChanges : public ::testing::TestWithParam<ChangeRow> {};

TEST_P(WhatOneTickChanges, Row) {
    const ChangeRow& row = GetParam();
    Chapter3 ch;
    ASSERT_TRUE(ch.startAndRunThrough(row.diagram, row.tick - 1));
    const Picture before = ch.picture();
    ASSERT_TRUE(ch.runThroughTick(row.diagram, row.tick));
    const Rect changed = changedArea(before, ch.picture());
    // A tick that draws nothing must fail here and not count as lying within the area.
    ASSERT_FALSE(changed.empty());
    EXPECT_TRUE(within(changed, row.area)) << "changed " << ::testing::PrintToString(changed);
}
KORD_ROWS(WhatOneTickChanges, kChanges);

// Includes `last` itself, so ticksUpTo(50) has 51 entries, 0 to 50; a negative `last` gives an
// empty list.
std::vector<int> ticksUpTo(int last) {
    std::vector<int> ticks;
    for (int tick = 0; tick <= last; ++tick) {
        ticks.push_back(tick);
    }
    return ticks;
}

struct DistanceRow {
    const char* name;
    bool lime; // WegGruen, else WegBlau
    int value;
    std::vector<int> ticks; // every tick that ends with that value
};

// The lists are exhaustive up to tick 600, so an empty one means that the value must not occur:
// lime goes from 525 after tick 505 straight to 527 after tick 506.
const DistanceRow kDistances[] = {
    {"lime still in the fibre", true, 525, {505}},
    {"lime never at 526", true, 526, {}},
    {"lime arrival once", true, 527, {506}},
    {"lime at the end", true, 635, {600}},
    {"blue at the end face", false, 525, {557}},
    {"blue arrival once", false, 526, {558}},
    {"lime 0 until the launch", true, 0, ticksUpTo(50)},
    {"blue 0 until the launch", false, 0, ticksUpTo(50)},
};

class StepIndexDistances : public ::testing::TestWithParam<DistanceRow> {};

TEST_P(StepIndexDistances, Row) {
    const DistanceRow& row = GetParam();
    Chapter3 ch;
    // Left over from an earlier diagram: the start delay resets both.
    UnitKord3::WegGruen = 526;
    // Both variables outlive a single Chapter3 and have to be set before start. If 526 stayed in
    // place, the rows that look for 526 would record extra ticks.
    UnitKord3::WegBlau = 526;
    ch.start(StepIndex);
    std::vector<int> seen;
    ASSERT_TRUE(ch.watchTicks(StepIndex, [&](int began) {
        if ((row.lime ? UnitKord3::WegGruen : UnitKord3::WegBlau) == row.value) {
            seen.push_back(began);
        }
        // The value is looked at before this return, so tick 600 itself is still recorded, which
        // the row for lime at 635 needs.
        return began == 600;
    }));
    EXPECT_EQ(seen, row.ticks);
}
KORD_ROWS(StepIndexDistances, kDistances);

struct CounterRow {
    const char* name;
    int diagram;
    int zaehler;
};

// The counter ends one past the last tick: 600 + 1 for step-index and graded-index, 650 + 1 for
// monomode. These chapter 3 diagrams count in the Zaehler of UnitKord4.
const CounterRow kCounters[] = {
    {"step-index", StepIndex, 601},
    {"graded-index", GradedIndex, 601},
    {"monomode", Monomode, 651},
};

class CounterAtTheEnd : public ::testing::TestWithParam<CounterRow> {};

TEST_P(CounterAtTheEnd, Row) {
    const CounterRow& row = GetParam();
    Chapter3 ch;
    ch.start(row.diagram);
    ASSERT_TRUE(ch.playToEnd());
    EXPECT_EQ(UnitKord4::Zaehler, row.zaehler);
}
KORD_ROWS(CounterAtTheEnd, kCounters);

TEST(Kord3Ticks, GradedIndexClosingTextOneSecondAfterTheBracket) {
    Chapter3 ch;
    ASSERT_TRUE(ch.startAndRunThrough(GradedIndex, 600));
    EXPECT_TRUE(ch.bild->Timer5->enabled());
    const Picture bracket = ch.picture();
    // 999 ms and then 1 ms enclose the deadline of Timer5: the text must not be there early and
    // must be there at 1000 ms.
    ch.play(999);
    EXPECT_EQ(ch.picture(), bracket);
    ch.play(1);
    const Rect changed = changedArea(bracket, ch.picture());
    ASSERT_FALSE(changed.empty());
    // The area is the lower part of the panel: 50 + 730 = 780 and 400 + 115 = 515 are the first
    // column and row past it.
    EXPECT_TRUE(within(changed, Rect{50, 400, 730, 115}))
        << "changed " << ::testing::PrintToString(changed);
    EXPECT_EQ(ch.bild->enabledTimers(), 0);
    EXPECT_TRUE(ch.bild->Button2->isEnabled());
}

} // namespace
