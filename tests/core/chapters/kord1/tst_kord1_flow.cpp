// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 1 as a screen: its page, the button that alternates between the two diagrams, the
// timer chains, the back button and the closing of the screen.

#include "Kord1TestSupport.h"
#include "forms/Button.h"
#include "forms/Label.h"

#include <string>
#include <vector>

using namespace kord1test;
using chaptertest::Picture;
using kordtest::geometryOf;
using kordtest::Rect;

namespace {

constexpr const char* kWindowTitle =
    "Wirkungsweise der Lichtwellenleiter, Strahlenoptische Betrachtung";
constexpr const char* kRefractionTitle = "Brechung und Reflexion an den Grenzen optischer Medien.";
constexpr const char* kPropagationTitle = "Grundlagen der Ausbreitung der Lichtwellen im LWL.";

// Nominal length of each chain on an ideal clock, from the timers' intervals and tick counts:
// the first diagram has seven one-second steps of Timer1 and 234 + 384 + 256 ticks of 25 ms;
// the second 150 + 233 ticks (Timer5, Timer6) and 383 ticks (Timer8) of 15 ms, two ticks of
// Timer7 and three of Timer9 and one of Timer11 at one second, and 381 ticks of 55 ms.
constexpr int kRefractionMs = 7 * 1000 + (234 + 384 + 256) * 25;
constexpr int kPropagationMs = (2 + 3 + 1) * 1000 + (150 + 233 + 383) * 15 + 381 * 55;

TEST(Kord1Flow, PageOnOpening) {
    Chapter1 ch;
    TBild1* bild = ch.bild;
    EXPECT_EQ(bild->caption(), kWindowTitle);
    EXPECT_EQ(bild->colour(), kord::clSilver);
    EXPECT_EQ(bild->left(), 100);
    EXPECT_EQ(bild->top(), 50);
    EXPECT_EQ(bild->outerWidth(), 800);
    EXPECT_EQ(bild->outerHeight(), 600);
    EXPECT_EQ(bild->Button1->caption(), "Start");
    EXPECT_EQ(bild->Button2->caption(), "Zurück zum Menü");
    EXPECT_EQ(geometryOf(*bild->Button1), (Rect{300, 535, 100, 25}));
    EXPECT_EQ(geometryOf(*bild->Button2), (Rect{400, 535, 113, 25}));
    EXPECT_TRUE(bild->Button1->isVisible());
    EXPECT_TRUE(bild->Button2->isVisible());
    EXPECT_FALSE(bild->Image1->isVisible());
    EXPECT_EQ(bild->labels().size(), std::size_t(13));
    for (const auto* label : bild->labels()) {
        EXPECT_TRUE(label->isVisible()) << label->name();
    }
    EXPECT_EQ(bild->timers().size(), std::size_t(11));
    EXPECT_EQ(ch.enabledTimer(), 0);
    EXPECT_EQ(UnitKord1::Textseite, 1);
    EXPECT_EQ(UnitKord1::Abschnitt, 0);
}

struct PageLabelRow {
    const char* name;
    const char* label;
    Rect bounds;
    const char* caption;
};

const PageLabelRow kPageLabels[] = {
    {"heading on top, blue",
     "Label13",
     {50, 50, 700, 25},
     "1. Grundlagen der Wirkungsweise der Lichtwellenleiter"},
    {"first body line",
     "Label1",
     {50, 100, 720, 25},
     "Die physikalische Grundlage der Nachrichtenübertragung über Lichtwellenleiter sind"},
    {"hyphenated line end kept",
     "Label3",
     {50, 150, 720, 25},
     "mit unterschiedlicher Brechzahl (Dichte). Während Luft (eigentlich Vakuum) die "
     "Brech-"},
    {"two-line body label is taller",
     "Label8",
     {50, 275, 720, 45},
     "indexfaser vorgestellt und die Begriffe Akzeptanzwinkel und Numerische Apertur "
     "abgeleitet."},
    {"Label11 is the first list item",
     "Label11",
     {100, 395, 300, 25},
     "- strahlenoptische Betrachtung,"},
    {"Label10 is the second list item",
     "Label10",
     {100, 420, 300, 25},
     "- wellenoptische Betrachtung."},
    {"blank before the exclamation mark",
     "Label12",
     {50, 445, 700, 20},
     "Den folgenden Beispielen wurde die strahlenoptische Betrachtung zugrundegelegt !"},
};

class PageLabels : public ::testing::TestWithParam<PageLabelRow> {};

TEST_P(PageLabels, Row) {
    const PageLabelRow& row = GetParam();
    Chapter1 ch;
    auto* label = dynamic_cast<kord::forms::Label*>(ch.bild->control(row.label));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(geometryOf(*label), row.bounds);
    EXPECT_EQ(label->caption(), row.caption);
}
KORD_ROWS(PageLabels, kPageLabels);

struct AlternationRow {
    const char* name;
    int presses;
    const char* nextCaption;
    const char* windowTitle;
    int firstTimer;
    int abschnitt;
};

const AlternationRow kAlternation[] = {
    // "Start" must run the first set-up only, not fall through into the second.
    {"Start plays refraction only", 1, "Weiter", kRefractionTitle, 1, 1},
    {"Weiter plays propagation", 2, "Nochmal", kPropagationTitle, 5, 0},
    {"Nochmal plays refraction again", 3, "Weiter", kRefractionTitle, 1, 1},
    {"and propagation after that", 4, "Nochmal", kPropagationTitle, 5, 0},
};

class ButtonAlternatesDiagrams : public ::testing::TestWithParam<AlternationRow> {};

TEST_P(ButtonAlternatesDiagrams, Row) {
    const AlternationRow& row = GetParam();
    Chapter1 ch;
    int runningAfterPress = 0;
    for (int i = 0; i < row.presses; ++i) {
        ch.bild->Button1->click();
        runningAfterPress = ch.enabledTimer();
        ch.clock.advance(3000); // so that the next press lands in the middle of an animation
    }
    // Right after the press only the chain's first timer runs.
    EXPECT_EQ(runningAfterPress, row.firstTimer);
    EXPECT_EQ(ch.bild->Button1->caption(), row.nextCaption);
    EXPECT_EQ(ch.bild->Button2->caption(), "Zurück");
    EXPECT_EQ(ch.bild->caption(), row.windowTitle);
    EXPECT_EQ(UnitKord1::Abschnitt, row.abschnitt);
    EXPECT_EQ(UnitKord1::Textseite, 0);
    EXPECT_TRUE(ch.bild->Image1->isVisible());
    EXPECT_EQ(geometryOf(*ch.bild->Image1), (Rect{0, 0, 792, 573}));
    EXPECT_EQ(ch.canvas().width(), 792);
    EXPECT_EQ(ch.canvas().height(), 573);
    for (const auto* label : ch.bild->labels()) {
        EXPECT_FALSE(label->isVisible()) << label->name();
    }
}
KORD_ROWS(ButtonAlternatesDiagrams, kAlternation);

struct ChainRow {
    const char* name;
    int presses;
    std::vector<int> chain;
    int duration;
};

const ChainRow kChains[] = {
    {"refraction: texts between the rays", 1, {1, 2, 1, 3, 1, 4}, kRefractionMs},
    {"propagation: rays, headings, fibre end, summary", 2, {5, 6, 7, 8, 9, 10, 11}, kPropagationMs},
};

class ChainRunsOneTimerAtATime : public ::testing::TestWithParam<ChainRow> {};

TEST_P(ChainRunsOneTimerAtATime, Row) {
    const ChainRow& row = GetParam();
    Chapter1 ch;
    for (int i = 1; i < row.presses; ++i) {
        ch.bild->Button1->click();
    }
    ch.bild->Button1->click();
    const auto start = ch.clock.now();
    std::vector<int> seen;
    int current = ch.enabledTimer();
    seen.push_back(current);
    while (current != 0) {
        ch.clock.advance(1);
        const int now = ch.enabledTimer();
        ASSERT_NE(now, -1) << "two timers enabled at once";
        if (now != current && now != 0) {
            seen.push_back(now);
        }
        current = now;
        ASSERT_LE(ch.clock.now() - start, row.duration) << "the chain runs too long";
    }
    EXPECT_EQ(seen, row.chain);
    EXPECT_EQ(ch.clock.now() - start, row.duration);
    // The picture stands: no further tick changes it.
    const Picture done = ch.picture();
    ch.clock.advance(5000);
    EXPECT_EQ(ch.picture(), done);
}
KORD_ROWS(ChainRunsOneTimerAtATime, kChains);

struct InterruptionRow {
    const char* name;
    int pressesBefore;
    int interruptAfterMs;
    // The number of the timer that must be running at the interruption.
    int interruptedTimer;
};

const InterruptionRow kInterruptions[] = {
    {"Weiter during the refracted ray", 1, 4000, 2},
    {"Weiter during the critical ray", 1, 15000, 3},
    {"Weiter during the reflected ray", 1, 25000, 4},
    {"Nochmal during the dotted normal's pen", 2, 2250, 6},
    {"Nochmal during the cladding ray", 2, 8000, 8},
    {"Nochmal during the acceptance rays", 2, 20000, 10},
};

class PressMidAnimationRestartsCleanly : public ::testing::TestWithParam<InterruptionRow> {};

// A press in the middle of an animation stops the old chain at once and plays the next
// diagram from its start: the picture it ends with is the one a clean run gives.
TEST_P(PressMidAnimationRestartsCleanly, Row) {
    const InterruptionRow& row = GetParam();

    Chapter1 clean;
    for (int i = 0; i <= row.pressesBefore; ++i) {
        clean.bild->Button1->click();
    }
    ASSERT_TRUE(clean.playToEnd());
    const Picture expected = clean.picture();

    Chapter1 ch;
    for (int i = 1; i < row.pressesBefore; ++i) {
        ch.bild->Button1->click();
    }
    ch.bild->Button1->click();
    ch.clock.advance(row.interruptAfterMs);
    EXPECT_EQ(ch.enabledTimer(), row.interruptedTimer);
    ch.bild->Button1->click();
    const int next = ch.enabledTimer();
    EXPECT_TRUE(next == 1 || next == 5) << next;
    EXPECT_NE(next, row.interruptedTimer);
    ASSERT_TRUE(ch.playToEnd());
    EXPECT_EQ(ch.picture(), expected);
}
KORD_ROWS(PressMidAnimationRestartsCleanly, kInterruptions);

struct BackRow {
    const char* name;
    int presses;
    int runMs;
    const char* keptTitle;
};

const BackRow kBack[] = {
    {"during the first diagram", 1, 5000, kRefractionTitle},
    {"after the complete second diagram", 2, 60000, kPropagationTitle},
};

class BackButtonReturnsToPage : public ::testing::TestWithParam<BackRow> {};

TEST_P(BackButtonReturnsToPage, Row) {
    const BackRow& row = GetParam();
    Chapter1 ch;
    for (int i = 0; i < row.presses; ++i) {
        ch.bild->Button1->click();
    }
    ch.clock.advance(row.runMs);
    const Picture shown = ch.picture();
    ch.bild->Button2->click();

    EXPECT_EQ(ch.enabledTimer(), 0);
    EXPECT_FALSE(ch.bild->Image1->isVisible());
    for (const auto* label : ch.bild->labels()) {
        EXPECT_TRUE(label->isVisible()) << label->name();
    }
    EXPECT_EQ(ch.bild->Button1->caption(), "Start");
    EXPECT_EQ(ch.bild->Button2->caption(), "Zurück zum Menü");
    EXPECT_EQ(ch.bild->caption(), row.keptTitle);
    EXPECT_EQ(UnitKord1::Textseite, 1);
    EXPECT_EQ(UnitKord1::Abschnitt, 0);
    EXPECT_FALSE(ch.bild->isClosed());
    EXPECT_EQ(ch.menuShown, 0);
    // The hidden surface keeps its picture, and no tick of the stopped chain follows.
    ch.clock.advance(5000);
    EXPECT_EQ(ch.picture(), shown);

    // "Start" on the page plays the first diagram from its beginning.
    ch.bild->Button1->click();
    EXPECT_EQ(ch.bild->caption(), kRefractionTitle);
    EXPECT_EQ(ch.enabledTimer(), 1);
    EXPECT_EQ(UnitKord1::Phase, 0);
    EXPECT_EQ(ch.pixel(385, 300), kord::clAqua); // the surface is cleared: no normal yet
}
KORD_ROWS(BackButtonReturnsToPage, kBack);

struct ClosingRow {
    const char* name;
    bool viaBackButton;
    int presses;
};

const ClosingRow kClosing[] = {
    {"back button on the page after a diagram", true, 1},
    {"title bar during the first diagram", false, 1},
    {"title bar during the second diagram", false, 2},
};

class ClosingStopsAndResets : public ::testing::TestWithParam<ClosingRow> {};

TEST_P(ClosingStopsAndResets, Row) {
    const ClosingRow& row = GetParam();
    Chapter1 ch;
    for (int i = 0; i < row.presses; ++i) {
        ch.bild->Button1->click();
    }
    ch.clock.advance(12000);
    EXPECT_NE(UnitKord1::Phase, 0);
    if (row.viaBackButton) {
        ch.bild->Button2->click(); // to the page
        EXPECT_FALSE(ch.bild->isClosed());
        ch.bild->Button2->click(); // one press on the page closes
    } else {
        ch.bild->Close();
    }
    EXPECT_TRUE(ch.bild->isClosed());
    EXPECT_FALSE(ch.bild->isVisible());
    EXPECT_EQ(ch.menuShown, 1);
    EXPECT_EQ(ch.enabledTimer(), 0);
    EXPECT_EQ(UnitKord1::Zaehler, 0);
    EXPECT_EQ(UnitKord1::Phase, 0);
    EXPECT_FALSE(ch.app.terminated());
    const Picture left = ch.picture();
    ch.clock.advance(5000);
    EXPECT_EQ(ch.picture(), left);
}
KORD_ROWS(ClosingStopsAndResets, kClosing);

TEST(Kord1Flow, NewVisitStartsAfresh) {
    Chapter1 ch;
    ch.bild->Button1->click();
    ch.bild->Button1->click();
    ch.bild->Button1->click(); // "Nochmal": the next press would start the second diagram
    ch.clock.advance(3000);
    EXPECT_EQ(UnitKord1::Abschnitt, 1);
    ch.bild->Close(); // title bar, in the middle of the animation
    ASSERT_TRUE(ch.bild->isClosed());

    TBild1* first = ch.bild;
    ch.open();
    EXPECT_NE(ch.bild, first);
    EXPECT_EQ(ch.bild->caption(), kWindowTitle);
    EXPECT_EQ(ch.bild->Button1->caption(), "Start");
    EXPECT_EQ(ch.bild->Button2->caption(), "Zurück zum Menü");
    EXPECT_EQ(UnitKord1::Abschnitt, 0);
    EXPECT_FALSE(ch.bild->Image1->hasCanvas());
    ch.bild->Button1->click();
    EXPECT_EQ(ch.bild->caption(), kRefractionTitle);
    EXPECT_EQ(ch.enabledTimer(), 1);
}

struct TickRow {
    const char* name;
    int diagram;
    int timer;
    int value;
    bool draws;
};

// Which ticks draw: the ticks that only hand over to another timer draw nothing, so that the
// picture pauses there.
const TickRow kTicks[] = {
    {"Timer2 Z 232 still draws", 1, 2, 232, true},
    {"Timer2 Z 233 is a pause", 1, 2, 233, false},
    {"Timer2 Z 234 hands over", 1, 2, 234, false},
    {"Timer3 Z 383 still draws", 1, 3, 383, true},
    {"Timer3 Z 384 hands over", 1, 3, 384, false},
    {"Timer4 Z 256 ends", 1, 4, 256, false},
    {"Timer1 segment 1 hands over", 1, 1, 1, false},
    {"Timer1 segment 3 hands over", 1, 1, 3, false},
    {"Timer1 segment 5 writes", 1, 1, 5, true},
    {"Timer1 segment 6 hands over", 1, 1, 6, false},
    {"Timer5 P 150 marks the reflection", 2, 5, 150, true},
    {"Timer7 Takt 1 hands over", 2, 7, 1, false},
    {"Timer8 P 271 writes the cladding modes", 2, 8, 271, true},
    {"Timer8 P 383 hands over", 2, 8, 383, false},
    {"Timer9 Takt 1 draws the fibre end", 2, 9, 1, true},
    {"Timer9 Takt 2 hands over", 2, 9, 2, false},
};

class HandOverTicksDrawNothing : public ::testing::TestWithParam<TickRow> {};

TEST_P(HandOverTicksDrawNothing, Row) {
    const TickRow& row = GetParam();
    Chapter1 ch;
    for (int press = 0; press < row.diagram; ++press) {
        ch.bild->Button1->click();
    }
    ASSERT_TRUE(ch.runThroughTick(row.timer, row.value - 1));
    EXPECT_EQ(ch.tickChangesPicture(row.timer, row.value), std::optional(row.draws));
}
KORD_ROWS(HandOverTicksDrawNothing, kTicks);

} // namespace
