// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 5: the page, the buttons with their stages and captions, the back button, closing,
// the angle track bar as a control the user moves, and the drawing methods Pfeil and
// unendlich. (How the desktop shows the track bar and hands it the user's keys and mouse is
// tests/desktop/frontend/tst_kord5_trackbar.cpp.)

#include "Kord5Fixture.h"
#include "core/chapters/SurfaceTest.h"
#include "forms/Form.h"

#include <string>
#include <vector>

using namespace kord;
using namespace kord5test;
using chaptertest::countPixels;
using chaptertest::Expect;
using chaptertest::holdsColour;
using chaptertest::PageLabelRow;
using chaptertest::Picture;
using chaptertest::Rect;
using chaptertest::TimerRow;
using kordtest::geometryOf;

namespace {

// Everything here is read before the first press, so it fixes the state that the scripts in the
// later tests start from.
TEST(Kord5, OpensOnThePage) {
    Fixture f;
    EXPECT_EQ(f.bild->caption(), "Zusatzdämpfung an Koppelstellen");
    EXPECT_EQ(f.bild->left(), 100);
    EXPECT_EQ(f.bild->top(), 50);
    EXPECT_EQ(f.bild->outerWidth(), 800);
    EXPECT_EQ(f.bild->outerHeight(), 600);
    EXPECT_EQ(f.bild->colour(), clBtnFace);
    EXPECT_FALSE(f.bild->Image1->isVisible());
    EXPECT_EQ(geometryOf(*f.bild->Image1), (Rect{0, 0, 792, 573}));
    // The surface can be read while Image1 is hidden. Its even silver is the untouched state; the
    // diagrams put a white ground on it.
    EXPECT_TRUE(holdsColour(f.surface(), {0, 0, 792, 573}, clSilver, Expect::All));
    EXPECT_TRUE(f.labelsVisible(true));
    // kPageLabels has rows for ten of these labels, so the count also notices a label that is
    // added or lost without a row of its own.
    EXPECT_EQ(f.bild->labels().size(), std::size_t(13));
    EXPECT_EQ(U5::Textseite, 1);
    const std::vector<std::string> captions{"Axialer Versatz", "Faserabstand", "Verkippung",
                                            "Zurück zum Menu"};
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE("Button" + std::to_string(i));
        // Button4 opens with "Zurück zum Menu", spelt with a plain u. After a return from a
        // diagram it reads "Zurück zum Menü" (kMenu), so the two texts must not be merged into one
        // constant.
        EXPECT_EQ(f.button(i)->caption(), captions[std::size_t(i - 1)]);
        // The buttons stand edge to edge: Button1 starts at 70 + 110 = 180, Button2 at 290,
        // Button3 at 400, and Button4 runs from 510 to 620.
        EXPECT_EQ(geometryOf(*f.button(i)), (Rect{70 + 110 * i, 545, 110, 25}));
        EXPECT_TRUE(f.button(i)->isEnabled());
    }
    EXPECT_EQ(f.bild->enabledTimers(), 0);
}

// clang-format off
const PageLabelRow kPageLabels[] = {
    {"Label1 heading", "Label1", {50, 25, 433, 25}, 21, true, "5. Zusatzdämpfung an LWL-Koppelstellen"},
    {"Label2 hyphenations kept, no full stop", "Label2", {50, 60, 720, 66}, 19, false, "An den Koppelstellen der Lichtwellenleiter entstehen mehr oder weniger große Ver- luste der übertragenen Lichtleistung. Neben der durch die Art und Weise der Koppel- stelle bedingten Dämpfung kann durch Fehler und Ungenauigkeiten eine zusätzliche"},
    {"Label3 straight quotes, trailing blank", "Label3", {50, 125, 720, 45}, 19, false, "Dämpfung auftreten, die die Übertragungseigenschaften der Strecke z.T. bedeutend verschlechtert (sogenannte \"extrinsische\" bzw. \"intrinsische\" Verluste). "},
    {"Label4", "Label4", {50, 180, 720, 45}, 19, false, "Die Fehler an Koppelstellen, die zu extrinsischen Verlusten mit einer oft sehr hohen Zusatzdämpfung führen können, sind z.B.:"},
    {"Label7 no blank after d.h.", "Label7", {75, 275, 550, 23}, 19, false, "- Verkippung, d.h.Winkel zwischen den Achsen der beiden LWL;"},
    {"Label10 between Label8 and Label12", "Label10", {75, 325, 550, 23}, 19, false, "- verschmutzte bzw. beschädigte Stirnflächen der Steckverbinder."},
    {"Label12", "Label12", {50, 365, 720, 23}, 19, false, "Die Fehler an Koppelstellen, die zu intrinsischen Verlusten führen können, sind z.B.:"},
    {"Label9 below Label12", "Label9", {75, 390, 550, 23}, 19, false, "- unterschiedliche Kerndurchmesser bzw. LWL-Typen;"},
    {"Label13", "Label13", {75, 415, 550, 23}, 19, false, "- Fresnelreflexion bzw. -streuung an den Stirnflächen der Fasern."},
    {"Label11 last", "Label11", {50, 450, 720, 45}, 19, false, "Im Folgenden sollen einige dieser Ursachen vorgestellt und ihre Einflüsse untersucht werden, ohne dass dabei Vollständigkeit erreicht wird (ausschl. extrinsische Verluste)."},
};
// clang-format on

class Kord5PageLabels : public ::testing::TestWithParam<PageLabelRow> {};

TEST_P(Kord5PageLabels, Row) {
    const PageLabelRow& row = GetParam();
    Fixture f;
    auto* label = dynamic_cast<forms::Label*>(f.bild->control(row.label));
    // The cast gives null both when no control has this name and when the control is not a label.
    // The assertion ends the row there, before the pointer is used.
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(geometryOf(*label), row.geometry);
    EXPECT_EQ(label->caption(), row.caption);
    EXPECT_EQ(label->pixelHeight(), row.pixelHeight);
    EXPECT_EQ(label->underline(), row.underline);
}
KORD_ROWS(Kord5PageLabels, kPageLabels);

// clang-format off
const TimerRow kTimers[] = {
    {"Timer1 axial offset", 1, 100},
    {"Timer2 fibre gap", 2, 75},
    {"Timer3 delay", 3, 2000},
    {"Timer4 tilt", 4, 250},
    {"Timer5 end-face angle", 5, 250},
};
// clang-format on

class Kord5Timers : public ::testing::TestWithParam<TimerRow> {};

TEST_P(Kord5Timers, Row) {
    const TimerRow& row = GetParam();
    Fixture f;
    // The timers are handed over in number order, matching the numbers 1 to 5 in kTimers. A new
    // timer has to keep its place in both.
    chaptertest::expectTimerAsCreated(
        *f.bild, {f.bild->Timer1, f.bild->Timer2, f.bild->Timer3, f.bild->Timer4, f.bild->Timer5},
        row);
}
KORD_ROWS(Kord5Timers, kTimers);

TEST(Kord5, AngleControlsAtStart) {
    Fixture f;
    const forms::TrackBar* bar = f.bild->TrackBar1;
    // This is the place at creation. The fibre-gap set-up moves the bar 14 pixels left and 22 up,
    // to (250, 450), and the text along with it; Kord5TrackBarFollowsOtherButtons checks that.
    EXPECT_EQ(geometryOf(*bar), (Rect{264, 472, 150, 33}));
    EXPECT_EQ(bar->minimum(), 5);
    EXPECT_EQ(bar->maximum(), 30);
    EXPECT_EQ(bar->position(), 5);
    EXPECT_FALSE(bar->isVisible());
    // Hidden and disabled are separate states: the gap set-up has to change both, and during a run
    // the bar is disabled again.
    EXPECT_FALSE(bar->isEnabled());
    const forms::StaticText* text = f.bild->StaticText1;
    EXPECT_EQ(geometryOf(*text), (Rect{432, 472, 40, 20}));
    // The text already agrees with the bar's position while both are hidden, so the set-up can
    // show them without a correction.
    EXPECT_EQ(text->caption(), "5°");
    EXPECT_FALSE(text->isVisible());
}

// The captions of the buttons whose example is not in progress. The offset button is an exception
// after its own run, when it reads "axialer Versatz" in lower case, so that row spells its text
// out.
const char* const kB1 = "Axialer Versatz";
const char* const kB2 = "Faserabstand";
const char* const kB3 = "Verkippung";
const char* const kBack = "Zurück";
const char* const kMenu = "Zurück zum Menü";
// In a script a digit presses that button, "+n" lets n milliseconds pass and "tn" puts the track
// bar at n. Here the first press starts the 2000 ms delay, the second starts the tilt animation,
// and 9000 ms outlast it, which leaves Kippstufe at 2.
const Actions kTiltDone{"3", "+2000", "3", "+9000"};
// Continues from Kippstufe 2: a press for the end-face text, 1000 ms of delay, a press for the
// animation and 6000 ms to outlast it, ending at Kippstufe 4. joined takes its first list by
// value, so kTiltDone stays as it is. The order of definition matters, as the constants of one
// source file are initialised from top to bottom.
const Actions kEndFaceDone = joined(kTiltDone, {"3", "+1000", "3", "+6000"});

// After a script of presses and pauses: the captions and enabled states of the four buttons,
// the three stages and the page flag. The delays and animations of the tilt sequence run to
// their end within the pauses given (2 s first delay, 1 s later ones, about 8 s and 6 s for
// the two animations).
struct StageRow {
    const char* name;
    Actions actions;
    std::vector<std::string> captions;
    const char* enabled; // Button1 ... Button4
    const char* stages;  // Versatzstufe, Abstandsstufe, Kippstufe
    // 1 while the page with its labels shows, 0 while the diagram in Image1 does.
    int textseite;
};

// clang-format off
const StageRow kStages[] = {
    {"offset set-up", {"1"}, {"Start Beispiel", kB2, kB3, kBack}, "1111", "100", 0},
    {"offset running", {"1", "1"}, {"Stop", kB2, kB3, kBack}, "1111", "200", 0},
    {"offset paused", {"1", "1", "+500", "1"}, {"weiter", kB2, kB3, kBack}, "1111", "100", 0},
    {"offset resumed", {"1", "1", "+500", "1", "1"}, {"Stop", kB2, kB3, kBack}, "1111", "200", 0},
    {"offset finished, lower-case caption", {"1", "1", "+3000"}, {"axialer Versatz", kB2, kB3, kBack}, "1111", "000", 0},
    {"offset replay after the end", {"1", "1", "+3000", "1"}, {"Start Beispiel", kB2, kB3, kBack}, "1111", "100", 0},
    {"gap set-up", {"2"}, {kB1, "Start Beispiel", kB3, kBack}, "1111", "020", 0},
    {"gap running, button disabled", {"2", "2"}, {kB1, "Start Beispiel", kB3, kBack}, "1011", "020", 0},
    {"gap run finished", {"2", "2", "+5000"}, {kB1, "noch einmal", kB3, kBack}, "1111", "010", 0},
    {"gap next curve prepared", {"2", "2", "+5000", "2"}, {kB1, "Start Beispiel", kB3, kBack}, "1111", "020", 0},
    {"offset during a gap run resets the gap button", {"2", "2", "+1000", "1"}, {"Start Beispiel", kB2, kB3, kBack}, "1111", "100", 0},
    {"gap during the offset example resets the offset button", {"1", "1", "+500", "2"}, {kB1, "Start Beispiel", kB3, kBack}, "1111", "020", 0},
    {"tilt step 0, waiting", {"3"}, {kB1, kB2, "Fortsetzen", kBack}, "1101", "000", 0},
    {"tilt press while disabled is ignored", {"3", "+500", "3"}, {kB1, kB2, "Fortsetzen", kBack}, "1101", "000", 0},
    {"tilt step 1 available", {"3", "+2000"}, {kB1, kB2, "Fortsetzen", kBack}, "1111", "001", 0},
    {"tilt animation running", {"3", "+2000", "3"}, {kB1, kB2, "Fehlwinkel", kBack}, "1101", "001", 0},
    {"tilt step 2 available", kTiltDone, {kB1, kB2, "Fehlwinkel", kBack}, "1111", "002", 0},
    {"end-face text, waiting", joined(kTiltDone, {"3"}), {kB1, kB2, "Fortsetzen", kBack}, "1101", "002", 0},
    {"tilt step 3 available", joined(kTiltDone, {"3", "+1000"}), {kB1, kB2, "Fortsetzen", kBack}, "1111", "003", 0},
    {"end-face animation running", joined(kTiltDone, {"3", "+1000", "3"}), {kB1, kB2, "Verkippung 2", kBack}, "1101", "003", 0},
    {"comparison available", kEndFaceDone, {kB1, kB2, "Verkippung 2", kBack}, "1111", "004", 0},
    {"comparison drawn, sequence starts over", joined(kEndFaceDone, {"3"}), {kB1, kB2, kB3, kBack}, "1111", "000", 0},
    {"offset during a tilt delay resets the sequence", {"3", "+1000", "1"}, {"Start Beispiel", kB2, kB3, kBack}, "1111", "100", 0},
    {"gap during the tilt animation resets the sequence", {"3", "+2000", "3", "+1000", "2"}, {kB1, "Start Beispiel", kB3, kBack}, "1111", "020", 0},
    {"tilt during the gap run stops it", {"2", "2", "+1000", "3"}, {kB1, kB2, "Fortsetzen", kBack}, "1101", "000", 0},
    {"back from a running offset example", {"1", "1", "+500", "4"}, {kB1, kB2, kB3, kMenu}, "1111", "000", 1},
    {"back from the tilt animation", {"3", "+2000", "3", "+1000", "4"}, {kB1, kB2, kB3, kMenu}, "1111", "000", 1},
    {"back from a gap run", {"2", "2", "+1000", "4"}, {kB1, kB2, kB3, kMenu}, "1111", "000", 1},
    {"diagram after a return", {"1", "4", "3"}, {kB1, kB2, "Fortsetzen", kBack}, "1101", "000", 0},
};
// clang-format on

class Kord5StagesAndCaptions : public ::testing::TestWithParam<StageRow> {};

// Each row starts from a new fixture, so its script has to contain the whole way to the state it
// checks.
TEST_P(Kord5StagesAndCaptions, Row) {
    const StageRow& row = GetParam();
    Fixture f;
    f.perform(row.actions);
    std::vector<std::string> captions;
    std::string enabled;
    for (int i = 1; i <= 4; ++i) {
        captions.push_back(f.button(i)->caption());
        // Builds a string with one digit per button: during a gap run Button2 alone is disabled,
        // which gives "1011". Comparing it whole shows all four states in one failure message.
        enabled += f.button(i)->isEnabled() ? '1' : '0';
    }
    EXPECT_EQ(captions, row.captions);
    EXPECT_EQ(enabled, row.enabled);
    // The stages are joined without separators, which works because each is a single digit: 0, 2
    // and 0 read "020". In the rows at most one of them is not 0, since starting one example
    // resets the others.
    EXPECT_EQ(std::to_string(U5::Versatzstufe) + std::to_string(U5::Abstandsstufe) +
                  std::to_string(U5::Kippstufe),
              row.stages);
    EXPECT_EQ(U5::Textseite, row.textseite);
    // Picture and labels exclude each other: the flag that hides one has to show the other.
    EXPECT_EQ(f.bild->Image1->isVisible(), row.textseite == 0);
    EXPECT_TRUE(f.labelsVisible(row.textseite == 1));
}
KORD_ROWS(Kord5StagesAndCaptions, kStages);

TEST(Kord5, PressedButtonTakesOneBranch) {
    // Each press acts on the stage it finds: the set-up press of the offset example moves to
    // stage 1 but must not start the timer as well; the start press must not pause it again.
    Fixture f;
    f.press(1);
    EXPECT_EQ(U5::Versatzstufe, 1);
    EXPECT_FALSE(f.bild->Timer1->enabled());
    // The set-up already leaves the counter at 1, before the timer has ticked at all.
    EXPECT_EQ(U5::Zaehler, 1);
    f.press(1);
    EXPECT_EQ(U5::Versatzstufe, 2);
    EXPECT_TRUE(f.bild->Timer1->enabled());
    // Pressed while the offset example is running. The press has to stop Timer1 and prepare the
    // gap example, but not start it: stage 2 is the prepared state here, and Timer2 waits for one
    // more press.
    f.press(2);
    EXPECT_EQ(U5::Abstandsstufe, 2);
    EXPECT_FALSE(f.bild->Timer2->enabled());
    EXPECT_EQ(f.bild->enabledTimers(), 0);
}

TEST(Kord5, BackReturnsToPageThenCloses) {
    Fixture f;
    // Leaves the run early: 1000 ms are 13 ticks of 75 ms, while a whole run takes 61. The bar was
    // at 20, so the 5 expected below comes from the back button and not from the start value.
    f.perform({"2", "t20", "2", "+1000", "4"});
    EXPECT_EQ(f.bild->enabledTimers(), 0);
    EXPECT_FALSE(f.bild->Image1->isVisible());
    EXPECT_TRUE(f.labelsVisible(true));
    EXPECT_FALSE(f.bild->TrackBar1->isVisible());
    EXPECT_FALSE(f.bild->StaticText1->isVisible());
    EXPECT_EQ(f.bild->TrackBar1->position(), 5);
    EXPECT_EQ(f.bild->StaticText1->caption(), "5°");
    EXPECT_FALSE(f.bild->isClosed());
    // The first press on Button4 leads from the diagram to the page; the menu must not appear yet.
    EXPECT_EQ(f.menuShown, 0);
    // The picture stays on the hidden surface until the next diagram clears it.
    EXPECT_TRUE(holdsColour(f.surface(), {5, 220, 10, 10}, clWhite, Expect::All));
    // With the page showing, the same button closes the screen. Textseite tells the two cases
    // apart.
    f.press(4);
    EXPECT_TRUE(f.bild->isClosed());
    EXPECT_EQ(f.menuShown, 1);
}

struct RunningRow {
    const char* name;
    Actions actions;
    // The number of the one timer that has to be enabled after the script.
    int running;
};

// clang-format off
const RunningRow kRunning[] = {
    {"offset example", {"1", "1", "+500"}, 1},
    {"gap run", {"2", "2", "+500"}, 2},
    {"tilt delay", {"3", "+500"}, 3},
    {"tilt animation", {"3", "+2000", "3", "+3000"}, 4},
    {"end-face animation", {"3", "+2000", "3", "+9000", "3", "+1000", "3", "+3000"}, 5},
};
// clang-format on

class Kord5ClosingMidAnimationStopsEveryTimer : public ::testing::TestWithParam<RunningRow> {};

TEST_P(Kord5ClosingMidAnimationStopsEveryTimer, Row) {
    const RunningRow& row = GetParam();
    Fixture f;
    f.perform(row.actions);
    // Without the expected timer running, the checks after closing would pass without proving
    // anything, so the row ends here if it is not.
    ASSERT_EQ(f.enabledTimer(), row.running);
    const int zaehler = U5::Zaehler;
    // Closes the screen directly, without Button4 and its return to the page, so closing has to
    // stop the timers by itself.
    f.bild->Close();
    EXPECT_EQ(f.bild->enabledTimers(), 0);
    EXPECT_EQ(f.menuShown, 1);
    EXPECT_TRUE(f.menu->isVisible());
    // The clock is stepped, so this costs no real waiting. 10000 ms are five times the longest
    // interval in kTimers; a timer left enabled would tick in that time.
    f.play(10000);
    EXPECT_EQ(U5::Zaehler, zaehler);
}
KORD_ROWS(Kord5ClosingMidAnimationStopsEveryTimer, kRunning);

TEST(Kord5, NextVisitHasFreshStagesAndKeepsUnitVariables) {
    Fixture f;
    // The gap run at 30° needs 61 ticks of 75 ms, 4575 ms, and is over within the 5000. The tilt
    // sequence is then left in the middle of its animation, so the closed screen had both a
    // finished and an unfinished example.
    f.perform({"2", "t30", "2", "+5000", "3", "+2000", "3", "+1000"});
    f.bild->Close();
    // Read after closing and before the next screen exists, so that a change made while creating
    // or showing that screen is noticed.
    const int zaehler = U5::Zaehler;
    const int kurve = U5::Kurve;
    const float sinus = U5::Sinus;
    EXPECT_EQ(U5::Winkel, 30);
    EXPECT_EQ(U5::Phase, 0);
    auto* next = f.app.create<TBild5>();
    next->Show();
    // The unit's variables outlive the form. The stages and the page flag have to be set afresh,
    // as the script had reached Kippstufe 1; counter, curve, angle and aperture keep their values.
    EXPECT_EQ(U5::Versatzstufe, 0);
    EXPECT_EQ(U5::Abstandsstufe, 0);
    EXPECT_EQ(U5::Kippstufe, 0);
    EXPECT_EQ(U5::Textseite, 1);
    EXPECT_EQ(U5::Zaehler, zaehler);
    EXPECT_EQ(U5::Kurve, kurve);
    EXPECT_EQ(U5::Winkel, 30);
    // The sine of the 30° from the gap run, kept in single precision, hence the comparison with a
    // float tolerance.
    EXPECT_FLOAT_EQ(U5::Apertur, 0.5f);
    EXPECT_FLOAT_EQ(U5::Sinus, sinus);
    EXPECT_EQ(next->Button3->caption(), "Verkippung");
    EXPECT_EQ(next->Button4->caption(), "Zurück zum Menu");
    EXPECT_EQ(next->TrackBar1->position(), 5);
    // The first delay of the tilt sequence. Later delays last 1 s, so a new screen has to begin
    // with the long one again.
    EXPECT_EQ(next->Timer3->interval(), 2000);
    EXPECT_TRUE(holdsColour(next->canvas(), {0, 0, 792, 573}, clSilver, Expect::All));
}

// Where the track bar stands, and whether it shows, after the fibre-gap set-up with the bar
// at 20 and a press of another button.
struct TrackBarRow {
    const char* name;
    Actions actions;
    bool shown;
    int position;
};

// clang-format off
const TrackBarRow kTrackBarAfterButtons[] = {
    {"offset hides it and sets 5", {"1"}, false, 5},
    {"tilt hides it where it stands", {"3"}, false, 20},
    {"back hides it and sets 5", {"4"}, false, 5},
    {"gap set-up again shows it where it stands", {"3", "2"}, true, 20},
    {"gap after a return shows 5", {"4", "2"}, true, 5},
};
// clang-format on

class Kord5TrackBarFollowsOtherButtons : public ::testing::TestWithParam<TrackBarRow> {};

TEST_P(Kord5TrackBarFollowsOtherButtons, Row) {
    const TrackBarRow& row = GetParam();
    Fixture f;
    // Each row continues from this prepared gap example, and 20 differs from the start value 5, so
    // a reset can be told from a bar left alone.
    f.perform({"2", "t20"});
    EXPECT_EQ(f.bild->StaticText1->caption(), "20°");
    f.perform(row.actions);
    EXPECT_EQ(f.bild->TrackBar1->isVisible(), row.shown);
    EXPECT_EQ(f.bild->StaticText1->isVisible(), row.shown);
    EXPECT_EQ(f.bild->TrackBar1->position(), row.position);
    // Holds for the hidden bar too: whoever moves it has to keep the text in step.
    EXPECT_EQ(f.bild->StaticText1->caption(), std::to_string(row.position) + "°");
    if (row.shown) {
        EXPECT_EQ(geometryOf(*f.bild->TrackBar1), (Rect{250, 450, 150, 33}));
        EXPECT_EQ(geometryOf(*f.bild->StaticText1), (Rect{420, 450, 40, 20}));
        EXPECT_TRUE(f.bild->TrackBar1->isEnabled());
    }
}
KORD_ROWS(Kord5TrackBarFollowsOtherButtons, kTrackBarAfterButtons);

// The keys of a slider: Left and Down one step down, Right and Up one step up, Page Down and
// Page Up a page of 2, Home and End to the ends; never beyond 5 ... 30.
struct KeyRow {
    const char* name;
    int from;
    forms::Key key;
    int to;
};

using forms::Key;

// clang-format off
const KeyRow kKeys[] = {
    {"Right", 5, Key::Right, 6},
    {"Up", 5, Key::Up, 6},
    {"Left", 12, Key::Left, 11},
    {"Down", 12, Key::Down, 11},
    {"Page Up", 12, Key::PageUp, 14},
    {"Page Down", 12, Key::PageDown, 10},
    {"Left at the minimum", 5, Key::Left, 5},
    {"Page Up near the maximum", 29, Key::PageUp, 30},
    {"Home", 17, Key::Home, 5},
    {"End", 17, Key::End, 30},
};
// clang-format on

class Kord5UserMovesTrackBarWithKeys : public ::testing::TestWithParam<KeyRow> {};

TEST_P(Kord5UserMovesTrackBarWithKeys, Row) {
    const KeyRow& row = GetParam();
    Fixture f;
    // The script puts the bar at its starting position before the picture is taken, so the
    // comparison below covers the key press alone.
    f.perform({"2", "t" + std::to_string(row.from)});
    const Picture before = f.picture();
    const int winkel = U5::Winkel;
    f.bild->TrackBar1->keyPressed(row.key);
    EXPECT_EQ(f.bild->TrackBar1->position(), row.to);
    EXPECT_EQ(f.bild->StaticText1->caption(), std::to_string(row.to) + "°");
    // Only the static text changes: nothing is drawn, the angle is read at the start.
    EXPECT_EQ(f.picture(), before);
    EXPECT_EQ(U5::Winkel, winkel);
    EXPECT_EQ(U5::Abstandsstufe, 2);
    // The start press is what takes over the angle. From 29, Page Up would lead to 31, stops at
    // 30, and 30 is what the run then uses.
    f.press(2);
    EXPECT_EQ(U5::Winkel, row.to);
}
KORD_ROWS(Kord5UserMovesTrackBarWithKeys, kKeys);

TEST(Kord5, TrackBarIsDisabledDuringRun) {
    Fixture f;
    f.perform({"2", "t10", "2"});
    EXPECT_FALSE(f.bild->TrackBar1->isEnabled());
    EXPECT_EQ(U5::Winkel, 10);
    ASSERT_TRUE(f.playToEnd());
    // Button2 is enabled again once the run is over, but the bar is not. It waits for the press
    // that prepares the next curve.
    EXPECT_FALSE(f.bild->TrackBar1->isEnabled());
    f.press(2); // "noch einmal"
    EXPECT_TRUE(f.bild->TrackBar1->isEnabled());
}

// Pfeil with its tip at (100, 100): the two strokes end 5 pixels back in both axes, their end
// pixels left out. Drawn in black on the silver surface of a new screen.
struct ArrowheadRow {
    const char* name;
    // The code of the direction the arrow points in, 1 to 4. The strokes lie on the opposite side
    // of the tip.
    int direction;
    std::vector<draw::Point> painted;
    // In each row: the left-out end pixel of a stroke, a pixel that another direction would paint,
    // and the pixel just beyond the tip.
    std::vector<draw::Point> untouched;
};

// clang-format off
const ArrowheadRow kArrowheads[] = {
    {"1 right", 1, {{100, 100}, {96, 96}, {96, 104}}, {{95, 95}, {104, 96}, {101, 100}}},
    {"2 left", 2, {{100, 100}, {104, 96}, {104, 104}}, {{105, 105}, {96, 96}, {99, 100}}},
    {"3 up", 3, {{100, 100}, {104, 104}, {96, 104}}, {{95, 105}, {96, 96}, {100, 99}}},
    {"4 down", 4, {{100, 100}, {104, 96}, {96, 96}}, {{105, 95}, {96, 104}, {100, 101}}},
};
// clang-format on

class Kord5Arrowheads : public ::testing::TestWithParam<ArrowheadRow> {};

TEST_P(Kord5Arrowheads, Row) {
    const ArrowheadRow& row = GetParam();
    Fixture f;
    // Pfeil draws with the pen it finds, so the colour has to be set before the call.
    f.bild->canvas().setPenColour(clBlack);
    f.bild->Pfeil(100, 100, row.direction);
    for (const draw::Point& p : row.painted) {
        EXPECT_EQ(f.pixel(p.x, p.y), clBlack) << "at (" << p.x << ", " << p.y << ")";
    }
    for (const draw::Point& p : row.untouched) {
        EXPECT_EQ(f.pixel(p.x, p.y), clSilver) << "at (" << p.x << ", " << p.y << ")";
    }
    // Each stroke covers 5 pixels, for direction 1 the columns 100 to 96, and both share the tip:
    // 5 + 5 - 1 = 9. The area reaches 10 pixels around the tip, so stray pixels count as well.
    EXPECT_EQ(countPixels(f.surface(), {90, 90, 21, 21}, clBlack), 9);
    // Any other code draws nothing.
    for (int other : {0, 5, -1}) {
        f.bild->Pfeil(200, 200, other);
    }
    EXPECT_TRUE(holdsColour(f.surface(), {190, 190, 21, 21}, clSilver, Expect::All));
}
KORD_ROWS(Kord5Arrowheads, kArrowheads);

TEST(Kord5, InfinitySign) {
    Fixture f;
    draw::Surface& c = f.bild->canvas();
    // Pen and brush differ so that outline and filling can be checked separately.
    c.setPenColour(clNavy);
    c.setBrushColour(clYellow);
    f.bild->unendlich(100, 100);
    // Two circles 7 pixels across, side by side, standing on row 99.
    EXPECT_TRUE(holdsColour(f.surface(), {100, 99, 14, 1}, clNavy, Expect::Contains));
    EXPECT_TRUE(holdsColour(f.surface(), {100, 93, 14, 1}, clNavy, Expect::Contains));
    // The y passed in is the first row below the sign: for 100 the circles cover rows 93 to 99,
    // and rows 100 and 92 stay silver.
    EXPECT_TRUE(holdsColour(f.surface(), {95, 100, 25, 1}, clSilver, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {95, 92, 25, 1}, clSilver, Expect::All));
    // Two widths of 7 from x 100 end at column 113, so 114 is the first free one.
    EXPECT_TRUE(holdsColour(f.surface(), {114, 90, 5, 15}, clSilver, Expect::All));
    // The centres lie 3 pixels in from each circle's edge: 100 + 3 and 107 + 3 across, 93 + 3
    // down. Yellow there shows that the circles are filled with the current brush.
    EXPECT_EQ(f.pixel(103, 96), clYellow);
    EXPECT_EQ(f.pixel(110, 96), clYellow);
}

} // namespace
