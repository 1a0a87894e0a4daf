// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 4: the page, its buttons and captions, stopping a running sequence, the back
// button, and the two connector pages.

#include "chapters/kord4/UnitKord4.h"
#include "core/chapters/ChapterTest.h"
#include "core/chapters/SurfaceTest.h"

#include <string>
#include <vector>

using namespace kord;
using chapters::TBild4;
namespace U4 = chapters::UnitKord4;
using chaptertest::cropped;
using chaptertest::Expect;
using chaptertest::holdsColour;
using chaptertest::PageLabelRow;
using chaptertest::Picture;
using chaptertest::Rect;
using chaptertest::TimerRow;
using kordtest::geometryOf;
using Fixture = chaptertest::ChapterFixture<TBild4>;
using Actions = std::vector<std::string>;

namespace {

TEST(Kord4, OpensOnThePage) {
    Fixture f;
    EXPECT_EQ(f.bild->caption(), "Verbinden von Lichtwellenleitern");
    EXPECT_EQ(f.bild->left(), 100);
    EXPECT_EQ(f.bild->top(), 50);
    EXPECT_EQ(f.bild->outerWidth(), 800);
    EXPECT_EQ(f.bild->outerHeight(), 600);
    // The image is hidden but already has its surface, so what creation painted can be checked
    // before a diagram is shown.
    EXPECT_FALSE(f.bild->Image1->isVisible());
    EXPECT_EQ(geometryOf(*f.bild->Image1), (Rect{0, 0, 792, 573}));
    EXPECT_TRUE(f.labelsVisible(true));
    // FormCreate paints the whole surface silver.
    ASSERT_TRUE(f.bild->Image1->hasCanvas());
    EXPECT_EQ(f.surface().width(), 792);
    EXPECT_EQ(f.surface().height(), 573);
    EXPECT_TRUE(holdsColour(f.surface(), {0, 0, 792, 573}, clSilver, Expect::All));
    const std::vector<std::pair<forms::Button*, std::string>> buttons{
        {f.bild->Button1, "Kleben"},
        {f.bild->Button2, "Schweißen"},
        {f.bild->Button3, "Steckverbindung"},
        {f.bild->Button5, "Zurück zum Menu"}};
    // The buttons touch: each is 110 wide and starts where the previous one ends, at 125, 235, 345
    // and 455. The order of the vector is therefore the order on the screen.
    int left = 125;
    for (const auto& [button, caption] : buttons) {
        SCOPED_TRACE(caption);
        EXPECT_EQ(button->caption(), caption);
        EXPECT_EQ(geometryOf(*button), (Rect{left, 545, 110, 25}));
        EXPECT_TRUE(button->isEnabled());
        left += 110;
    }
    // The numbering skips 4, so the back button is Button5, and the action "5" in the tables means
    // that one.
    EXPECT_EQ(f.bild->control("Button4"), nullptr);
    EXPECT_EQ(f.bild->enabledTimers(), 0);
}

TEST(Kord4, CreateKeepsCountersButResetsPageAndConnector) {
    // The values have to be in place before the Fixture exists, because its construction creates
    // the form. Textseite and Steckseite begin with the opposite of what creation sets; the three
    // counters get different values, so that a reset or a mix-up shows.
    U4::Textseite = 0;
    U4::Steckseite = 1;
    U4::Zaehler = 5;
    U4::Phase = 6;
    U4::Hub = 7;
    Fixture f;
    EXPECT_EQ(U4::Textseite, 1);
    EXPECT_EQ(U4::Steckseite, 0);
    EXPECT_EQ(U4::Zaehler, 5);
    EXPECT_EQ(U4::Phase, 6);
    EXPECT_EQ(U4::Hub, 7);
}

// clang-format off
const PageLabelRow kPageLabels[] = {
    {"Label1 heading", "Label1", {30, 16, 350, 25}, 21, true, "4. Verbinden von Lichtwellenleitern"},
    {"Label2 umlauts", "Label2", {30, 56, 720, 25}, 19, false, "Die Lichtwellenleiter können lösbar oder nichtlösbar miteinander verbunden werden."},
    {"Label3 trailing blank", "Label3", {30, 88, 720, 25}, 19, false, "Nichtlösbare Verbindungen sind: "},
    {"Label4", "Label4", {30, 120, 720, 25}, 19, false, "- Kleben mittels eines Spezialklebstoffes mit gleicher Brechzahl wie der LWL-Kern,"},
    {"Label5 sharp s", "Label5", {30, 152, 720, 25}, 19, false, "- Schweißen, d.h. Herstellen einer stoffschlüssigen Verbindung der Fasern;"},
    {"Label6", "Label6", {30, 184, 720, 25}, 19, false, "Lösbare Verbindungen sind:"},
    {"Label7", "Label7", {30, 216, 720, 25}, 19, false, "- Steckverbinder mit leider sehr vielen unterschiedlichen Steckertypen,"},
    {"Label8", "Label8", {30, 248, 720, 25}, 19, false, "- sogenannte Fingerspleiße für kurzzeitige Verbindungen unter Laborbedingungen."},
    {"Label9 hyphenation kept", "Label9", {30, 296, 720, 45}, 19, false, "In diesem Abschnitt werden ihnen die unterschiedlichen Möglichkeiten der LWL-Ver- bindungen vorgestellt."},
};
// clang-format on

class Kord4PageLabels : public ::testing::TestWithParam<PageLabelRow> {};

// The captions in the table are verbatim, with the blank at the end of Label3 and the "LWL-Ver-
// bindungen" of Label9 kept as they are.
TEST_P(Kord4PageLabels, Row) {
    const PageLabelRow& row = GetParam();
    Fixture f;
    chaptertest::expectPageLabel(*f.bild, row.label, row.geometry, row.caption, row.pixelHeight,
                                 false, row.underline);
}
KORD_ROWS(Kord4PageLabels, kPageLabels);

// clang-format off
const TimerRow kTimers[] = {
    {"Timer1 gluing sequencer", 1, 2000},
    {"Timer2 coating removal", 2, 15},
    {"Timer3 centring", 3, 25},
    {"Timer4 sliding", 4, 25},
    {"Timer5 adhesive", 5, 25},
    {"Timer6 welding sequencer", 6, 2000},
    {"Timer7 coating removal", 7, 15},
    {"Timer8 sliding", 8, 25},
    {"Timer9 centring", 9, 25},
    {"Timer10 arc", 10, 2000},
};
// clang-format on

class Kord4Timers : public ::testing::TestWithParam<TimerRow> {};

TEST_P(Kord4Timers, Row) {
    const TimerRow& row = GetParam();
    Fixture f;
    // The timers are listed in the order of their numbers, to match the number in each row; an
    // added timer has to keep that order.
    chaptertest::expectTimerAsCreated(
        *f.bild,
        {f.bild->Timer1, f.bild->Timer2, f.bild->Timer3, f.bild->Timer4, f.bild->Timer5,
         f.bild->Timer6, f.bild->Timer7, f.bild->Timer8, f.bild->Timer9, f.bild->Timer10},
        row);
}
KORD_ROWS(Kord4Timers, kTimers);

constexpr const char* kConnector = "Steckverbindung";
constexpr const char* kMore = "Fortsetzung";
constexpr const char* kBack = "Zurück";
// Not the caption the page opens with: that one ends in "Menu", while a return from a diagram or
// connector page sets this text with the umlaut. The two must be kept apart.
constexpr const char* kMenu = "Zurück zum Menü";
// Advances the clock by 30 s, long enough for gluing or welding to finish, after which the first
// three buttons are enabled again.
constexpr const char* kEnd = "+30000";

// A digit in `actions` presses the button of that number, and "+n" lets n milliseconds pass. The
// names say what has gone wrong when a row fails, not what is expected: "gluing does not disable
// Kleben" expects "011", with Kleben disabled.
struct CaptionRow {
    const char* name;
    Actions actions;
    const char* enabled; // of Button1, Button2, Button3: "110" ...
    const char* caption3;
    const char* caption5;
    int textseite;
    // Alternates with presses of Button3: 1 while the first connector page is shown, 0 after the
    // second. Gluing, welding and the back button also leave it at 0.
    int steckseite;
};

// clang-format off
const CaptionRow kCaptions[] = {
    {"gluing does not disable Kleben", {"1"}, "011", kConnector, kBack, 0, 0},
    {"welding does not disable Schweißen", {"2"}, "101", kConnector, kBack, 0, 0},
    {"welding after gluing leaves Kleben disabled", {"1", "+3000", "2"}, "101", kConnector, kBack, 0, 0},
    {"gluing after welding leaves Schweißen disabled", {"2", "+3000", "1"}, "011", kConnector, kBack, 0, 0},
    {"finished gluing leaves Kleben disabled", {"1", kEnd}, "111", kConnector, kBack, 0, 0},
    {"finished welding leaves Schweißen disabled", {"2", kEnd}, "111", kConnector, kBack, 0, 0},
    {"first connector page caption not Fortsetzung", {"3"}, "111", kMore, kBack, 0, 1},
    {"second connector page falls through to the first", {"3", "3"}, "111", kConnector, kBack, 0, 0},
    {"third press does not start over", {"3", "3", "3"}, "111", kMore, kBack, 0, 1},
    {"connector page during gluing leaves Kleben disabled", {"1", "+3000", "3"}, "111", kMore, kBack, 0, 1},
    {"connector page during welding leaves Schweißen disabled", {"2", "+3000", "3"}, "111", kMore, kBack, 0, 1},
    {"gluing after a connector page keeps Fortsetzung", {"3", "1"}, "011", kConnector, kBack, 0, 0},
    {"welding after a connector page keeps Fortsetzung", {"3", "2"}, "101", kConnector, kBack, 0, 0},
    {"back from gluing leaves buttons as they were", {"1", "+3000", "5"}, "111", kConnector, kMenu, 1, 0},
    {"back from welding leaves buttons as they were", {"2", "5"}, "111", kConnector, kMenu, 1, 0},
    {"back from a connector page keeps Fortsetzung", {"3", "5"}, "111", kConnector, kMenu, 1, 0},
    {"diagram after return to the page keeps the menu caption", {"3", "5", "1"}, "011", kConnector, kBack, 0, 0},
};
// clang-format on

class Kord4CaptionsAndEnabledStates : public ::testing::TestWithParam<CaptionRow> {};

TEST_P(Kord4CaptionsAndEnabledStates, Row) {
    const CaptionRow& row = GetParam();
    Fixture f;
    f.perform(row.actions);
    std::string actual;
    for (const forms::Button* button : {f.bild->Button1, f.bild->Button2, f.bild->Button3}) {
        actual += button->isEnabled() ? '1' : '0';
    }
    EXPECT_EQ(actual, row.enabled);
    EXPECT_TRUE(f.bild->Button5->isEnabled());
    EXPECT_EQ(f.bild->Button3->caption(), row.caption3);
    EXPECT_EQ(f.bild->Button5->caption(), row.caption5);
    EXPECT_EQ(U4::Textseite, row.textseite);
    EXPECT_EQ(U4::Steckseite, row.steckseite);
    // The page and the image exclude each other: Textseite 1 shows the labels and hides the image,
    // 0 does the reverse.
    EXPECT_TRUE(f.labelsVisible(row.textseite == 1));
    EXPECT_EQ(f.bild->Image1->isVisible(), row.textseite == 0);
}
KORD_ROWS(Kord4CaptionsAndEnabledStates, kCaptions);

// The time counts from the click on the sequence's button and has to fall into the step that the
// row's name gives. A change to a timer's interval or to the length of a step moves the later
// steps, and these values must move with them.
struct InterruptRow {
    const char* name;
    int sequence;    // 1 gluing, 2 welding
    int ms;          // when the other button is pressed
    int interrupter; // 1, 2, 3 or 5
};

// clang-format off
const InterruptRow kInterrupts[] = {
    {"Schweißen during coating removal", 1, 3000, 2},
    {"Schweißen while the sequencer waits", 1, 9000, 2},
    {"Schweißen during centring", 1, 15000, 2},
    {"Schweißen during adhesive", 1, 17500, 2},
    {"Kleben during welding's sliding", 2, 12800, 1},
    {"Kleben during welding's centring", 2, 15100, 1},
    {"Kleben while the arc is shown", 2, 22000, 1},
    {"Kleben after the splice", 2, 24000, 1},
    {"Steckverbindung during adhesive", 1, 17500, 3},
    {"Steckverbindung while the arc timer waits", 2, 20000, 3},
    {"Zurück during coating removal", 1, 3000, 5},
    {"Zurück while the arc is shown", 2, 22000, 5},
};
// clang-format on

class Kord4ButtonPressedMidSequenceStopsItAtOnce : public ::testing::TestWithParam<InterruptRow> {};

TEST_P(Kord4ButtonPressedMidSequenceStopsItAtOnce, Row) {
    const InterruptRow& row = GetParam();
    // What the pressed button shows on a fresh screen, at once and 2 s plus one stripping tick
    // later. Played first: the unit's counters are shared by all screens.
    Picture direct;
    Picture directLater;
    {
        // The scope ends this screen before the second one is made, so that the two don't work on
        // the unit's variables at the same time.
        Fixture d;
        d.button(row.interrupter)->click();
        direct = d.picture();
        // 2000 ms are one tick of the sequencer and 15 ms one tick of the coating timer, Timer2 or
        // Timer7. The later picture is compared only when the pressed button starts a sequence;
        // the rows for the back button use neither picture.
        d.clock.advance(2000 + 15);
        directLater = d.picture();
    }

    Fixture f;
    f.button(row.sequence)->click();
    f.clock.advance(row.ms);
    // A sequence is a chain in which one timer at a time is on. If none were on, the row's time
    // would lie after the end and there would be nothing left to interrupt.
    ASSERT_EQ(f.bild->enabledTimers(), 1);
    const Picture before = f.picture();
    f.button(row.interrupter)->click();

    if (row.interrupter == 5) {
        // Back to the page; the hidden surface keeps the picture as it stood.
        EXPECT_EQ(f.bild->enabledTimers(), 0);
        EXPECT_TRUE(f.labelsVisible(true));
        EXPECT_EQ(f.picture(), before);
        // A minute is longer than either sequence lasts, so a timer still running would have
        // changed the picture by then.
        f.clock.advance(60000);
        EXPECT_EQ(f.picture(), before);
        return;
    }
    // The pressed button's own start, exactly as on a fresh screen.
    EXPECT_EQ(f.picture(), direct);
    if (row.interrupter == 3) {
        EXPECT_EQ(f.bild->enabledTimers(), 0);
        f.clock.advance(60000);
        EXPECT_EQ(f.picture(), direct);
        return;
    }
    // The one enabled timer has to be the new sequence's own sequencer, Timer1 for gluing or
    // Timer6 for welding. The count alone would also accept a timer left over from the old chain.
    const timing::Timer* sequencer = row.interrupter == 1 ? f.bild->Timer1 : f.bild->Timer6;
    EXPECT_EQ(f.bild->enabledTimers(), 1);
    EXPECT_TRUE(sequencer->enabled());
    // No tick of the old chain follows: nothing changes until the new sequence strips its
    // first column, 2 s plus one 15 ms tick later.
    f.clock.advance(2000 + 15 - 1);
    EXPECT_EQ(f.picture(), direct);
    // This millisecond completes the 2015 and must bring the first change; at 2014 the start
    // picture still stood. A stray tick of the old chain that draws would show in one of the two
    // comparisons.
    f.clock.advance(1);
    EXPECT_EQ(f.picture(), directLater);
}
KORD_ROWS(Kord4ButtonPressedMidSequenceStopsItAtOnce, kInterrupts);

TEST(Kord4, BackMidSequenceResetsCountersThenCloses) {
    Fixture f;
    f.perform({"2", "+15100"}); // centring
    // Hub must be above zero here, or the check for zero after the back button would prove
    // nothing.
    EXPECT_GT(U4::Hub, 0);
    f.bild->Button5->click();
    EXPECT_EQ(U4::Phase, 0);
    EXPECT_EQ(U4::Zaehler, 0);
    EXPECT_EQ(U4::Hub, 0);
    EXPECT_EQ(U4::Steckseite, 0);
    EXPECT_EQ(U4::Textseite, 1);
    EXPECT_FALSE(f.bild->Image1->isVisible());
    EXPECT_TRUE(f.bild->isVisible());
    EXPECT_EQ(f.menuShown, 0);
    // The first press led back to the page, so this second one closes the form and brings up the
    // menu once.
    f.bild->Button5->click();
    EXPECT_TRUE(f.bild->isClosed());
    EXPECT_FALSE(f.bild->isVisible());
    EXPECT_EQ(f.menuShown, 1);
    EXPECT_TRUE(f.menu->isVisible());
}

TEST(Kord4, TitleBarCloseMidSequenceStopsTimersAndShowsMenu) {
    Fixture f;
    f.perform({"1", "+3000"});
    // Kept to compare after the close: the back button sets both to 0, but this way out leaves
    // them as they were. It also goes straight to the menu, without the stop at the page.
    const int zaehler = U4::Zaehler;
    const int phase = U4::Phase;
    f.bild->closeRequested(); // the window manager's close request
    EXPECT_EQ(f.bild->enabledTimers(), 0);
    EXPECT_EQ(f.menuShown, 1);
    EXPECT_TRUE(f.menu->isVisible());
    // Closing changes no unit variable.
    EXPECT_EQ(U4::Zaehler, zaehler);
    EXPECT_EQ(U4::Phase, phase);
}

// The names again say what a failed row means. All asks for the colour in every pixel of the area,
// None in no pixel, Contains in at least one. Two neighbouring rows can fix an end: the first
// page's underline is blue from 30 to 239 and must not reach 240. A dotted line takes two Contains
// rows, one for black and one for white.
struct ConnectorFactRow {
    const char* name;
    // The number of presses on Button3 that lead to the page, 1 or 2.
    int page;
    Rect area;
    Colour colour;
    Expect expect;
};

using E = Expect;

// clang-format off
const ConnectorFactRow kConnectorFacts[] = {
    // First page: an FSMA connector in longitudinal section.
    {"1: underline too short", 1, {30, 40, 210, 1}, clBlue, E::All},
    {"1: underline too long", 1, {240, 40, 100, 1}, clBlue, E::None},
    {"1: panel missing", 1, {5, 480, 783, 60}, clWhite, E::All},
    {"1: coating above missing", 1, {190, 414, 50, 6}, clGray, E::All},
    {"1: coating below missing", 1, {190, 430, 50, 6}, clGray, E::All},
    {"1: cladding missing", 1, {190, 420, 341, 4}, clTeal, E::All},
    {"1: core missing", 1, {190, 424, 341, 2}, clAqua, E::All},
    {"1: fibre too long", 1, {531, 420, 1, 10}, clTeal, E::None},
    {"1: adhesive above missing", 1, {240, 415, 260, 4}, clYellow, E::All},
    {"1: adhesive below missing", 1, {260, 431, 240, 4}, clYellow, E::All},
    {"1: ferrule above missing", 1, {200, 408, 300, 6}, clMaroon, E::All},
    {"1: ferrule below missing", 1, {260, 437, 240, 6}, clMaroon, E::All},
    {"1: upper collar missing", 1, {340, 390, 5, 18}, clMaroon, E::All},
    {"1: lower collar missing", 1, {340, 442, 5, 18}, clMaroon, E::All},
    {"1: chamfer missing", 1, {520, 414, 9, 1}, clMaroon, E::Contains},
    {"1: sleeve top missing", 1, {240, 380, 155, 5}, clBlack, E::All},
    {"1: sleeve bottom missing", 1, {240, 466, 155, 5}, clBlack, E::All},
    {"1: sleeve back wall not 3 wide", 1, {239, 386, 3, 12}, clBlack, E::All},
    {"1: thread missing", 1, {352, 385, 1, 2}, clBlack, E::All},
    {"1: thread solid", 1, {350, 386, 45, 1}, clWhite, E::Contains},
    {"1: spring coil not silver inside", 1, {251, 396, 3, 2}, clSilver, E::All},
    {"1: fourth upper coil missing", 1, {316, 396, 3, 5}, clSilver, E::All},
    {"1: fifth upper coil drawn", 1, {338, 396, 1, 5}, clSilver, E::None},
    {"1: lower coil missing", 1, {261, 451, 3, 3}, clSilver, E::All},
    {"1: coil outline missing", 1, {250, 391, 5, 1}, clBlack, E::Contains},
    {"1: leader missing", 1, {533, 425, 37, 1}, clBlack, E::Contains},
    {"1: leader not dotted", 1, {533, 425, 37, 1}, clWhite, E::Contains},
    {"1: slanted leader missing", 1, {160, 360, 75, 21}, clBlack, E::Contains},
    // Second page: two screwed connectors in a connecting sleeve.
    {"2: underline too short", 2, {30, 40, 290, 1}, clBlue, E::All},
    {"2: underline too long", 2, {320, 40, 40, 1}, clBlue, E::None},
    {"2: first page's picture left", 2, {190, 420, 341, 10}, clTeal, E::None},
    {"2: left ferrule missing", 2, {230, 387, 169, 3}, clMaroon, E::All},
    {"2: right ferrule missing", 2, {401, 406, 169, 3}, clMaroon, E::All},
    {"2: column 400 not white", 2, {400, 386, 1, 24}, clWhite, E::All},
    {"2: ferrule corner not white", 2, {399, 386, 1, 1}, clWhite, E::All},
    {"2: adhesive missing", 2, {230, 390, 160, 4}, clYellow, E::All},
    {"2: left cladding missing", 2, {180, 394, 220, 3}, clTeal, E::All},
    {"2: left core missing", 2, {180, 397, 220, 2}, clAqua, E::All},
    {"2: right core missing", 2, {401, 397, 220, 2}, clAqua, E::All},
    {"2: cable end missing", 2, {180, 387, 50, 7}, clGray, E::All},
    {"2: cable edge missing", 2, {180, 386, 49, 1}, clBlack, E::All},
    {"2: nut outline missing", 2, {256, 375, 84, 1}, clBlack, E::All},
    {"2: sleeve wall missing", 2, {300, 383, 200, 1}, clGray, E::All},
    {"2: collar missing", 2, {275, 410, 3, 6}, clMaroon, E::All},
};
// clang-format on

class Kord4ConnectorPageFacts : public ::testing::TestWithParam<ConnectorFactRow> {};

// On the second page the two halves mirror each other about the white column 400: the left core
// covers columns 180 to 399, the right core 401 to 620.
TEST_P(Kord4ConnectorPageFacts, Row) {
    const ConnectorFactRow& row = GetParam();
    Fixture f;
    // The second page is reached by way of the first and drawn over it. That lets a row look for
    // remains of the first page, such as its teal cladding from row 420 on.
    for (int i = 0; i < row.page; ++i) {
        f.bild->Button3->click();
    }
    EXPECT_EQ(f.bild->enabledTimers(), 0);
    EXPECT_TRUE(holdsColour(f.surface(), row.area, row.colour, row.expect));
}
KORD_ROWS(Kord4ConnectorPageFacts, kConnectorFacts);

TEST(Kord4, SecondConnectorPageKeepsTopOfFirst) {
    Fixture f;
    f.bild->Button3->click();
    // Has to be taken before the next press, which draws the second page on the same surface.
    const Picture first = f.picture();
    f.bild->Button3->click();
    const Picture second = f.picture();
    // Below the heading and its underline, rows up to 144 are the first page's.
    EXPECT_EQ(cropped(second, {0, 41, 792, 104}), cropped(first, {0, 41, 792, 104}));
    // Rows 145 to 539 and, in the next check, rows 0 to 40 must change. Without these two the
    // comparison above would also pass if the second press did nothing.
    EXPECT_NE(cropped(second, {0, 145, 792, 395}), cropped(first, {0, 145, 792, 395}));
    EXPECT_NE(cropped(second, {0, 0, 792, 41}), cropped(first, {0, 0, 792, 41}));
}

TEST(Kord4, ThirdPressShowsFirstPageAgain) {
    Fixture f;
    f.bild->Button3->click();
    const Picture first = f.picture();
    f.bild->Button3->click();
    f.bild->Button3->click();
    // The whole surface is compared, so nothing of the second page may remain when the first is
    // drawn again.
    EXPECT_EQ(f.picture(), first);
}

TEST(Kord4, ConnectorPageAfterReturnIsTheFirst) {
    Picture direct;
    {
        // This reference screen is ended before the other one starts, because both use the same
        // unit variables.
        Fixture d;
        d.perform({"3"});
        direct = d.picture();
    }
    Fixture f;
    // The back button sets Steckseite to 0; if it stayed at 1, the next press would bring the
    // second page instead of the first.
    f.perform({"3", "5"});
    EXPECT_EQ(f.bild->Button3->caption(), "Steckverbindung");
    f.perform({"3"});
    EXPECT_EQ(f.picture(), direct);
}

} // namespace
