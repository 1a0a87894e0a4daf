// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the learner is and what they have seen, as the program tells a listener: the diagrams
// of every registered chapter by their names, the moment each one counts as seen (its last
// picture standing, never before), and the way to any place, as the learner would go there.

#include "chapters/framework/ChapterScreen.h"
#include "core/Rows.h"
#include "core/screens/VisibleButton.h"
#include "draw/Surface.h"
#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Label.h"
#include "screens/ChapterRegistry.h"
#include "screens/Startup.h"
#include "screens/Whereabouts.h"
#include "timing/Clock.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

using kord::chapters::ChapterScreen;
using kord::screens::Place;

namespace kord::screens {
// Runs the program under a listener and checks what it reports. Program registers itself with the
// screens code, then starts the application on a clock that tests advance by hand. Tests press
// buttons, call goTo or advance that clock, and compare the places and seen lists the two
// callbacks fill with expected lists, most of them from row tables. The listener is registered
// globally, so one Program must be gone before the next is built. PrintTo gives failed comparisons
// a readable form: {3, "Monomodefaser"} prints as 3/Monomodefaser, and a chapter's page as 3/ with
// nothing after the slash.
void PrintTo(const Place& place, std::ostream* out) {
    *out << place.chapter << "/" << place.diagram;
}
} // namespace kord::screens

namespace {

using kordtest::PrintTo;

// The program from its start, on a stepped clock, with a listener that notes what it hears.
struct Program : kord::screens::WhereaboutsListener {
    // Must stay declared before app, which is constructed on it: members are built in this order
    // and destroyed in reverse, so the clock outlives the application.
    kord::timing::Clock clock;
    kord::forms::Application app{clock, {1024, 768}, nullptr};
    // Places in the order they were told, repeats included. Starting the program and reaching the
    // menu from the intro add nothing here, so an empty list means that no place has been told
    // yet.
    std::vector<Place> places;
    // Diagrams in the order they were reported as seen. Repeats are kept, so a diagram reported
    // twice fails a comparison with a one-entry list.
    std::vector<Place> seen;

    // Registers before the start, so that nothing told during startProgram is missed. Both lists
    // already exist by then, because members are built before this body runs.
    Program() {
        kord::screens::setWhereaboutsListener(this);
        kord::screens::startProgram(app);
    }
    // Takes the listener away while the members still stand: this body runs before app and the
    // lists are destroyed, so a report made during the application's teardown can't reach a dying
    // object.
    ~Program() override { kord::screens::setWhereaboutsListener(nullptr); }
    // The registered pointer is this object's own address, so a copy would not be the listener,
    // yet its destructor would unregister the original.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void placeShown(const Place& place) override { places.push_back(place); }
    void diagramSeen(const Place& diagram) override { seen.push_back(diagram); }

    void goTo(const Place& place) { kord::screens::goTo(app, place); }
    // Asks the program for its present place, while places holds what it has told; the tests
    // compare both to show that they agree.
    Place here() const { return kord::screens::placeShown(app); }
    // Null where the active window is not a chapter, as on the intro or the menu, so callers check
    // the result before using it.
    ChapterScreen* chapter() const { return dynamic_cast<ChapterScreen*>(app.activeForm()); }
    // Finds the button by its diagram's name, which stays usable when the caption changes to
    // something like "Stop". Needs a chapter as the active window, since chapter() is dereferenced
    // unchecked.
    kord::forms::Button* diagramButton(const std::string& name) const {
        for (const ChapterScreen::Diagram& diagram : chapter()->diagrams()) {
            if (diagram.name == name) {
                return diagram.button;
            }
        }
        return nullptr;
    }
    void press(const std::string& nameOrCaption) {
        kordtest::pressVisibleButton(app, nameOrCaption);
    }
};

TEST(Diagrams, EveryChapterNamesItsDiagramButtonsByTheCaptionsTheyOpenWith) {
    for (const kord::chapters::ChapterDescriptor* descriptor :
         kord::screens::registeredChapters()) {
        SCOPED_TRACE(descriptor->number);
        Program program;
        // An empty diagram name means the chapter's own page, where no diagram has been started
        // and the buttons still carry their opening captions.
        program.goTo({descriptor->number, ""});
        ChapterScreen* chapter = program.chapter();
        ASSERT_NE(chapter, nullptr);
        std::vector<std::string> names;
        for (const ChapterScreen::Diagram& diagram : chapter->diagrams()) {
            EXPECT_EQ(diagram.button->caption(), diagram.name);
            EXPECT_TRUE(diagram.button->isShowing() && diagram.button->isEnabled());
            names.push_back(diagram.name);
        }
        // Compares order as well as names, so the descriptor must list the diagrams in the order
        // the screen gives them.
        EXPECT_EQ(names, std::vector<std::string>(descriptor->diagrams.begin(),
                                                  descriptor->diagrams.end()));
    }
}

// A diagram brought to its last picture by `presses` presses of its button, each run until its
// picture stands; an endless one runs on after its last press.
struct SeenRow {
    const char* name;
    Place diagram;
    int presses;
    // A row that sets this must also give lastText, because the test turns that pointer into a
    // std::string and null is not allowed there.
    bool endless = false;
    // The text the endless animation's last picture writes.
    const char* lastText = nullptr;
};

const SeenRow kSeen[] = {
    {"1 refraction then propagation", {1, "Start"}, 2},
    {"2 still step-index picture", {2, "Stufenindex-LWL"}, 1},
    {"2 still graded-index picture", {2, "Gradientenindex-LWL"}, 1},
    {"2 still monomode picture", {2, "Monomode-LWL"}, 1},
    {"3 step-index animation", {3, "Stufenindexfaser"}, 1},
    {"3 graded-index animation and its closing text", {3, "Gradientenindexfaser"}, 1},
    {"3 monomode animation", {3, "Monomodefaser"}, 1},
    {"4 gluing", {4, "Kleben"}, 1},
    {"4 fusion welding", {4, "Schweißen"}, 1},
    {"4 two connector pages", {4, "Steckverbindung"}, 2},
    {"5 offset set-up then example", {5, "Axialer Versatz"}, 2},
    {"5 gap set-up then one curve", {5, "Faserabstand"}, 2},
    {"5 tilt, end face and comparison", {5, "Verkippung"}, 5},
    {"6 three attenuation pages", {6, "Dämpfungsmessung"}, 3},
    {"6 aperture set-up then measurement", {6, "Numerische Apertur"}, 2},
    {"6 endless fault location after one cycle",
     {6, "Fehlerortung"},
     2,
     true,
     "Eine Weiterentwicklung der Fehlerortung ist das Rückstreumess- bzw. "
     "Reflektometerverfahren ( ==> 6.4 )."},
    {"6 reflectometer, frame and example", {6, "Reflektometrie"}, 3},
};

// How many of `texts` are `text`.
long textsLike(const std::vector<std::string>& texts, const std::string& text) {
    // Counts exact matches of the whole text; a text that merely contains it does not count.
    return std::count(texts.begin(), texts.end(), text);
}

class DiagramSeenAtItsLastPicture : public ::testing::TestWithParam<SeenRow> {};

TEST_P(DiagramSeenAtItsLastPicture, Row) {
    const SeenRow& row = GetParam();
    Program program;
    program.goTo({row.diagram.chapter, ""});
    ChapterScreen* chapter = program.chapter();
    ASSERT_NE(chapter, nullptr);
    kord::forms::Button* button = program.diagramButton(row.diagram.diagram);
    ASSERT_NE(button, nullptr);
    // The same button is pressed for each stage. With two presses, as for chapter 1's "Start", the
    // list must still be empty when the first stage stands and hold exactly one entry after the
    // second.
    for (int press = 1; press <= row.presses; ++press) {
        SCOPED_TRACE(press);
        button->click();
        const bool last = press == row.presses;
        if (last && row.endless) {
            // Seen in the tick that writes the cycle's last picture, while it runs on.
            for (int ms = 0; ms < 60000 && program.seen.empty(); ++ms) {
                // Checked before each millisecond while nothing has been seen, so the text can't
                // appear ahead of the report. With the count of 1 after the loop, this pins the
                // report and the text to the same one-millisecond advance. The 60000 limit ends
                // the loop if no report comes, and the comparison below then fails.
                ASSERT_EQ(textsLike(chapter->canvas().visibleTexts(), row.lastText), 0);
                program.clock.advance(1);
            }
            EXPECT_EQ(program.seen, std::vector<Place>{row.diagram});
            EXPECT_EQ(textsLike(chapter->canvas().visibleTexts(), row.lastText), 1);
            // Timers still enabled show that the report came during the run and not because the
            // animation had stopped.
            EXPECT_GT(chapter->enabledTimers(), 0);
            continue;
        }
        // Not seen while its picture is still drawing, nor at a stand before the last stage.
        for (int ms = 0; ms < 600000 && chapter->enabledTimers() > 0; ++ms) {
            // Runs before each advance, so the report may come at the earliest in the advance that
            // stops the last timer. A still picture has no enabled timer after the click, skips
            // this loop and is judged by the check after it.
            ASSERT_EQ(program.seen, std::vector<Place>{});
            program.clock.advance(1);
        }
        // Tells a picture that stands from a loop that ran out its 600000 milliseconds with a
        // timer still enabled.
        ASSERT_EQ(chapter->enabledTimers(), 0);
        EXPECT_EQ(program.seen, last ? std::vector<Place>{row.diagram} : std::vector<Place>{});
    }
}
KORD_ROWS(DiagramSeenAtItsLastPicture, kSeen);

// Presses (a button's name or caption) and times ("+ms") from a chapter's page.
struct LeftRow {
    const char* name;
    int chapter;
    // Carried out in order: "+2000" advances the clock by 2000 ms, "close" closes the chapter's
    // window, and anything else is pressed as a button of the visible window.
    std::vector<std::string> actions;
    std::vector<Place> seen;
};

// The long advance at the end of a row gives leftover ticks time to run, so an abandoned diagram
// that still finished would show up in seen. The last row presses "Start" once where chapter 1
// needs two presses, so nothing is seen however long it runs.
const LeftRow kLeft[] = {
    {"left by the back button", 3, {"Stufenindexfaser", "+2000", "Zurück", "+60000"}, {}},
    {"left for another diagram",
     3,
     {"Stufenindexfaser", "+2000", "Monomodefaser", "+60000"},
     {{3, "Monomodefaser"}}},
    {"screen closed", 4, {"Kleben", "+5000", "close", "+60000"}, {}},
    {"stopped by its own button, then run on",
     5,
     {"Button1", "Button1", "+1000", "Stop", "+10000", "weiter", "+10000"},
     {{5, "Axialer Versatz"}}},
    {"a stage before the last one run to its end", 1, {"Start", "+60000"}, {}},
};

class DiagramLeftBeforeItsEnd : public ::testing::TestWithParam<LeftRow> {};

TEST_P(DiagramLeftBeforeItsEnd, Row) {
    const LeftRow& row = GetParam();
    Program program;
    program.goTo({row.chapter, ""});
    ASSERT_NE(program.chapter(), nullptr);
    for (const std::string& action : row.actions) {
        if (action.starts_with('+')) {
            program.clock.advance(std::stoi(action.substr(1)));
        } else if (action == "close") {
            // Needs a chapter as the active window. Later "+" actions still work, since the clock
            // belongs to Program and not to the closed window.
            program.chapter()->Close();
        } else {
            program.press(action);
        }
    }
    EXPECT_EQ(program.seen, row.seen);
}
KORD_ROWS(DiagramLeftBeforeItsEnd, kLeft);

TEST(Places, TheLearnersOwnWayIsTold) {
    Program program;
    for (const char* press : {"Fortsetzen", "Start", "BitBtn3", "Stufenindexfaser", "Monomodefaser",
                              "Zurück", "Zurück zum Menü", "BitBtn6"}) {
        program.press(press);
    }
    program.chapter()->Close();
    // Eight presses and one close give seven places: "Fortsetzen" and "Start" lead through the
    // intro to the menu and tell none. Going back from a diagram tells the chapter's page again,
    // and both the menu button and closing the window tell {0, ""}.
    EXPECT_EQ(program.places, (std::vector<Place>{{3, ""},
                                                  {3, "Stufenindexfaser"},
                                                  {3, "Monomodefaser"},
                                                  {3, ""},
                                                  {0, ""},
                                                  {6, ""},
                                                  {0, ""}}));
    EXPECT_EQ(program.here(), Place{});
}

// From the place reached by `from`, goTo(`to`) ends at `reached`, on the window `caption`.
struct WayRow {
    const char* name;
    // Visited in order before the tested move; an empty list starts from the intro.
    std::vector<Place> from;
    Place to;
    Place reached;
    // Needed besides the place, because the intro and the menu both count as {0, ""} and differ
    // here only by their captions.
    const char* caption;
};

constexpr const char* kIntro = "Lichtwellenleiter Vorspann";
constexpr const char* kMenu = "Lichtwellenleiter Menu";
constexpr const char* kChapter3 = "Ausbreitung des Lichts in den Lichtwellenleitern";
constexpr const char* kChapter6 = "Messverfahren an Lichtwellenleitern";

// Rows that go nowhere expect the place they started from, so a refused move must leave both the
// window and the last told place as they were.
const WayRow kWays[] = {
    {"intro to a chapter's page", {}, {3, ""}, {3, ""}, kChapter3},
    {"intro to a diagram", {}, {3, "Gradientenindexfaser"}, {3, "Gradientenindexfaser"}, kChapter3},
    {"intro stays for the menu's place", {}, {0, ""}, {0, ""}, kIntro},
    {"diagram back to its page", {{3, "Stufenindexfaser"}}, {3, ""}, {3, ""}, kChapter3},
    {"diagram to another of its chapter",
     {{3, "Stufenindexfaser"}},
     {3, "Monomodefaser"},
     {3, "Monomodefaser"},
     kChapter3},
    {"page to a diagram",
     {{6, ""}},
     {6, "Numerische Apertur"},
     {6, "Numerische Apertur"},
     kChapter6},
    {"one chapter's diagram to another's",
     {{3, "Stufenindexfaser"}},
     {6, "Fehlerortung"},
     {6, "Fehlerortung"},
     kChapter6},
    {"chapter to the menu", {{3, "Stufenindexfaser"}}, {0, ""}, {0, ""}, kMenu},
    {"menu to a chapter again", {{3, ""}, {0, ""}}, {6, ""}, {6, ""}, kChapter6},
    {"the same place again",
     {{3, "Stufenindexfaser"}},
     {3, "Stufenindexfaser"},
     {3, "Stufenindexfaser"},
     kChapter3},
    {"an unknown diagram goes nowhere", {{3, ""}}, {3, "Unsinn"}, {3, ""}, kChapter3},
    {"a diagram of another chapter goes nowhere",
     {{3, ""}},
     {6, "Stufenindexfaser"},
     {3, ""},
     kChapter3},
    {"an unknown chapter goes nowhere", {{3, ""}}, {7, ""}, {3, ""}, kChapter3},
    {"the menu's place with a diagram goes nowhere", {{3, ""}}, {0, "Start"}, {3, ""}, kChapter3},
};

class GoingToAPlace : public ::testing::TestWithParam<WayRow> {};

TEST_P(GoingToAPlace, Row) {
    const WayRow& row = GetParam();
    Program program;
    for (const Place& place : row.from) {
        program.goTo(place);
    }
    program.goTo(row.to);
    EXPECT_EQ(program.here(), row.reached);
    // On the intro nothing has been told yet, so the default place stands in for the missing
    // entry. Only the last entry is compared; how often a place was told on the way is left open.
    EXPECT_EQ(program.places.empty() ? Place{} : program.places.back(), row.reached);
    ASSERT_NE(program.app.activeForm(), nullptr);
    EXPECT_EQ(program.app.activeForm()->caption(), row.caption);
    // Skipped on the intro and the menu, where chapter is null, and on a chapter's page, where no
    // diagram has been started.
    if (ChapterScreen* chapter = program.chapter(); chapter && !row.reached.diagram.empty()) {
        // The diagram runs as its button's press starts it: the surface is shown.
        EXPECT_TRUE(chapter->Image1->isVisible());
    }
}
KORD_ROWS(GoingToAPlace, kWays);

TEST(Places, ExistForEveryChapterAndDiagramAndTheMenuAlone) {
    for (const kord::chapters::ChapterDescriptor* chapter : kord::screens::registeredChapters()) {
        EXPECT_TRUE(kord::screens::placeExists({chapter->number, ""}));
        for (const char* diagram : chapter->diagrams) {
            EXPECT_TRUE(kord::screens::placeExists({chapter->number, diagram}));
        }
    }
    // A default Place is the menu's: chapter 0 with no diagram.
    EXPECT_TRUE(kord::screens::placeExists({}));
    EXPECT_FALSE(kord::screens::placeExists({0, "Start"}));
    EXPECT_FALSE(kord::screens::placeExists({-1, ""}));
    // Differs from chapter 3's diagram only in its small first letter, so names must match by
    // case.
    EXPECT_FALSE(kord::screens::placeExists({3, "stufenindexfaser"}));
}

} // namespace
