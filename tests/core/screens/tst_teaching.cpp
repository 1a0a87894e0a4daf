// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's controls on a wall clock the test steps: pausing, single steps and a slower
// speed change when the ticks come, never which ticks come or what they draw.

#include "core/CoreTest.h"
#include "core/screens/VisibleButton.h"
#include "draw/Surface.h"
#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/ImageControl.h"
#include "screens/Startup.h"
#include "screens/TeachingControls.h"
#include "timing/Clock.h"
#include "timing/Timer.h"
#include "timing/WallClockPlayback.h"

#include <random>
#include <string>
#include <vector>

using kord::forms::Application;
using kord::screens::TeachingControls;
using kord::timing::WallClockPlayback;
using kordtest::Picture;

namespace {

using kordtest::PrintTo;

using Presses = std::vector<std::string>;

// The program on a wall-clock playback whose wall clock only moves when the test says so; the
// event loop's wake-up comes exactly when it was asked for.
struct SteppedWall {
    double wall = 0;
    double wakeAt = -1;
    WallClockPlayback playback{[this] { return wall; },
                               [this](double wait) { wakeAt = wait < 0 ? -1 : wall + wait; }};
    Application app{playback.clock(), {}};
    TeachingControls controls{app, &playback};

    SteppedWall() { kord::screens::startProgram(app); }

    // Lets `ms` of wall time pass, waking the playback whenever it asked to be.
    void pass(double ms) {
        const double end = wall + ms;
        while (wakeAt >= 0 && wakeAt <= end) {
            wall = wakeAt;
            wakeAt = -1;
            playback.wake();
        }
        wall = end;
    }

    void press(const std::string& nameOrCaption) {
        kordtest::pressVisibleButton(app, nameOrCaption);
    }

    // The active window's drawing surface; an empty picture where it has none.
    Picture surface() {
        kord::forms::Form* form = app.activeForm();
        auto* image =
            form ? dynamic_cast<kord::forms::ImageControl*>(form->control("Image1")) : nullptr;
        if (!image || !image->surface()) {
            return {};
        }
        return Picture(image->surface()->buffer());
    }

    // Into a chapter from the intro, and its animation started.
    void startAnimation(const Presses& presses) {
        press("Fortsetzen");
        press("Start");
        for (const std::string& name : presses) {
            press(name);
        }
    }
};

struct AnimationRow {
    const char* name;
    Presses presses;
    int runMs;
    unsigned seed;
};

// An animation of each chapter that has one (chapter 2's diagrams are still pictures).
const AnimationRow kAnimations[] = {
    {"1 refraction", {"BitBtn1", "Start"}, 30000, 1u},
    {"3 step-index", {"BitBtn3", "Stufenindexfaser"}, 7100, 2u},
    {"4 gluing", {"BitBtn4", "Button1"}, 60000, 3u},
    {"5 offset", {"BitBtn5", "Button1", "Button1"}, 3500, 4u},
    {"6 endless fault location", {"BitBtn6", "Button3", "Button3"}, 12900, 5u},
};

class PausesAndStepsLeaveTheFinalPictureAlone : public ::testing::TestWithParam<AnimationRow> {};

TEST_P(PausesAndStepsLeaveTheFinalPictureAlone, Row) {
    const auto& [name, presses, runMs, seed] = GetParam();

    SteppedWall uninterrupted;
    uninterrupted.startAnimation(presses);
    uninterrupted.pass(runMs);
    const Picture expected = uninterrupted.surface();
    ASSERT_FALSE(expected.pixels.empty());

    // The same run, paused at random moments for random spells, with a few single steps in
    // some of the pauses; it then runs on until its clock shows the same time.
    SteppedWall paused;
    paused.startAnimation(presses);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> between(1, runMs / 5);
    int pauses = 0;
    int steps = 0;
    while (paused.playback.clock().now() + runMs / 5 < runMs) {
        paused.pass(between(random));
        paused.controls.setPaused(true);
        ++pauses;
        const auto held = paused.playback.clock().now();
        paused.pass(between(random));
        ASSERT_EQ(paused.playback.clock().now(), held);
        const auto due = paused.playback.clock().nextDue();
        if (random() % 2 && due >= 0 && due < runMs) {
            ASSERT_TRUE(paused.controls.step());
            ++steps;
        }
        paused.controls.setPaused(false);
    }
    paused.pass(static_cast<double>(runMs - paused.playback.clock().now()));
    EXPECT_EQ(paused.playback.clock().now(), kord::timing::Clock::Ms{runMs});
    EXPECT_GE(pauses, 3);
    EXPECT_EQ(paused.surface(), expected) << "after " << pauses << " pauses, " << steps << " steps";
    EXPECT_EQ(paused.app.beepCount(), uninterrupted.app.beepCount());
    EXPECT_EQ(paused.playback.clock().faults(), 0);
}
KORD_ROWS(PausesAndStepsLeaveTheFinalPictureAlone, kAnimations);

TEST(Teaching, AStepIsOneTickOfTheNextDueTimer) {
    SteppedWall program;
    kord::timing::Timer early(program.playback.clock(), 30);
    kord::timing::Timer later(program.playback.clock(), 50);
    kord::timing::Timer alsoLater(program.playback.clock(), 50);
    std::vector<std::string> ticks;
    early.onTimer = [&] {
        ticks.push_back("early " + std::to_string(program.playback.clock().now()));
    };
    later.onTimer = [&] {
        ticks.push_back("later " + std::to_string(program.playback.clock().now()));
    };
    alsoLater.onTimer = [&] {
        ticks.push_back("also " + std::to_string(program.playback.clock().now()));
    };
    program.pass(100);
    program.controls.setPaused(true);
    early.setEnabled(true);
    later.setEnabled(true);
    alsoLater.setEnabled(true);
    program.pass(1000);
    EXPECT_TRUE(ticks.empty());
    const std::vector<std::string> expected{"early 130", "later 150", "also 150", "early 160"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_TRUE(program.controls.step());
        ASSERT_EQ(ticks.size(), i + 1);
        EXPECT_EQ(ticks.back(), expected[i]);
    }
    program.controls.setPaused(false);
    EXPECT_FALSE(program.controls.step());
}

TEST(Teaching, PausingBeforeALateWakeUpDeliversTheTicksDueBeforeIt) {
    SteppedWall program;
    kord::timing::Timer timer(program.playback.clock(), 30);
    std::vector<kord::timing::Clock::Ms> ticks;
    timer.onTimer = [&] { ticks.push_back(program.playback.clock().now()); };
    program.pass(100);
    timer.setEnabled(true);
    // The tick due at 130 is late: the event loop has not woken for it when the teacher pauses.
    program.wall = 135;
    program.controls.setPaused(true);
    ASSERT_EQ(ticks.size(), std::size_t{1});
    ASSERT_TRUE(program.controls.step());
    ASSERT_EQ(ticks.size(), std::size_t{2});
    EXPECT_EQ(ticks.back(), kord::timing::Clock::Ms{160});
    EXPECT_EQ(program.playback.clock().now(), kord::timing::Clock::Ms{160});
}

TEST(Teaching, ASlowerSpeedStretchesWallTimeOnly) {
    for (const TeachingControls::Speed& choice : TeachingControls::kSpeeds) {
        const double speed = choice.factor;
        SCOPED_TRACE("speed " + std::to_string(speed));
        SteppedWall program;
        program.controls.setSpeed(speed);
        EXPECT_EQ(program.controls.speed(), speed);
        kord::timing::Timer timer(program.playback.clock(), 40);
        std::vector<double> wallAtTicks;
        timer.onTimer = [&] { wallAtTicks.push_back(program.wall); };
        timer.setEnabled(true);
        program.pass(400 / speed);
        ASSERT_EQ(wallAtTicks.size(), std::size_t{10});
        EXPECT_DOUBLE_EQ(wallAtTicks.back(), 400 / speed);
    }
    SteppedWall program;
    program.controls.setSpeed(0.3);
    EXPECT_EQ(program.controls.speed(), 1.0);
}

TEST(Teaching, LeavingTheChapterEndsThePause) {
    SteppedWall program;
    program.startAnimation({"BitBtn1", "Start"});
    program.controls.setPaused(true);
    program.press("Weiter");
    EXPECT_TRUE(program.controls.paused());
    program.press("Zurück");
    EXPECT_TRUE(program.controls.paused());
    program.press("Zurück zum Menü");
    EXPECT_FALSE(program.controls.paused());
    EXPECT_EQ(program.app.activeForm()->caption(), "Lichtwellenleiter Menu");
}

TEST(Teaching, RestartRunsTheLastAnimationFromItsBeginning) {
    // Chapter 6's fault location, stopped: starting again is the example from its beginning,
    // as its button pressed in its first stage would start it.
    SteppedWall fresh;
    fresh.startAnimation({"BitBtn6", "Button3", "Button3"});
    fresh.pass(2000);
    const Picture expected = fresh.surface();

    SteppedWall again;
    again.startAnimation({"BitBtn6", "Button3", "Button3"});
    again.pass(5300);
    again.press("Stop");
    ASSERT_TRUE(again.controls.restart());
    again.pass(2000);
    EXPECT_EQ(again.surface(), expected);
    auto* button = dynamic_cast<kord::forms::Button*>(again.app.activeForm()->control("Button3"));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->caption(), "Stop");

    SteppedWall onTheMenu;
    onTheMenu.press("Fortsetzen");
    onTheMenu.press("Start");
    EXPECT_FALSE(onTheMenu.controls.restart());
}

} // namespace
