// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "timing/Clock.h"
#include "timing/Throttle.h"
#include "timing/Timer.h"

#include <QTest>
#include <memory>
#include <string>
#include <vector>

using kord::timing::Clock;
using kord::timing::Throttle;
using kord::timing::Timer;

class TestClock : public QObject {
    Q_OBJECT
private slots:
    void firstTickComesOneFullIntervalAfterEnabling_data();
    void firstTickComesOneFullIntervalAfterEnabling();
    void handlerThatDisablesItsTimerGetsNoFurtherTick();
    void chainHandsOverWithAFullIntervalEachTime();
    void newIntervalRestartsARunningTimer();
    void sameIntervalLeavesTheScheduleAlone();
    void reEnablingAnEnabledTimerDoesNotRestartIt();
    void ticksDueTogetherFireInTheOrderTheyWereScheduled();
    void lateTicksKeepThePeriodWithoutMakingUp_data();
    void lateTicksKeepThePeriodWithoutMakingUp();
    void restartingSetsANewPeriod_data();
    void restartingSetsANewPeriod();
    void timerWithoutIntervalNeverTicks();
    void destroyedTimerIsForgotten();
    void timerStoppedByATickDueWithItGetsNoTick_data();
    void timerStoppedByATickDueWithItGetsNoTick();
    void handlerMayDestroyItsOwnTimer();
    void tickWhileItsHandlerStillRunsIsAFault();
    void throttleRunsAtMostOncePerIntervalAndAlwaysTheLast_data();
    void throttleRunsAtMostOncePerIntervalAndAlwaysTheLast();
};

void TestClock::firstTickComesOneFullIntervalAfterEnabling_data() {
    QTest::addColumn<int>("interval");
    QTest::addColumn<int>("enabledAt");
    QTest::addColumn<int>("until");
    QTest::addColumn<int>("ticks");
    QTest::addRow("10 ms over 1 s") << 10 << 0 << 1000 << 100;
    QTest::addRow("just before the first tick") << 25 << 0 << 24 << 0;
    QTest::addRow("exactly at the first tick") << 25 << 0 << 25 << 1;
    QTest::addRow("enabled mid-way counts from then") << 1000 << 300 << 1299 << 0;
    QTest::addRow("enabled mid-way, first tick") << 1000 << 300 << 1300 << 1;
}

void TestClock::firstTickComesOneFullIntervalAfterEnabling() {
    QFETCH(int, interval);
    QFETCH(int, enabledAt);
    QFETCH(int, until);
    QFETCH(int, ticks);
    Clock clock;
    Timer timer(clock, interval);
    int count = 0;
    timer.onTimer = [&] { ++count; };
    clock.advance(enabledAt);
    timer.setEnabled(true);
    clock.advance(until - enabledAt);
    QCOMPARE(count, ticks);
}

void TestClock::handlerThatDisablesItsTimerGetsNoFurtherTick() {
    Clock clock;
    Timer timer(clock, 10);
    int count = 0;
    timer.onTimer = [&] {
        if (++count == 3) {
            timer.setEnabled(false);
        }
    };
    timer.setEnabled(true);
    clock.advance(1000);
    QCOMPARE(count, 3);
    QVERIFY(!timer.enabled());
}

void TestClock::chainHandsOverWithAFullIntervalEachTime() {
    // A one-second text timer hands over to a 25 ms drawing timer and back.
    Clock clock;
    Timer slow(clock, 1000);
    Timer fast(clock, 25);
    std::vector<std::pair<std::string, Clock::Ms>> log;
    int fastTicks = 0;
    slow.onTimer = [&] {
        log.emplace_back("slow", clock.now());
        slow.setEnabled(false);
        if (log.size() == 1) {
            fast.setEnabled(true);
        }
    };
    fast.onTimer = [&] {
        if (++fastTicks == 4) {
            log.emplace_back("fast done", clock.now());
            fast.setEnabled(false);
            slow.setEnabled(true);
        }
    };
    slow.setEnabled(true);
    clock.advance(5000);
    const std::vector<std::pair<std::string, Clock::Ms>> expected{
        {"slow", 1000}, {"fast done", 1100}, {"slow", 2100}};
    QCOMPARE(log, expected);
}

void TestClock::newIntervalRestartsARunningTimer() {
    Clock clock;
    Timer timer(clock, 1000);
    std::vector<Clock::Ms> at;
    timer.onTimer = [&] { at.push_back(clock.now()); };
    timer.setEnabled(true);
    clock.advance(600);
    timer.setInterval(500);
    clock.advance(1000);
    QCOMPARE(at, (std::vector<Clock::Ms>{1100, 1600}));
}

void TestClock::sameIntervalLeavesTheScheduleAlone() {
    Clock clock;
    Timer timer(clock, 1000);
    std::vector<Clock::Ms> at;
    timer.onTimer = [&] { at.push_back(clock.now()); };
    timer.setEnabled(true);
    clock.advance(600);
    timer.setInterval(1000);
    clock.advance(400);
    QCOMPARE(at, (std::vector<Clock::Ms>{1000}));
}

void TestClock::reEnablingAnEnabledTimerDoesNotRestartIt() {
    Clock clock;
    Timer timer(clock, 100);
    int count = 0;
    timer.onTimer = [&] { ++count; };
    timer.setEnabled(true);
    clock.advance(90);
    timer.setEnabled(true);
    clock.advance(10);
    QCOMPARE(count, 1);
}

void TestClock::ticksDueTogetherFireInTheOrderTheyWereScheduled() {
    Clock clock;
    Timer first(clock, 50);
    Timer second(clock, 50);
    std::string order;
    first.onTimer = [&] { order += 'a'; };
    second.onTimer = [&] { order += 'b'; };
    first.setEnabled(true);
    second.setEnabled(true);
    clock.advance(150);
    QCOMPARE(order, std::string("ababab"));
}

void TestClock::lateTicksKeepThePeriodWithoutMakingUp_data() {
    using Times = std::vector<Clock::Ms>;
    QTest::addColumn<Times>("wakeUps");
    QTest::addColumn<Times>("ticks");
    QTest::addColumn<Clock::Ms>("nextDue");
    // A 10 ms timer enabled at 0: its ticks are due at 10, 20, 30, ... whenever the event loop
    // gets round to them.
    QTest::addRow("on time") << Times{10, 20, 30} << Times{10, 20, 30} << Clock::Ms{40};
    QTest::addRow("a little late, no drift")
        << Times{13, 20, 31} << Times{13, 20, 31} << Clock::Ms{40};
    QTest::addRow("busy for 95 ms: one tick, not nine")
        << Times{95, 99, 100} << Times{95, 100} << Clock::Ms{110};
    QTest::addRow("late past the next period") << Times{29, 30} << Times{29, 30} << Clock::Ms{40};
    QTest::addRow("woken early") << Times{5, 9, 10} << Times{10} << Clock::Ms{20};
}

void TestClock::lateTicksKeepThePeriodWithoutMakingUp() {
    using Times = std::vector<Clock::Ms>;
    QFETCH(Times, wakeUps);
    QFETCH(Times, ticks);
    QFETCH(Clock::Ms, nextDue);
    Clock clock;
    Timer timer(clock, 10);
    Times at;
    timer.onTimer = [&] { at.push_back(clock.now()); };
    timer.setEnabled(true);
    for (Clock::Ms time : wakeUps) {
        clock.catchUp(time);
    }
    QCOMPARE(at, ticks);
    QCOMPARE(clock.nextDue(), nextDue);
}

void TestClock::restartingSetsANewPeriod_data() {
    QTest::addColumn<bool>("byInterval");
    QTest::addRow("re-enabled") << false;
    QTest::addRow("given a new interval") << true;
}

void TestClock::restartingSetsANewPeriod() {
    QFETCH(bool, byInterval);
    Clock clock;
    Timer timer(clock, 10);
    std::vector<Clock::Ms> at;
    timer.onTimer = [&] { at.push_back(clock.now()); };
    timer.setEnabled(true);
    clock.catchUp(13); // late: the period stays 10, 20, ...
    if (byInterval) {
        timer.setInterval(20);
    } else {
        timer.setEnabled(false);
        timer.setEnabled(true);
    }
    const Clock::Ms period = byInterval ? 20 : 10;
    QCOMPARE(clock.nextDue(), 13 + period);
    clock.catchUp(13 + period + 4);
    QCOMPARE(clock.nextDue(), 13 + 2 * period);
    QCOMPARE(at, (std::vector<Clock::Ms>{13, 13 + period + 4}));
}

void TestClock::timerWithoutIntervalNeverTicks() {
    Clock clock;
    Timer timer(clock, 0);
    int count = 0;
    timer.onTimer = [&] { ++count; };
    timer.setEnabled(true);
    clock.advance(10000);
    QCOMPARE(count, 0);
    QCOMPARE(clock.nextDue(), Clock::Ms{-1});
}

void TestClock::destroyedTimerIsForgotten() {
    Clock clock;
    int count = 0;
    {
        Timer timer(clock, 10);
        timer.onTimer = [&] { ++count; };
        timer.setEnabled(true);
    }
    clock.advance(100);
    QCOMPARE(count, 0);
}

void TestClock::timerStoppedByATickDueWithItGetsNoTick_data() {
    QTest::addColumn<bool>("destroy");
    QTest::addRow("disabled") << false;
    QTest::addRow("destroyed") << true;
}

void TestClock::timerStoppedByATickDueWithItGetsNoTick() {
    // Both are due at 50 ms; the first one's handler stops the second before its turn.
    QFETCH(bool, destroy);
    Clock clock;
    Timer first(clock, 50);
    auto second = std::make_unique<Timer>(clock, 50);
    int secondTicks = 0;
    first.onTimer = [&] {
        if (destroy) {
            second.reset();
        } else {
            second->setEnabled(false);
        }
    };
    second->onTimer = [&] { ++secondTicks; };
    first.setEnabled(true);
    second->setEnabled(true);
    clock.advance(200);
    QCOMPARE(secondTicks, 0);
    QCOMPARE(clock.faults(), 0);
}

void TestClock::handlerMayDestroyItsOwnTimer() {
    // As a window freed by its own timer's tick would: the clock touches the timer no more,
    // still shows what the handler drew, and the other timers go on.
    Clock clock;
    auto doomed = std::make_unique<Timer>(clock, 10);
    Timer other(clock, 10);
    int shown = 0;
    int otherTicks = 0;
    clock.setTickListener([&] { ++shown; });
    doomed->onTimer = [&] { doomed.reset(); };
    other.onTimer = [&] { ++otherTicks; };
    doomed->setEnabled(true);
    other.setEnabled(true);
    clock.advance(30);
    QVERIFY(!doomed);
    QCOMPARE(otherTicks, 3);
    QCOMPARE(shown, 4);
    QCOMPARE(clock.faults(), 0);
}

void TestClock::tickWhileItsHandlerStillRunsIsAFault() {
    // A handler that lets the clock run (as a nested event loop would) is due again before it
    // has returned: those ticks are reported and dropped, and the timer keeps its period.
    Clock clock;
    Timer timer(clock, 10);
    std::vector<Clock::Ms> at;
    timer.onTimer = [&] {
        at.push_back(clock.now());
        if (at.size() == 1) {
            clock.advance(25);
        }
    };
    timer.setEnabled(true);
    clock.advance(10);
    QCOMPARE(clock.faults(), 2);
    QVERIFY(clock.lastFault().find("at 30 ms") != std::string::npos);
    QVERIFY(clock.lastFault().find("still running") != std::string::npos);
    clock.advance(30);
    QCOMPARE(at, (std::vector<Clock::Ms>{10, 40}));
    QCOMPARE(clock.faults(), 2);
}

void TestClock::throttleRunsAtMostOncePerIntervalAndAlwaysTheLast_data() {
    using Times = std::vector<Clock::Ms>;
    QTest::addColumn<Times>("requests");
    QTest::addColumn<Times>("runs");
    // A throttle of 1000 ms, asked at these times of the clock.
    QTest::addRow("the first at once") << Times{0} << Times{0};
    QTest::addRow("one too soon waits for the interval's end") << Times{0, 300} << Times{0, 1000};
    QTest::addRow("many too soon run once at the end") << Times{0, 100, 200, 999} << Times{0, 1000};
    QTest::addRow("one after the interval at once") << Times{0, 1500} << Times{0, 1500};
    QTest::addRow("a held run starts the next interval")
        << Times{0, 300, 1200, 1999} << Times{0, 1000, 2000};
    QTest::addRow("late first request") << Times{2500, 2600} << Times{2500, 3500};
}

void TestClock::throttleRunsAtMostOncePerIntervalAndAlwaysTheLast() {
    using Times = std::vector<Clock::Ms>;
    QFETCH(Times, requests);
    QFETCH(Times, runs);
    Clock clock;
    Times ran;
    Throttle throttle(&clock, 1000, [&] { ran.push_back(clock.now()); });
    for (Clock::Ms time : requests) {
        clock.advance(time - clock.now());
        throttle.request();
    }
    clock.advance(10'000);
    QCOMPARE(ran, runs);
    QCOMPARE(clock.nextDue(), Clock::Ms{-1});
}

QTEST_APPLESS_MAIN(TestClock)
#include "tst_clock.moc"
