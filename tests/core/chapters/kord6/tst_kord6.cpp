// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 6: the page, the controls, the section buttons' stages and captions, how a section
// button stops the others, the back button, closing, and the two arrows.

#include "Kord6Fixture.h"
#include "chapters/framework/SharedProgress.h"

#include <string>
#include <vector>

using namespace kord;
namespace U6 = chapters::UnitKord6;
using chaptertest::Actions;
using chaptertest::Kord6Fixture;
using chaptertest::PageLabelRow;
using chaptertest::Picture;
using chaptertest::Rect;
using chaptertest::TimerRow;
using kordtest::geometryOf;
using Captions = std::vector<std::string>;

namespace {

// Enough time for any section to stand complete.
const char* const kToEnd = "+30000";

// Collects the captions from Button1 to Button5, in that order, so a test can compare the whole
// row of buttons with one five-entry list. A failed comparison then shows all five captions
// together instead of one mismatch.
Captions captionsOf(const Kord6Fixture& f) {
    Captions captions;
    // The fixture numbers the buttons from 1, as their names do, so the loop runs from 1 to 5 and
    // not from 0.
    for (int n = 1; n <= 5; ++n) {
        captions.push_back(f.button(n)->caption());
    }
    return captions;
}

// Packs the enabled states into one character per button, Button1 first. While an attenuation page
// builds up the result is "01111": Button1 is disabled and the other four can be pressed.
std::string enabledOf(const Kord6Fixture& f) {
    std::string enabled;
    for (int n = 1; n <= 5; ++n) {
        enabled += f.button(n)->isEnabled() ? '1' : '0';
    }
    return enabled;
}

// Joins the four stage variables as digits without separators, which stays readable because the
// stages tested here are single digits. With the fault-location example running, Ortungsstufe is 2
// and the others 0, so the result is "0020". The values belong to the unit and not to a screen,
// hence no fixture parameter; the result describes whichever screen changed them last.
std::string stagesNow() {
    return std::to_string(U6::Seite) + std::to_string(U6::Aperturstufe) +
           std::to_string(U6::Ortungsstufe) + std::to_string(U6::Reflexstufe);
}

// The picture of `f` painted white, so that an arrow shows on its own.
void whiteCanvas(Kord6Fixture& f) {
    // The fill covers the full 792 by 573 surface, because a new screen is silver and the arrow
    // tests look for white around the strokes.
    f.bild->canvas().setBrushColour(clWhite);
    f.bild->canvas().FillRect(0, 0, 792, 573);
    // The pen is set to black so that the pixels an arrow draws can be counted by that colour.
    f.bild->canvas().setPenColour(clBlack);
}

// Checks the state of a new screen before any button is pressed: text page showing, picture
// hidden, no timer running.
TEST(Kord6, OpensOnThePage) {
    Kord6Fixture f;
    EXPECT_EQ(f.bild->caption(), "Messverfahren an Lichtwellenleitern");
    EXPECT_EQ(f.bild->left(), 100);
    EXPECT_EQ(f.bild->top(), 50);
    EXPECT_EQ(f.bild->outerWidth(), 800);
    EXPECT_EQ(f.bild->outerHeight(), 600);
    EXPECT_EQ(f.bild->colour(), clBtnFace);
    // The picture is hidden at first, yet it already has its full size and a surface filled with
    // silver, which the checks below read directly.
    EXPECT_FALSE(f.bild->Image1->isVisible());
    EXPECT_EQ(geometryOf(*f.bild->Image1), (Rect{0, 0, 792, 573}));
    EXPECT_TRUE(f.labelsVisible(true));
    EXPECT_EQ(f.surface().width(), 792);
    EXPECT_EQ(f.surface().height(), 573);
    EXPECT_TRUE(chaptertest::holdsColour(f.surface(), {0, 0, 792, 573}, clSilver,
                                         chaptertest::Expect::All));
    // The last caption is spelled "Menu" here, while kMenu, expected after returning from a
    // section, has "Menü". The two strings differ on purpose of the comparison, so kMenu cannot
    // stand in for this one.
    EXPECT_EQ(captionsOf(f), (Captions{"Dämpfungsmessung", "Numerische Apertur", "Fehlerortung",
                                       "Reflektometrie", "Zurück zum Menu"}));
    EXPECT_EQ(enabledOf(f), "11111");
    for (int n = 1; n <= 5; ++n) {
        // The buttons adjoin without gaps: each is 110 wide and starts 110 after the one before,
        // so Button1 starts at x 125 and Button5 at 125 + 440 = 565.
        EXPECT_EQ(geometryOf(*f.button(n)), (Rect{125 + 110 * (n - 1), 545, 110, 25}))
            << "Button" << n;
    }
    EXPECT_EQ(f.bild->enabledTimers(), 0);
    EXPECT_EQ(U6::Textseite, 1);
}

// Separates what creating the screen resets from what it leaves alone. Each variable first gets a
// value different from its expected reset value, so a missing reset shows, and so does an unwanted
// one on the probe position or the chapter 4 counter.
TEST(Kord6, CreateResetsStagesButNotProbeOrCounter) {
    U6::Textseite = 0;
    U6::Seite = 2;
    U6::Aperturstufe = 1;
    U6::Ortungsstufe = 3;
    U6::Reflexstufe = 2;
    U6::Schritt3 = 5;
    U6::Schritt4 = 7;
    U6::Schritt5 = 9;
    U6::SondeX = 11;
    U6::SondeY = -13;
    chapters::UnitKord4::Zaehler = 15;
    // The screen must be created after the assignments above, since its creation is the step under
    // test.
    Kord6Fixture f;
    EXPECT_EQ(U6::Textseite, 1);
    EXPECT_EQ(stagesNow(), "0000");
    EXPECT_EQ(U6::Schritt3, 0);
    EXPECT_EQ(U6::Schritt4, 0);
    EXPECT_EQ(U6::Schritt5, 0);
    EXPECT_EQ(U6::SondeX, 11);
    EXPECT_EQ(U6::SondeY, -13);
    EXPECT_EQ(chapters::UnitKord4::Zaehler, 15);
}

// clang-format off
const PageLabelRow kPageLabels[] = {
    {"Label1 heading", "Label1", {50, 50, 400, 25}, 21, true, "6. Messverfahren an Lichtwellenleitern"},
    {"Label2 breaks at spek- tralen", "Label2", {50, 80, 720, 66}, 19, false, "An Lichtwellenleitern können vielfältige Messverfahren zur Anwendung kommen, deren Spektrum von der einfachen Dämpfungsmessung bis zu komplizierten spek- tralen Untersuchungen reicht."},
    {"Label3", "Label3", {50, 160, 400, 25}, 19, false, "Messverfahren an Lichtwellenleitern sind z.B.:"},
    {"Label4", "Label4", {50, 190, 550, 25}, 19, false, "- Leistungs- bzw. Pegel- und Dämpfungsmessung,"},
    {"Label5", "Label5", {50, 215, 550, 25}, 19, false, "- Messen der numerischen Apertur,"},
    {"Label6", "Label6", {50, 240, 550, 25}, 19, false, "- Fehlerortung bzw. Reflektometrie,"},
    {"Label7", "Label7", {50, 265, 550, 25}, 19, false, "- Bandbreiten- bzw. Wellenlängenmessung,"},
    {"Label8 two stops", "Label8", {50, 290, 550, 25}, 19, false, "- Messen des Brechzahlprofils von Gradientenfasern u.a.."},
    {"Label9", "Label9", {50, 350, 710, 66}, 19, false, "Hier werden ihnen einige dieser Messungen vorgestellt. Weitere Ausführungen zu den einzelnen Messverfahren finden sie in der einschlägigen Literatur."},
};
// clang-format on

class Kord6PageLabels : public ::testing::TestWithParam<PageLabelRow> {};

// Looks each label up by its control name and compares it with its table row.
TEST_P(Kord6PageLabels, Row) {
    const PageLabelRow& row = GetParam();
    Kord6Fixture f;
    // The table has nine rows, so a tenth label added to the page without a row of its own fails
    // here.
    EXPECT_EQ(f.bild->labels().size(), std::size_t(9));
    auto* label = dynamic_cast<forms::Label*>(f.bild->control(row.label));
    // This has to abort the test, because the checks after it dereference the pointer. It is null
    // if the control found is not a label.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(geometryOf(*label), row.geometry);
    EXPECT_EQ(label->caption(), row.caption);
    EXPECT_EQ(label->pixelHeight(), row.pixelHeight);
    EXPECT_EQ(label->underline(), row.underline);
    EXPECT_FALSE(label->bold());
    if (std::string(row.label) == "Label2") {
        // The hyphen-blank pair is where the second line breaks.
        const std::vector<std::string> lines = kordtest::linesOf(*label);
        // Also an aborting check: the next line reads lines[1], which exists only if the caption
        // was broken into enough lines.
        ASSERT_EQ(lines.size(), std::size_t(3));
        EXPECT_TRUE(lines[1].ends_with("spek-")) << lines[1];
    }
}
KORD_ROWS(Kord6PageLabels, kPageLabels);

// clang-format off
const TimerRow kTimers[] = {
    {"Timer1 fault-location pulses", 1, 500},
    {"Timer2 probe sweep", 2, 100},
    {"Timer3 aperture steps", 3, 1000},
    {"Timer4 reflectometry trace", 4, 1000},
    {"Timer5 attenuation pages", 5, 2000},
};
// clang-format on

class Kord6TimersAsCreated : public ::testing::TestWithParam<TimerRow> {};

// The timers are passed in the order Timer1 to Timer5, in step with the timer numbers 1 to 5 in
// the table rows.
TEST_P(Kord6TimersAsCreated, Row) {
    const TimerRow& row = GetParam();
    Kord6Fixture f;
    chaptertest::expectTimerAsCreated(
        *f.bild, {f.bild->Timer1, f.bild->Timer2, f.bild->Timer3, f.bild->Timer4, f.bild->Timer5},
        row);
}
KORD_ROWS(Kord6TimersAsCreated, kTimers);

// These are the captions of the section buttons at their first stage. Finding one of them in a row
// below means that the button will start its section from the beginning.
const char* const kB1 = "Dämpfungsmessung";
const char* const kB2 = "Numerische Apertur";
const char* const kB3 = "Fehlerortung";
const char* const kB4 = "Reflektometrie";
// Button5 carries this caption while a section is showing; pressing it then leads to the text
// page. On that page it carries kMenu, and pressing it closes the screen.
const char* const kBack = "Zurück";
const char* const kMenu = "Zurück zum Menü";

// One row gives a series of presses and waits and the complete state expected after it. A plain
// number presses that button, and "+2500" lets 2500 ms pass. Stages of "0000" do not mean that
// nothing runs: a resumed example has them with timer 1 still ticking, so the timer is listed
// separately.
struct StageRow {
    const char* name;
    Actions actions;
    Captions captions;
    const char* enabled; // Button1 ... Button5
    const char* stages;  // Seite, Aperturstufe, Ortungsstufe, Reflexstufe
    int timer;           // the one running timer, 0 if none
    int textseite;
};

// clang-format off
const StageRow kStages[] = {
    // Attenuation pages.
    {"page 1 started", {"1"}, {"Fortsetzung 1", kB2, kB3, kB4, kBack}, "01111", "1000", 5, 0},
    {"page 1 complete", {"1", kToEnd}, {"Fortsetzung 1", kB2, kB3, kB4, kBack}, "11111", "1000", 0, 0},
    {"page 2 started", {"1", kToEnd, "1"}, {"Fortsetzung 2", kB2, kB3, kB4, kBack}, "01111", "2000", 5, 0},
    {"page 3 complete", {"1", kToEnd, "1", kToEnd, "1", kToEnd}, {kB1, kB2, kB3, kB4, kBack}, "11111", "0000", 0, 0},
    // Numerical aperture.
    {"aperture set-up", {"2"}, {kB1, "Start Messung", kB3, kB4, kBack}, "11111", "0100", 0, 0},
    {"aperture measuring", {"2", "2"}, {kB1, kB2, kB3, kB4, kBack}, "10111", "0100", 3, 0},
    {"aperture sweeping", {"2", "2", "+2500"}, {kB1, kB2, kB3, kB4, kBack}, "10111", "0100", 2, 0},
    {"aperture evaluated", {"2", "2", kToEnd}, {kB1, kB2, kB3, kB4, kBack}, "11111", "0000", 0, 0},
    {"aperture set-up again", {"2", "2", kToEnd, "2"}, {kB1, "Start Messung", kB3, kB4, kBack}, "11111", "0100", 0, 0},
    // Fault location.
    {"principle", {"3"}, {kB1, kB2, "Funktionsbeispiel", kB4, kBack}, "11111", "0010", 0, 0},
    {"example", {"3", "3"}, {kB1, kB2, "Stop", kB4, kBack}, "11111", "0020", 1, 0},
    {"stopped", {"3", "3", "+3000", "3"}, {kB1, kB2, "Fortsetzen", kB4, kBack}, "11111", "0030", 0, 0},
    {"resumed", {"3", "3", "+3000", "3", "3"}, {kB1, kB2, kB3, kB4, kBack}, "11111", "0000", 1, 0},
    {"principle again stops the example", {"3", "3", "+3000", "3", "3", "3"}, {kB1, kB2, "Funktionsbeispiel", kB4, kBack}, "11111", "0010", 0, 0},
    // Reflectometry.
    {"reflectometer", {"4"}, {kB1, kB2, kB3, "Fortsetzung", kBack}, "11111", "0001", 0, 0},
    {"frame", {"4", "4"}, {kB1, kB2, kB3, "Start Beispiel", kBack}, "11111", "0002", 0, 0},
    {"example trace running", {"4", "4", "4"}, {kB1, kB2, kB3, kB4, kBack}, "11101", "0000", 4, 0},
    {"example trace complete", {"4", "4", "4", kToEnd}, {kB1, kB2, kB3, kB4, kBack}, "11111", "0000", 0, 0},
    // A section button sends the others kBack to their first stage.
    {"attenuation interrupts the trace, Button4 enabled again", {"4", "4", "4", "+3000", "1"}, {"Fortsetzung 1", kB2, kB3, kB4, kBack}, "01111", "1000", 5, 0},
    {"fault location interrupts the measurement, Button2 enabled again", {"2", "2", "+3000", "3"}, {kB1, kB2, "Funktionsbeispiel", kB4, kBack}, "11111", "0010", 0, 0},
    {"aperture interrupts a page, Button1 enabled again", {"1", "+3000", "2"}, {kB1, "Start Messung", kB3, kB4, kBack}, "11111", "0100", 0, 0},
    {"reflectometry interrupts the example", {"3", "3", "+3000", "4"}, {kB1, kB2, kB3, "Fortsetzung", kBack}, "11111", "0001", 0, 0},
    {"stages of three sections reset by the fourth", {"1", kToEnd, "2", "3", "4"}, {kB1, kB2, kB3, "Fortsetzung", kBack}, "11111", "0001", 0, 0},
    {"a stopped example starts over from the principle", {"3", "3", "3", "1", kToEnd, "3"}, {kB1, kB2, "Funktionsbeispiel", kB4, kBack}, "11111", "0010", 0, 0},
    // Back to the page and on.
    {"back from the running trace", {"4", "4", "4", "+3000", "5"}, {kB1, kB2, kB3, kB4, kMenu}, "11111", "0000", 0, 1},
    {"back from a running page", {"1", kToEnd, "1", "+1000", "5"}, {kB1, kB2, kB3, kB4, kMenu}, "11111", "0000", 0, 1},
    {"back from the example", {"3", "3", "+3000", "5"}, {kB1, kB2, kB3, kB4, kMenu}, "11111", "0000", 0, 1},
    {"after the page a section starts at its first stage", {"1", kToEnd, "1", "+1000", "5", "1"}, {"Fortsetzung 1", kB2, kB3, kB4, kBack}, "01111", "1000", 5, 0},
};
// clang-format on

class Kord6StagesAndCaptions : public ::testing::TestWithParam<StageRow> {};

// Performs the row's actions on a new screen, whose creation sets the stage variables back, so
// rows do not depend on their order.
TEST_P(Kord6StagesAndCaptions, Row) {
    const StageRow& row = GetParam();
    Kord6Fixture f;
    f.perform(row.actions);
    EXPECT_EQ(captionsOf(f), row.captions);
    EXPECT_EQ(enabledOf(f), row.enabled);
    EXPECT_EQ(stagesNow(), row.stages);
    EXPECT_EQ(f.enabledTimer(), row.timer);
    EXPECT_EQ(U6::Textseite, row.textseite);
    // The labels and the picture exclude each other: Textseite 1 shows the labels and hides the
    // picture, 0 does the reverse.
    EXPECT_TRUE(f.labelsVisible(row.textseite == 1));
    EXPECT_EQ(f.bild->Image1->isVisible(), row.textseite == 0);
}
KORD_ROWS(Kord6StagesAndCaptions, kStages);

// The actions in `running` must stop in the middle of an animation, with one timer on;
// `interrupter` is the number of the section button then pressed.
struct InterruptRow {
    const char* name;
    Actions running;
    int interrupter;
};

// clang-format off
const InterruptRow kInterrupts[] = {
    {"aperture sweep, then attenuation", {"2", "2", "+4000"}, 1},
    {"attenuation page, then aperture", {"1", "+9000"}, 2},
    {"example pulses, then attenuation", {"3", "3", "+5000"}, 1},
    {"example trace, then fault location", {"4", "4", "4", "+6000"}, 3},
    {"aperture evaluation, then reflectometry", {"2", "2", "+12000"}, 4},
};
// clang-format on

class Kord6SectionButtonStopsTheRunningSection : public ::testing::TestWithParam<InterruptRow> {};

// The interrupted section's picture stays only until the new section paints over it: the
// result is what the new section draws on a fresh screen, and no tick of the old one follows.
TEST_P(Kord6SectionButtonStopsTheRunningSection, Row) {
    const InterruptRow& row = GetParam();
    const Actions later{"+40000"};
    // Both pictures are declared outside the block because they are needed after the comparison
    // screen is gone.
    Picture direct;
    Picture directLater;
    {
        // The comparison screen lives in its own block and ends before the second one is created.
        // The stage and step variables are shared by the whole unit, so two screens alive together
        // would disturb each other's sequence.
        Kord6Fixture d;
        d.button(row.interrupter)->click();
        direct = d.picture();
        d.perform(later);
        directLater = d.picture();
    }
    Kord6Fixture f;
    f.perform(row.running);
    // Without a running timer there would be nothing to interrupt, and the comparison would pass
    // without testing anything.
    ASSERT_EQ(f.bild->enabledTimers(), 1);
    f.button(row.interrupter)->click();
    // Compared straight after the click, this shows that the new section paints over all that the
    // old one had drawn.
    EXPECT_EQ(f.picture(), direct);
    f.perform(later);
    // Both screens have now had the same 40 seconds after the click, so a leftover tick of the old
    // section that painted anything lasting would make the pictures differ.
    EXPECT_EQ(f.picture(), directLater);
}
KORD_ROWS(Kord6SectionButtonStopsTheRunningSection, kInterrupts);

// Each row leaves one section in mid-animation, so that Button5 is pressed while a timer is on.
struct RunningRow {
    const char* name;
    Actions running;
};

// clang-format off
const RunningRow kRunning[] = {
    {"attenuation page", {"1", "+7000"}},
    {"probe sweep", {"2", "2", "+3000"}},
    {"pulse echo", {"3", "3", "+4000"}},
    {"example trace", {"4", "4", "4", "+4000"}},
};
// clang-format on

class Kord6BackDuringAnimationStopsItThenCloses : public ::testing::TestWithParam<RunningRow> {};

// Button5 is pressed twice: the first click stops the animation and returns to the text page, the
// second closes the screen and shows the menu.
TEST_P(Kord6BackDuringAnimationStopsItThenCloses, Row) {
    Kord6Fixture f;
    f.perform(GetParam().running);
    ASSERT_EQ(f.bild->enabledTimers(), 1);
    const Picture before = f.picture();
    f.bild->Button5->click();
    EXPECT_EQ(f.bild->enabledTimers(), 0);
    // The step counters must go back to 0 along with the stages, or an interrupted sequence would
    // leave its progress behind.
    EXPECT_EQ(U6::Schritt3, 0);
    EXPECT_EQ(U6::Schritt4, 0);
    EXPECT_EQ(U6::Schritt5, 0);
    EXPECT_EQ(stagesNow(), "0000");
    EXPECT_FALSE(f.bild->Image1->isVisible());
    EXPECT_TRUE(f.labelsVisible(true));
    // A minute is far longer than the timers' intervals, so a timer left on would have ticked and
    // could have changed the picture.
    f.clock.advance(60000);
    EXPECT_EQ(f.picture(), before); // the hidden surface keeps its picture
    EXPECT_EQ(f.menuShown, 0);
    f.bild->Button5->click();
    EXPECT_TRUE(f.bild->isClosed());
    EXPECT_EQ(f.menuShown, 1);
}
KORD_ROWS(Kord6BackDuringAnimationStopsItThenCloses, kRunning);

// A new screen already shows the text page, so a single click closes it, unlike the two needed
// from within a section.
TEST(Kord6, BackOnThePageClosesAtOnce) {
    Kord6Fixture f;
    f.bild->Button5->click();
    EXPECT_TRUE(f.bild->isClosed());
    EXPECT_FALSE(f.bild->isVisible());
    EXPECT_EQ(f.menuShown, 1);
    EXPECT_TRUE(f.menu->isVisible());
}

// Closing by the title bar skips the return to the text page. The timers stop, but Ortungsstufe
// keeps the 2 it got from two presses of Button3, and Textseite stays 0.
TEST(Kord6, TitleBarCloseStopsTimersAndKeepsVariables) {
    Kord6Fixture f;
    f.perform({"3", "3", "+3000"});
    // The counter is read here and not compared with a fixed number, because creating the screen
    // does not reset it and its value can depend on what ran earlier.
    const int zaehler = chapters::UnitKord4::Zaehler;
    f.bild->Close();
    EXPECT_EQ(f.bild->enabledTimers(), 0);
    EXPECT_EQ(f.menuShown, 1);
    EXPECT_EQ(U6::Ortungsstufe, 2);
    EXPECT_EQ(U6::Textseite, 0);
    f.clock.advance(10000);
    EXPECT_EQ(chapters::UnitKord4::Zaehler, zaehler);
}

// One arrow with its tip at (220, 330); `d` is 1 for right, 2 for left, 3 for up and 4 for down.
// The listed points are samples, while `pixels` counts all black ones and so catches stray
// strokes. In the rows without a shaft, the third white point is the one next to the tip where a
// shaft would run.
struct ArrowRow {
    const char* name;
    bool shaft; // Pfeil1 rather than Pfeil
    int d;
    std::vector<draw::Point> black; // among them the tip and the barbs' last pixels
    std::vector<draw::Point> white; // the barbs' and shaft's end points, left out
    int pixels;
};

// clang-format off
const ArrowRow kArrows[] = {
    {"Pfeil right", false, 1, {{220, 330}, {216, 326}, {216, 334}}, {{215, 325}, {215, 335}, {219, 330}}, 9},
    {"Pfeil left", false, 2, {{220, 330}, {224, 326}, {224, 334}}, {{225, 325}, {225, 335}, {221, 330}}, 9},
    {"Pfeil up", false, 3, {{220, 330}, {224, 334}, {216, 334}}, {{225, 335}, {215, 335}, {220, 331}}, 9},
    {"Pfeil down", false, 4, {{220, 330}, {224, 326}, {216, 326}}, {{225, 325}, {215, 325}, {220, 329}}, 9},
    {"Pfeil1 right", true, 1, {{220, 330}, {206, 330}, {216, 326}, {216, 334}}, {{205, 330}, {215, 325}, {215, 335}}, 23},
    {"Pfeil1 left", true, 2, {{220, 330}, {234, 330}, {224, 326}, {224, 334}}, {{235, 330}, {225, 325}, {225, 335}}, 23},
    {"Pfeil1 up", true, 3, {{220, 330}, {220, 344}, {224, 334}, {216, 334}}, {{220, 345}, {225, 335}, {215, 335}}, 23},
    {"Pfeil1 down", true, 4, {{220, 330}, {220, 316}, {224, 326}, {216, 326}}, {{220, 315}, {225, 325}, {215, 325}}, 23},
};
// clang-format on

class Kord6Arrows : public ::testing::TestWithParam<ArrowRow> {};

// Draws one arrow on a white surface and checks it by samples and by count. For "Pfeil1 right" the
// barbs cover x 216 to 220, five pixels each with a common tip, which makes 9; the shaft covers x
// 206 to 220 and adds 14 more, giving 23.
TEST_P(Kord6Arrows, Row) {
    const ArrowRow& row = GetParam();
    Kord6Fixture f;
    whiteCanvas(f);
    if (row.shaft) {
        f.bild->Pfeil1(220, 330, row.d);
    } else {
        f.bild->Pfeil(220, 330, row.d);
    }
    for (const draw::Point& p : row.black) {
        EXPECT_EQ(f.surface().pixel(p.x, p.y), clBlack) << "at (" << p.x << ", " << p.y << ")";
    }
    for (const draw::Point& p : row.white) {
        EXPECT_EQ(f.surface().pixel(p.x, p.y), clWhite) << "at (" << p.x << ", " << p.y << ")";
    }
    // Two barbs of five pixels share the tip; the shaft adds fifteen less the tip.
    EXPECT_EQ(chaptertest::countPixels(f.surface(), {200, 310, 40, 40}, clBlack), row.pixels);
}
KORD_ROWS(Kord6Arrows, kArrows);

// Tries values on both sides of the valid range 1 to 4. One comparison at the end covers all eight
// calls, since anything drawn by one of them would remain in the picture.
TEST(Kord6, ArrowWithUnknownDirectionDrawsNothing) {
    Kord6Fixture f;
    whiteCanvas(f);
    // Taken after the whitening, so that only the arrow calls can cause a difference.
    const Picture before = f.picture();
    for (int d : {-1, 0, 5, 6}) {
        f.bild->Pfeil(220, 330, d);
        f.bild->Pfeil1(220, 330, d);
    }
    EXPECT_EQ(f.picture(), before);
}

} // namespace
