// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Stage buttons, pausing an animation, timer hand-overs and the beep, on a small chapter made
// for the purpose.
#include "chapters/framework/ChapterScreen.h"
#include "core/chapters/ChapterTest.h"

#include <string>
#include <vector>

using namespace kord;

namespace {

int pageFlag = 0;
int Versatz = 0; // stage of Button1
int Seite = 0;   // stage of Button2
int Zaehler = 0;

// Button1 passes through set-up, start, stop and resume; Button2 pages on. Timer1 counts up
// to 30 every 10 ms and hands over to Timer2, which beeps once after 100 ms and stops.
class StagedChapter : public chapters::ChapterScreen {
public:
    explicit StagedChapter(forms::Application& app) : ChapterScreen(app, pageFlag) {
        Button1 = addButton("Button1", "Aufbau", 125, 545, 110, [this] { Button1Click(); });
        Button2 = addButton("Button2", "Seite", 235, 545, 110, [this] { Button2Click(); });
        Button3 =
            addButton("Button3", "Zurück zum Menu", 345, 545, 110, [this] { backButtonClick(); });
        setBackButton(Button3);
        Stage1 = addStageButton(Button1, Versatz, 1);
        Stage2 = addStageButton(Button2, Seite, 1);
        Timer1 = addTimer(10, [this] { Timer1Timer(); });
        Timer2 = addTimer(100, [this] { Timer2Timer(); });
    }

    void FormCreate() override {
        placeWindow();
        placeImage();
        Textseite = 1;
        Versatz = 0;
        Seite = 0;
    }

    void Button1Click() {
        switch (Versatz) {
        case 0:
            beginDiagram(Button1);
            Stage1->moveTo(1, "Start");
            break;
        case 1:
            Zaehler = 0;
            Timer1->setEnabled(true);
            Stage1->moveTo(2, "Stop");
            break;
        case 2:
            Timer1->setEnabled(false);
            Stage1->moveTo(3, "weiter");
            break;
        case 3:
            Timer1->setEnabled(true);
            Stage1->moveTo(2, "Stop");
            break;
        default:
            break;
        }
    }

    void Button2Click() {
        beginDiagram(Button2);
        Stage2->moveTo(Seite + 1, "Fortsetzung " + std::to_string(Seite + 1));
    }

    void Timer1Timer() {
        if (++Zaehler == 30) {
            handOver(Timer1, Timer2);
        }
    }

    // Records which button started each diagram, and what the shared steps had done by then.
    void onDiagramStart(const forms::Button* pressed) override {
        starts.push_back(pressed->name() + (Image1->isVisible() ? " surface " : " page ") +
                         std::to_string(enabledTimers()));
    }

    void Timer2Timer() {
        beep();
        Timer2->setEnabled(false);
    }

    forms::Button* Button1;
    forms::Button* Button2;
    forms::Button* Button3;
    chapters::StageButton* Stage1;
    chapters::StageButton* Stage2;
    timing::Timer* Timer1;
    timing::Timer* Timer2;
    std::vector<std::string> starts;
};

using Fixture = chaptertest::ChapterFixture<StagedChapter>;

// Presses the buttons named by the digits of `presses` ('1', '2', '3') one after the other.
void press(Fixture& f, const std::string& presses) {
    for (const char c : presses) {
        forms::Button* const buttons[] = {f.bild->Button1, f.bild->Button2, f.bild->Button3};
        buttons[c - '1']->click();
    }
}

struct StageRow {
    const char* name;
    const char* presses;
    const char* caption1;
    int stage1;
    const char* caption2;
    int stage2;
};

const StageRow kStages[] = {
    {"fresh page", "", "Aufbau", 0, "Seite", 0},
    {"set-up", "1", "Start", 1, "Seite", 0},
    {"started", "11", "Stop", 2, "Seite", 0},
    {"paused", "111", "weiter", 3, "Seite", 0},
    {"resumed", "1111", "Stop", 2, "Seite", 0},
    {"other section resets", "1112", "Aufbau", 0, "Fortsetzung 1", 1},
    {"and back again", "121", "Start", 1, "Seite", 0},
    {"page resets all", "113", "Aufbau", 0, "Seite", 0},
    {"page resets paging", "223", "Aufbau", 0, "Seite", 0},
};

class CaptionsAndStagesFollowThePresses : public ::testing::TestWithParam<StageRow> {};

TEST_P(CaptionsAndStagesFollowThePresses, Row) {
    const StageRow& row = GetParam();
    Fixture f;
    press(f, row.presses);
    EXPECT_EQ(f.bild->Button1->caption(), row.caption1);
    EXPECT_EQ(Versatz, row.stage1);
    EXPECT_EQ(f.bild->Button2->caption(), row.caption2);
    EXPECT_EQ(Seite, row.stage2);
    EXPECT_TRUE(f.bild->Button1->isEnabled());
}
KORD_ROWS(CaptionsAndStagesFollowThePresses, kStages);

TEST(StageButtons, PausedAnimationResumesWithItsCounterAndInterval) {
    Fixture f;
    press(f, "11");
    f.play(105);
    EXPECT_EQ(Zaehler, 10);
    press(f, "1");
    f.play(1000);
    EXPECT_EQ(Zaehler, 10);
    EXPECT_EQ(f.bild->Timer1->interval(), 10);
    press(f, "1");
    // The first tick after resuming comes a full interval later.
    f.play(9);
    EXPECT_EQ(Zaehler, 10);
    f.play(1);
    EXPECT_EQ(Zaehler, 11);
}

TEST(StageButtons, HandOverStartsTheNextTimerAFullIntervalLater) {
    Fixture f;
    press(f, "11");
    f.play(300);
    EXPECT_EQ(Zaehler, 30);
    EXPECT_EQ(f.enabledTimer(), 2);
    f.play(99);
    EXPECT_EQ(f.beeps(), 0);
    f.play(1);
    EXPECT_EQ(f.beeps(), 1);
    EXPECT_TRUE(f.playToEnd(0));
    EXPECT_EQ(f.beeps(), 1);
}

TEST(StageButtons, EveryDiagramStartReachesTheChapterAfterTheSharedSteps) {
    Fixture f;
    // Button1's set-up starts its diagram; its start and stop presses do not. A running
    // animation is stopped before the chapter hears of the next start.
    press(f, "11");
    f.play(50);
    press(f, "2");
    press(f, "1");
    EXPECT_EQ(f.bild->starts, (std::vector<std::string>{"Button1 surface 0", "Button2 surface 0",
                                                        "Button1 surface 0"}));
}

} // namespace
