// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's controls on a wall clock the test steps: pausing, single steps and a slower
// speed change when the ticks come, never which ticks come or what they draw.

#include "chapters/framework/ChapterScreen.h"
#include "draw/Surface.h"
#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/ImageControl.h"
#include "screens/Startup.h"
#include "screens/TeachingControls.h"
#include "timing/RealTimeDriver.h"

#include <QTest>
#include <memory>
#include <random>
#include <string>
#include <vector>

using kord::forms::Application;
using kord::screens::TeachingControls;
using kord::timing::RealTimeDriver;

namespace {

// The program on a real-time driver whose wall clock only moves when the test says so; the
// event loop's wake-up comes exactly when it was asked for.
struct SteppedWall {
    double wall = 0;
    double wakeAt = -1;
    RealTimeDriver driver{[this] { return wall; },
                          [this](double wait) { wakeAt = wait < 0 ? -1 : wall + wait; }};
    Application app{driver.clock(), {}};
    TeachingControls controls{app, &driver};

    SteppedWall() { kord::screens::startProgram(app); }

    // Lets `ms` of wall time pass, waking the driver whenever it asked to be.
    void pass(double ms) {
        const double end = wall + ms;
        while (wakeAt >= 0 && wakeAt <= end) {
            wall = wakeAt;
            wakeAt = -1;
            driver.wake();
        }
        wall = end;
    }

    // The visible window's button by name or caption, pressed as a click presses it.
    void press(const std::string& nameOrCaption) {
        kord::forms::Form* form = app.activeForm();
        QVERIFY(form);
        for (const auto& control : form->controls()) {
            auto* button = dynamic_cast<kord::forms::Button*>(control.get());
            if (button && button->isShowing() &&
                (button->name() == nameOrCaption || button->caption() == nameOrCaption)) {
                button->click();
                return;
            }
        }
        QFAIL(qPrintable(QString::fromStdString("no button " + nameOrCaption)));
    }

    std::vector<std::uint32_t> surface() {
        auto* image = dynamic_cast<kord::forms::ImageControl*>(app.activeForm()->control("Image1"));
        if (!image || !image->surface()) {
            return {};
        }
        const auto& buffer = image->surface()->buffer();
        return {buffer.data(), buffer.data() + buffer.width() * buffer.height()};
    }

    // Into a chapter from the intro, and its animation started.
    void startAnimation(const QStringList& presses) {
        press("Fortsetzen");
        press("Start");
        for (const QString& name : presses) {
            press(name.toStdString());
        }
    }
};

} // namespace

class TestTeaching : public QObject {
    Q_OBJECT
private slots:
    void pausesAndStepsLeaveTheFinalPictureAlone_data();
    void pausesAndStepsLeaveTheFinalPictureAlone();
    void aStepIsOneTickOfTheNextDueTimer();
    void pausingBeforeALateWakeUpDeliversTheTicksDueBeforeIt();
    void aSlowerSpeedStretchesWallTimeOnly();
    void leavingTheChapterEndsThePause();
    void restartRunsTheLastAnimationFromItsBeginning();
};

void TestTeaching::pausesAndStepsLeaveTheFinalPictureAlone_data() {
    QTest::addColumn<QStringList>("presses");
    QTest::addColumn<int>("runMs");
    QTest::addColumn<unsigned>("seed");
    // An animation of each chapter that has one (chapter 2's diagrams are still pictures).
    QTest::addRow("1 refraction") << QStringList{"BitBtn1", "Start"} << 30000 << 1u;
    QTest::addRow("3 step-index") << QStringList{"BitBtn3", "Stufenindexfaser"} << 7100 << 2u;
    QTest::addRow("4 gluing") << QStringList{"BitBtn4", "Button1"} << 60000 << 3u;
    QTest::addRow("5 offset") << QStringList{"BitBtn5", "Button1", "Button1"} << 3500 << 4u;
    QTest::addRow("6 endless fault location")
        << QStringList{"BitBtn6", "Button3", "Button3"} << 12900 << 5u;
}

void TestTeaching::pausesAndStepsLeaveTheFinalPictureAlone() {
    QFETCH(QStringList, presses);
    QFETCH(int, runMs);
    QFETCH(unsigned, seed);

    SteppedWall uninterrupted;
    uninterrupted.startAnimation(presses);
    uninterrupted.pass(runMs);
    const auto expected = uninterrupted.surface();
    QVERIFY(!expected.empty());

    // The same run, paused at random moments for random spells, with a few single steps in
    // some of the pauses; it then runs on until its clock shows the same time.
    SteppedWall paused;
    paused.startAnimation(presses);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> between(1, runMs / 5);
    int pauses = 0;
    int steps = 0;
    while (paused.driver.clock().now() + runMs / 5 < runMs) {
        paused.pass(between(random));
        paused.controls.setPaused(true);
        ++pauses;
        const auto held = paused.driver.clock().now();
        paused.pass(between(random));
        QCOMPARE(paused.driver.clock().now(), held);
        const auto due = paused.driver.clock().nextDue();
        if (random() % 2 && due >= 0 && due < runMs) {
            QVERIFY(paused.controls.step());
            ++steps;
        }
        paused.controls.setPaused(false);
    }
    paused.pass(static_cast<double>(runMs - paused.driver.clock().now()));
    QCOMPARE(paused.driver.clock().now(), kord::timing::Clock::Ms{runMs});
    QVERIFY(pauses >= 3);
    QVERIFY(paused.surface() == expected);
    QCOMPARE(paused.app.beepCount(), uninterrupted.app.beepCount());
    QCOMPARE(paused.driver.clock().faults(), 0);
}

void TestTeaching::aStepIsOneTickOfTheNextDueTimer() {
    SteppedWall program;
    kord::timing::Timer early(program.driver.clock(), 30);
    kord::timing::Timer later(program.driver.clock(), 50);
    kord::timing::Timer alsoLater(program.driver.clock(), 50);
    std::vector<std::string> ticks;
    early.onTimer = [&] {
        ticks.push_back("early " + std::to_string(program.driver.clock().now()));
    };
    later.onTimer = [&] {
        ticks.push_back("later " + std::to_string(program.driver.clock().now()));
    };
    alsoLater.onTimer = [&] {
        ticks.push_back("also " + std::to_string(program.driver.clock().now()));
    };
    program.pass(100);
    program.controls.setPaused(true);
    early.setEnabled(true);
    later.setEnabled(true);
    alsoLater.setEnabled(true);
    program.pass(1000);
    QVERIFY(ticks.empty());
    const std::vector<std::string> expected{"early 130", "later 150", "also 150", "early 160"};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QVERIFY(program.controls.step());
        QCOMPARE(ticks.size(), i + 1);
        QCOMPARE(ticks.back(), expected[i]);
    }
    program.controls.setPaused(false);
    QVERIFY(!program.controls.step());
}

void TestTeaching::pausingBeforeALateWakeUpDeliversTheTicksDueBeforeIt() {
    SteppedWall program;
    kord::timing::Timer timer(program.driver.clock(), 30);
    std::vector<kord::timing::Clock::Ms> ticks;
    timer.onTimer = [&] { ticks.push_back(program.driver.clock().now()); };
    program.pass(100);
    timer.setEnabled(true);
    // The tick due at 130 is late: the event loop has not woken for it when the teacher pauses.
    program.wall = 135;
    program.controls.setPaused(true);
    QCOMPARE(ticks.size(), std::size_t{1});
    QVERIFY(program.controls.step());
    QCOMPARE(ticks.size(), std::size_t{2});
    QCOMPARE(ticks.back(), kord::timing::Clock::Ms{160});
    QCOMPARE(program.driver.clock().now(), kord::timing::Clock::Ms{160});
}

void TestTeaching::aSlowerSpeedStretchesWallTimeOnly() {
    for (const TeachingControls::Speed& choice : TeachingControls::kSpeeds) {
        const double speed = choice.factor;
        SteppedWall program;
        program.controls.setSpeed(speed);
        QCOMPARE(program.controls.speed(), speed);
        kord::timing::Timer timer(program.driver.clock(), 40);
        std::vector<double> wallAtTicks;
        timer.onTimer = [&] { wallAtTicks.push_back(program.wall); };
        timer.setEnabled(true);
        program.pass(400 / speed);
        QCOMPARE(wallAtTicks.size(), std::size_t{10});
        QCOMPARE(wallAtTicks.back(), 400 / speed);
    }
    SteppedWall program;
    program.controls.setSpeed(0.3);
    QCOMPARE(program.controls.speed(), 1.0);
}

void TestTeaching::leavingTheChapterEndsThePause() {
    SteppedWall program;
    program.startAnimation({"BitBtn1", "Start"});
    program.controls.setPaused(true);
    program.press("Weiter");
    QVERIFY(program.controls.paused());
    program.press("Zurück");
    QVERIFY(program.controls.paused());
    program.press("Zurück zum Menü");
    QVERIFY(!program.controls.paused());
    QCOMPARE(program.app.activeForm()->caption(), std::string("Lichtwellenleiter Menu"));
}

void TestTeaching::restartRunsTheLastAnimationFromItsBeginning() {
    // Chapter 6's fault location, stopped: starting again is the example from its beginning,
    // as its button pressed in its first stage would start it.
    SteppedWall fresh;
    fresh.startAnimation({"BitBtn6", "Button3", "Button3"});
    fresh.pass(2000);
    const auto expected = fresh.surface();

    SteppedWall again;
    again.startAnimation({"BitBtn6", "Button3", "Button3"});
    again.pass(5300);
    again.press("Stop");
    QVERIFY(again.controls.restart());
    again.pass(2000);
    QVERIFY(again.surface() == expected);
    auto* button = dynamic_cast<kord::forms::Button*>(again.app.activeForm()->control("Button3"));
    QCOMPARE(button->caption(), std::string("Stop"));

    SteppedWall onTheMenu;
    onTheMenu.press("Fortsetzen");
    onTheMenu.press("Start");
    QVERIFY(!onTheMenu.controls.restart());
}

QTEST_APPLESS_MAIN(TestTeaching)
#include "tst_teaching.moc"
