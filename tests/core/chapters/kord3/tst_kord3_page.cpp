// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 3 as a screen: the page, its buttons and timers, what a start button and the back
// button do at any moment of a diagram, closing and a new visit, and the pace of the three
// diagrams.

#include "Kord3TestSupport.h"
#include "forms/Label.h"

#include <string>
#include <utility>
#include <vector>

using namespace kord3test;
using namespace kord;
using chaptertest::Picture;
using kordtest::geometryOf;
using kordtest::Rect;

namespace {

// Plays the chapter 3 screen on a stepped clock and checks what can be seen and pressed at chosen
// moments. A start button begins a delay of one second, the delay hands over to a 10 ms drawing
// timer, and the graded-index diagram adds one more timer for its closing text. Tests stop along
// that chain to press another button, go back or close, then look at buttons, timers, counters and
// pixels. The page flag and the counters are globals that outlive a screen, so tests preset or
// save them and make reference pictures before the screen under test.
std::string enabledStarts(const Chapter3& ch) {
    return std::to_string(int(ch.bild->Button1->isEnabled())) +
           std::to_string(int(ch.bild->Button2->isEnabled())) +
           std::to_string(int(ch.bild->Button3->isEnabled()));
}

// The picture a fresh screen shows `ms` after pressing a start button.
Picture freshPicture(int diagram, int ms) {
    // With `ms` at 0 this is the frame drawn by the press itself; with 9000 it is the finished
    // picture, as the longest diagram ends at 8010. The reference screen runs on the same global
    // counters, so this must not be called while another screen is in the middle of a diagram.
    Chapter3 ch;
    ch.start(diagram);
    ch.play(ms);
    return ch.picture();
}

TEST(Kord3Page, OpensOnThePage) {
    Chapter3 ch;
    EXPECT_EQ(ch.bild->caption(), "Ausbreitung des Lichts in den Lichtwellenleitern");
    EXPECT_EQ(ch.bild->left(), 100);
    EXPECT_EQ(ch.bild->top(), 50);
    EXPECT_EQ(ch.bild->outerWidth(), 800);
    EXPECT_EQ(ch.bild->outerHeight(), 600);
    EXPECT_EQ(ch.bild->colour(), clBtnFace);
    EXPECT_FALSE(ch.bild->Image1->isVisible());
    EXPECT_EQ(geometryOf(*ch.bild->Image1), (Rect{0, 0, 792, 573}));
    // Nothing is painted before the first diagram.
    EXPECT_FALSE(ch.bild->Image1->hasCanvas());
    EXPECT_EQ(ch.bild->labels().size(), std::size_t(5));
    EXPECT_TRUE(ch.labelsVisible(true));
    const std::pair<forms::Button*, const char*> buttons[] = {
        {ch.bild->Button1, "Stufenindexfaser"},
        {ch.bild->Button2, "Gradientenindexfaser"},
        {ch.bild->Button3, "Monomodefaser"},
        {ch.bild->Button4, "Zurück zum Menu"}};
    int left = 180;
    for (const auto& [button, caption] : buttons) {
        SCOPED_TRACE(button->name());
        EXPECT_EQ(button->caption(), caption);
        EXPECT_EQ(geometryOf(*button), (Rect{left, 545, 110, 25}));
        EXPECT_TRUE(button->isEnabled());
        EXPECT_TRUE(button->isVisible());
        left += 110;
    }
    EXPECT_EQ(ch.bild->enabledTimers(), 0);
    EXPECT_EQ(UnitKord3::Textseite, 1);
}

TEST(Kord3Page, CreateSetsOnlyThePageFlag) {
    // The presets are chosen to show a change: Textseite gets the opposite of the expected 1, and
    // the others get three different non-zero values, so a reset to 0 or a mix-up between them
    // would fail.
    UnitKord3::Textseite = 0;
    UnitKord3::WegGruen = 11;
    UnitKord3::WegBlau = 12;
    UnitKord4::Zaehler = 13;
    Chapter3 ch;
    EXPECT_EQ(UnitKord3::Textseite, 1);
    EXPECT_EQ(UnitKord3::WegGruen, 11);
    EXPECT_EQ(UnitKord3::WegBlau, 12);
    EXPECT_EQ(UnitKord4::Zaehler, 13);
}

struct PageLabelRow {
    const char* name;
    const char* label;
    Rect geometry;
    int pixelHeight;
    bool bold;
    bool underline;
    Colour colour;
    bool centred;
    const char* caption;
};

// One sentence runs from Label2 into Label3, so the blank at the end of Label2 belongs to the
// expected text. Label3 begins at 138 while Label2, 41 high from 100, reaches row 140: the two
// boxes share three rows.
const PageLabelRow kPageLabels[] = {
    {"Label1 heading",
     "Label1",
     {50, 50, 433, 25},
     21,
     false,
     true,
     clBlue,
     false,
     "3. Ausbreitung der Lichtwellen in den Fasern"},
    {"Label2 ends with a blank",
     "Label2",
     {50, 100, 700, 41},
     16,
     true,
     false,
     clWindowText,
     false,
     "Aufgrund des unterschiedlichen Aufbaus der verschiedenen LWL-Arten "
     "finden die Licht- wellen auch unterschiedliche "
     "Ausbreitungsbedingungen vor. Im Folgenden können sie "},
    {"Label3 continues the sentence",
     "Label3",
     {50, 138, 700, 41},
     16,
     true,
     false,
     clWindowText,
     false,
     "sich über einige wesentliche Mechanismen der Ausbreitung der "
     "Lichtwellen in den unter- schiedlichen Fasern informieren."},
    {"Label4 in red",
     "Label4",
     {50, 200, 700, 41},
     16,
     true,
     false,
     clRed,
     false,
     "Auch in den hier folgenden Beispielen wurde wieder die "
     "strahlenoptische Betrachtungs- weise gewählt !"},
    {"Label5 centred in blue",
     "Label5",
     {50, 400, 700, 41},
     16,
     true,
     false,
     clBlue,
     true,
     "Bitte beachten sie, dass hier keine alles umfassende Beschreibung "
     "möglich ist. Für weitergehende Informationen nutzen sie bitte die "
     "dazu vorhandene Literatur."},
};

class PageLabels : public ::testing::TestWithParam<PageLabelRow> {};

// The label as the page gives it; that the front end shows its letters in its colour, at its
// left edge or centred, is the desktop front end's test.
TEST_P(PageLabels, Row) {
    const PageLabelRow& row = GetParam();
    Chapter3 ch;
    chaptertest::expectPageLabel(*ch.bild, row.label, row.geometry, row.caption, row.pixelHeight,
                                 row.bold, row.underline);
    // The lookup by name gives a general control. The cast yields null if that control is not a
    // label, and the ASSERT then ends the test before the pointer is used.
    auto* label = dynamic_cast<forms::Label*>(ch.bild->control(row.label));
    ASSERT_NE(label, nullptr);
    // Compared by name, so that a failure prints colours a reader can recognise.
    EXPECT_EQ(chaptertest::colourName(label->colour()), chaptertest::colourName(row.colour));
    EXPECT_EQ(label->centred(), row.centred);
}
KORD_ROWS(PageLabels, kPageLabels);

struct HyphenRow {
    const char* name;
    const char* label;
    const char* firstLineEnd;
};

// The captions carry a hyphen and a blank inside a word, as in "Licht- wellen", which reads
// properly only if the line breaks right there. A change of wording, font or label width can move
// the break and leave the hyphen in the middle of a line.
const HyphenRow kHyphens[] = {
    {"Label2", "Label2", "Licht-"},
    {"Label3", "Label3", "unter-"},
    {"Label4", "Label4", "Betrachtungs-"},
};

class LabelLinesBreakAtTheHyphens : public ::testing::TestWithParam<HyphenRow> {};

TEST_P(LabelLinesBreakAtTheHyphens, Row) {
    const HyphenRow& row = GetParam();
    Chapter3 ch;
    auto* label = dynamic_cast<forms::Label*>(ch.bild->control(row.label));
    ASSERT_NE(label, nullptr);
    const std::vector<std::string> lines = kordtest::linesOf(*label);
    // With exactly two lines, front() is valid and there is a single break to judge.
    ASSERT_EQ(lines.size(), 2u);
    std::string first = lines.front();
    // Drops blanks and line ends after the last visible character, so "Licht- " becomes "Licht-".
    // For a line of blanks alone, find_last_not_of gives npos, npos + 1 wraps to 0, and the whole
    // line is erased; the check below then fails in the normal way.
    first.erase(first.find_last_not_of(" \t\n") + 1);
    EXPECT_TRUE(first.ends_with(row.firstLineEnd)) << lines.front();
}
KORD_ROWS(LabelLinesBreakAtTheHyphens, kHyphens);

struct TimerRow {
    const char* name;
    int number;
    int interval;
};

const TimerRow kTimers[] = {
    {"Timer1 step-index delay", 1, 1000},
    {"Timer2 step-index rays", 2, 10},
    {"Timer3 graded-index delay", 3, 1000},
    {"Timer4 graded-index rays", 4, 10},
    {"Timer5 graded-index closing text", 5, 1000},
    {"Timer6 monomode delay", 6, 1000},
    {"Timer7 monomode ray", 7, 10},
};

class Timers : public ::testing::TestWithParam<TimerRow> {};

TEST_P(Timers, Row) {
    const TimerRow& row = GetParam();
    Chapter3 ch;
    const timing::Timer* named[] = {ch.bild->Timer1, ch.bild->Timer2, ch.bild->Timer3,
                                    ch.bild->Timer4, ch.bild->Timer5, ch.bild->Timer6,
                                    ch.bild->Timer7};
    ASSERT_EQ(ch.bild->timers().size(), std::size_t(7));
    const timing::Timer* timer = named[row.number - 1];
    // A timer's number must hold in two places, the member's name and the position in the screen's
    // list: Timer5 has to be the entry at index 4.
    EXPECT_EQ(ch.bild->timers()[std::size_t(row.number - 1)], timer);
    EXPECT_EQ(timer->interval(), row.interval);
    EXPECT_FALSE(timer->enabled());
}
KORD_ROWS(Timers, kTimers);

constexpr const char* kBack = "Zurück";
// The caption after a return from a diagram. A newly opened page is expected to say "Zurück zum
// Menu" instead, so the tests of a fresh screen cannot use this constant.
constexpr const char* kMenu = "Zurück zum Menü";

// Actions run in order: "1" to "3" press a start button, "4" presses the back button, and "+1000"
// lets that many milliseconds pass.
struct ButtonStateRow {
    const char* name;
    std::vector<std::string> actions;
    const char* enabled; // Button1, Button2, Button3: "011" ...
    const char* backCaption;
    int timer; // the one enabled timer, 0 none
};

// Times add up from the last press: step-index ends at 1000 + 601 * 10 = 7010, monomode at 1000 +
// 651 * 10 = 7510. The 0 in `enabled` is the running diagram's own button, which stays locked
// until the diagram ends. For graded-index that includes the wait for the closing text, so at 7010
// it is still "101" and only at 8010 "111".
const ButtonStateRow kButtonStates[] = {
    {"step-index waits", {"1"}, "011", kBack, 1},
    {"graded-index waits", {"2"}, "101", kBack, 3},
    {"monomode waits", {"3"}, "110", kBack, 6},
    {"step-index delay still waiting", {"1", "+999"}, "011", kBack, 1},
    {"step-index draws", {"1", "+1000"}, "011", kBack, 2},
    {"graded-index draws", {"2", "+1000"}, "101", kBack, 4},
    {"monomode draws", {"3", "+1000"}, "110", kBack, 7},
    {"step-index finished", {"1", "+7010"}, "111", kBack, 0},
    {"graded-index waits for its closing text", {"2", "+7010"}, "101", kBack, 5},
    {"graded-index finished", {"2", "+8010"}, "111", kBack, 0},
    {"monomode finished", {"3", "+7510"}, "111", kBack, 0},
    {"graded-index pressed mid step-index", {"1", "+3000", "2"}, "101", kBack, 3},
    {"monomode pressed before the closing text", {"2", "+7500", "3"}, "110", kBack, 6},
    {"step-index again after it finished", {"1", "+7010", "1"}, "011", kBack, 1},
    {"back mid diagram", {"3", "+3000", "4"}, "111", kMenu, 0},
    {"back before the closing text", {"2", "+7500", "4"}, "111", kMenu, 0},
    {"diagram after the page again", {"1", "4", "2"}, "101", kBack, 3},
};

class ButtonStates : public ::testing::TestWithParam<ButtonStateRow> {};

TEST_P(ButtonStates, Row) {
    const ButtonStateRow& row = GetParam();
    Chapter3 ch;
    ch.perform(row.actions);
    EXPECT_EQ(enabledStarts(ch), row.enabled);
    EXPECT_TRUE(ch.bild->Button4->isEnabled());
    EXPECT_EQ(ch.bild->Button4->caption(), row.backCaption);
    EXPECT_EQ(ch.enabledTimer(), row.timer);
    // Made a std::string so that the texts are compared and not the addresses of two literals. The
    // remaining checks hang on this one value: labels and image must never be visible together.
    const bool onPage = std::string(row.backCaption) != kBack;
    EXPECT_EQ(UnitKord3::Textseite, onPage ? 1 : 0);
    EXPECT_TRUE(ch.labelsVisible(onPage));
    EXPECT_EQ(ch.bild->Image1->isVisible(), !onPage);
    EXPECT_TRUE(ch.bild->isVisible());
}
KORD_ROWS(ButtonStates, kButtonStates);

struct DiagramRow {
    const char* name;
    int diagram;
};

const DiagramRow kDiagrams[] = {
    {"step-index", StepIndex},
    {"graded-index", GradedIndex},
    {"monomode", Monomode},
};

class CountersAreSetByTheStartDelay : public ::testing::TestWithParam<DiagramRow> {};

TEST_P(CountersAreSetByTheStartDelay, Row) {
    const int diagram = GetParam().diagram;
    Chapter3 ch;
    // A finished step-index diagram leaves its counters behind.
    ch.start(StepIndex);
    ASSERT_TRUE(ch.playToEnd());
    // The counter goes from 0 up by one with each tick, so 601 ticks leave 601, which cannot be
    // mistaken for a reset.
    EXPECT_EQ(UnitKord4::Zaehler, 601);
    const int wegGruen = UnitKord3::WegGruen;
    const int wegBlau = UnitKord3::WegBlau;

    ch.start(diagram);
    // One millisecond before the delay ends the old count must still stand. This shows that the
    // reset belongs to the end of the delay and not to the press; the first drawing tick then
    // follows 10 ms after it.
    ch.play(999);
    EXPECT_EQ(UnitKord4::Zaehler, 601);
    ch.play(1);
    EXPECT_EQ(UnitKord4::Zaehler, 0);
    // Only the step-index delay resets the two distances.
    EXPECT_EQ(UnitKord3::WegGruen, diagram == StepIndex ? 0 : wegGruen);
    EXPECT_EQ(UnitKord3::WegBlau, diagram == StepIndex ? 0 : wegBlau);
    ch.play(10);
    EXPECT_EQ(UnitKord4::Zaehler, 1);
}
KORD_ROWS(CountersAreSetByTheStartDelay, kDiagrams);

struct InterruptionRow {
    const char* name;
    int first;
    int ms; // when the second button is pressed
    int second;
};

// The moments cover different phases of the first diagram: 500 lies within the delay, 4000 comes
// after (4000 - 1000) / 10 = 300 ticks, and 7500 falls between the last graded-index tick at 7010
// and its text at 8010.
const InterruptionRow kInterruptions[] = {
    {"graded-index during the step-index delay", 1, 500, 2},
    {"graded-index mid step-index", 1, 4000, 2},
    {"monomode just after the red arrival", 1, 6775, 3},
    {"step-index mid graded-index", 2, 3000, 1},
    {"step-index before the closing text", 2, 7500, 1},
    {"monomode before the closing text", 2, 7500, 3},
    {"graded-index mid monomode", 3, 6000, 2},
    {"step-index before the chromatic dispersion", 3, 7200, 1},
};

class StartMidDiagramStopsTheOldOneAtOnce : public ::testing::TestWithParam<InterruptionRow> {};

// The second diagram plays exactly as on a fresh screen: no tick of the first one follows,
// a pending closing text included, and the frame sets every drawing state it relies on.
TEST_P(StartMidDiagramStopsTheOldOneAtOnce, Row) {
    const InterruptionRow& row = GetParam();
    const Picture atStart = freshPicture(row.second, 0);
    const Picture finished = freshPicture(row.second, 9000);

    Chapter3 ch;
    ch.start(row.first);
    ch.play(row.ms);
    // Makes sure that the first diagram is still active when the second button is pressed. Had it
    // already ended, the row would pass without testing an interruption.
    EXPECT_EQ(ch.bild->enabledTimers(), 1);
    ch.start(row.second);
    EXPECT_EQ(ch.picture(), atStart);
    // That is 1009 ms, and the first tick of the new diagram is due at 1010. A picture that
    // changes earlier would point to a timer of the old diagram still running.
    ch.play(1000 + 10 - 1); // the delay, and up to the first tick of the rays
    EXPECT_EQ(ch.picture(), atStart);
    // The second diagram has now had 10009 ms against the reference's 9000. The pictures can still
    // be compared, because both times lie beyond 8010, when the longest diagram is finished.
    ch.play(9000);
    EXPECT_EQ(ch.picture(), finished);
    EXPECT_EQ(enabledStarts(ch), "111");
}
KORD_ROWS(StartMidDiagramStopsTheOldOneAtOnce, kInterruptions);

TEST(Kord3Page, BackMidDiagramShowsThePageThenCloses) {
    Chapter3 ch;
    ch.start(GradedIndex);
    ch.play(7500); // the closing text is pending
    const Picture before = ch.picture();
    ch.bild->Button4->click();
    EXPECT_EQ(ch.bild->enabledTimers(), 0);
    EXPECT_TRUE(ch.labelsVisible(true));
    EXPECT_FALSE(ch.bild->Image1->isVisible());
    EXPECT_EQ(ch.menuShown, 0);
    // A minute is far longer than the second the closing text waits, so a timer that survived the
    // back button would have fired by now.
    ch.play(60000);
    // The hidden surface keeps the picture as it stood: no closing text came.
    EXPECT_EQ(ch.picture(), before);

    ch.bild->Button4->click();
    EXPECT_TRUE(ch.bild->isClosed());
    EXPECT_FALSE(ch.bild->isVisible());
    EXPECT_EQ(ch.menuShown, 1);
    EXPECT_TRUE(ch.menu->isVisible());
}

TEST(Kord3Page, TitleBarCloseMidDiagramStopsEverything) {
    Chapter3 ch;
    ch.start(StepIndex);
    ch.play(3000);
    // Each drawing tick raises this counter, so finding the same value a minute after closing
    // shows that no tick came through.
    const int z = UnitKord4::Zaehler;
    ch.bild->Close();
    EXPECT_EQ(ch.bild->enabledTimers(), 0);
    EXPECT_EQ(ch.menuShown, 1);
    EXPECT_TRUE(ch.menu->isVisible());
    ch.play(60000);
    EXPECT_EQ(UnitKord4::Zaehler, z);
    // One beep belongs to the three seconds before closing. A second would have to come from
    // something that kept running.
    EXPECT_EQ(ch.beeps(), 1);
}

TEST(Kord3Page, NewVisitShowsAFreshPage) {
    Chapter3 ch;
    ch.start(Monomode);
    ch.play(3000);
    ch.bild->Close();
    // The menu creates a new instance for the next visit.
    auto* again = ch.app.create<TBild3>();
    // ch.bild still points to the closed screen, so everything below has to go through `again`.
    again->Show();
    EXPECT_EQ(UnitKord3::Textseite, 1);
    EXPECT_FALSE(again->Image1->isVisible());
    // The monomode picture drawn on the first visit must not carry over: the image belongs to the
    // instance, unlike the counters, which are shared.
    EXPECT_FALSE(again->Image1->hasCanvas());
    for (const forms::Label* label : again->labels()) {
        EXPECT_TRUE(label->isVisible()) << label->name();
    }
    EXPECT_EQ(again->Button1->caption(), "Stufenindexfaser");
    EXPECT_EQ(again->Button2->caption(), "Gradientenindexfaser");
    EXPECT_EQ(again->Button3->caption(), "Monomodefaser");
    EXPECT_EQ(again->Button4->caption(), "Zurück zum Menu");
    EXPECT_TRUE(again->Button1->isEnabled() && again->Button2->isEnabled() &&
                again->Button3->isEnabled());
    EXPECT_EQ(again->enabledTimers(), 0);
}

struct LengthRow {
    const char* name;
    int diagram;
    int ms; // from the press until every timer stands
};

// 1 s delay, 601 or 651 ticks of 10 ms, and for the graded-index fibre 1 s to its text.
const LengthRow kLengths[] = {
    {"step-index", StepIndex, 7010},
    {"graded-index", GradedIndex, 8010},
    {"monomode", Monomode, 7510},
};

class DiagramLengths : public ::testing::TestWithParam<LengthRow> {};

TEST_P(DiagramLengths, Row) {
    const LengthRow& row = GetParam();
    Chapter3 ch;
    ch.start(row.diagram);
    // Read after the press, on the stepped clock, so the difference is an exact number of
    // milliseconds and the check needs no tolerance.
    const auto start = ch.clock.now();
    ASSERT_TRUE(ch.playToEnd());
    EXPECT_EQ(int(ch.clock.now() - start), row.ms);
    // The finished picture stands.
    const Picture finished = ch.picture();
    // Another minute must change nothing: no timer may start again or paint over the finished
    // picture.
    ch.play(60000);
    EXPECT_EQ(ch.picture(), finished);
}
KORD_ROWS(DiagramLengths, kLengths);

} // namespace
