// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/TableTest.h"
#include "timing/Clock.h"
#include "timing/Throttle.h"
#include "timing/Timer.h"

#include <memory>
#include <string>
#include <vector>

using kord::timing::Clock;
using kord::timing::Throttle;
using kord::timing::Timer;

namespace {

using Times = std::vector<Clock::Ms>;

// Times are milliseconds on the test's clock. until is a point in time, not a length: the test
// advances by until - enabledAt, so it must not be smaller than enabledAt.
struct FirstTickRow {
    const char* name;
    int interval;
    int enabledAt;
    int until;
    int ticks;
};

// Pairs of rows sit on both sides of a boundary. With interval 1000 and enabling at 300, the tick
// is due at 1300: 1299 sees none and 1300 sees one, so the due time itself counts as reached.
const FirstTickRow kFirstTicks[] = {
    {"10 ms over 1 s", 10, 0, 1000, 100},
    {"just before the first tick", 25, 0, 24, 0},
    {"exactly at the first tick", 25, 0, 25, 1},
    {"enabled mid-way counts from then", 1000, 300, 1299, 0},
    {"enabled mid-way, first tick", 1000, 300, 1300, 1},
};

class FirstTickComesOneFullIntervalAfterEnabling : public ::testing::TestWithParam<FirstTickRow> {};

TEST_P(FirstTickComesOneFullIntervalAfterEnabling, Row) {
    const FirstTickRow& row = GetParam();
    Clock clock;
    Timer timer(clock, row.interval);
    int count = 0;
    timer.onTimer = [&] { ++count; };
    // The clock moves before the timer is enabled, so a schedule counted from clock zero would
    // show: the row ending at 1299 would then see a tick at 1000.
    clock.advance(row.enabledAt);
    timer.setEnabled(true);
    clock.advance(row.until - row.enabledAt);
    EXPECT_EQ(count, row.ticks);
}
KORD_ROWS(FirstTickComesOneFullIntervalAfterEnabling, kFirstTicks);

TEST(Clock, HandlerThatDisablesItsTimerGetsNoFurtherTick) {
    Clock clock;
    Timer timer(clock, 10);
    int count = 0;
    timer.onTimer = [&] {
        // The handler stops its timer from inside the third tick, at 30 ms, while advance(1000) is
        // still under way. The 97 further ticks that would fit into that advance must not come.
        if (++count == 3) {
            timer.setEnabled(false);
        }
    };
    timer.setEnabled(true);
    clock.advance(1000);
    EXPECT_EQ(count, 3);
    EXPECT_FALSE(timer.enabled());
}

TEST(Clock, ChainHandsOverWithAFullIntervalEachTime) {
    // A one-second text timer hands over to a 25 ms drawing timer and back.
    Clock clock;
    Timer slow(clock, 1000);
    Timer fast(clock, 25);
    std::vector<std::pair<std::string, Clock::Ms>> log;
    int fastTicks = 0;
    slow.onTimer = [&] {
        log.emplace_back("slow", clock.now());
        slow.setEnabled(false);
        // The log holds one entry only after the first slow tick. At the second one, at 2100, it
        // already holds three, so nothing is started again and the chain ends.
        if (log.size() == 1) {
            fast.setEnabled(true);
        }
    };
    fast.onTimer = [&] {
        // The fast timer starts at 1000 and ticks at 1025, 1050, 1075 and 1100. The fourth tick
        // hands back, and the slow timer's full second leads to 2100.
        if (++fastTicks == 4) {
            log.emplace_back("fast done", clock.now());
            fast.setEnabled(false);
            slow.setEnabled(true);
        }
    };
    slow.setEnabled(true);
    // One advance runs the whole chain. It has to pick up timers that handlers enable on the way,
    // and now() inside a handler has to read the tick's own time, not the 5000 at the end.
    clock.advance(5000);
    const std::vector<std::pair<std::string, Clock::Ms>> expected{
        {"slow", 1000}, {"fast done", 1100}, {"slow", 2100}};
    EXPECT_EQ(log, expected);
}

TEST(Clock, NewIntervalRestartsARunningTimer) {
    Clock clock;
    Timer timer(clock, 1000);
    std::vector<Clock::Ms> at;
    timer.onTimer = [&] { at.push_back(clock.now()); };
    timer.setEnabled(true);
    clock.advance(600);
    // The tick that was due at 1000 is dropped and the new 500 ms count from now, at 600, which
    // gives 1100 and 1600.
    timer.setInterval(500);
    clock.advance(1000);
    EXPECT_EQ(at, (std::vector<Clock::Ms>{1100, 1600}));
}

TEST(Clock, SameIntervalLeavesTheScheduleAlone) {
    Clock clock;
    Timer timer(clock, 1000);
    std::vector<Clock::Ms> at;
    timer.onTimer = [&] { at.push_back(clock.now()); };
    timer.setEnabled(true);
    clock.advance(600);
    // Setting the value the timer already has must not restart it. A restart at 600 would move the
    // tick to 1600, and the list would still be empty at 1000.
    timer.setInterval(1000);
    clock.advance(400);
    EXPECT_EQ(at, (std::vector<Clock::Ms>{1000}));
}

TEST(Clock, ReEnablingAnEnabledTimerDoesNotRestartIt) {
    Clock clock;
    Timer timer(clock, 100);
    int count = 0;
    timer.onTimer = [&] { ++count; };
    timer.setEnabled(true);
    clock.advance(90);
    // A restart here, at 90, would put the tick off to 190 and leave the count at 0.
    timer.setEnabled(true);
    clock.advance(10);
    EXPECT_EQ(count, 1);
}

TEST(Clock, TicksDueTogetherFireInTheOrderTheyWereScheduled) {
    Clock clock;
    Timer first(clock, 50);
    Timer second(clock, 50);
    std::string order;
    first.onTimer = [&] { order += 'a'; };
    second.onTimer = [&] { order += 'b'; };
    // With equal intervals the order of enabling decides. It has to survive rescheduling too: 50,
    // 100 and 150 ms each give an a before a b.
    first.setEnabled(true);
    second.setEnabled(true);
    clock.advance(150);
    EXPECT_EQ(order, std::string("ababab"));
}

struct LateTickRow {
    const char* name;
    // Ascending times at which the event loop gets round to the clock, each passed to catchUp().
    Times wakeUps;
    // The times the clock shows when the handler runs, which may lie after the time the tick was
    // due.
    Times ticks;
    Clock::Ms nextDue;
};

// A 10 ms timer enabled at 0: its ticks are due at 10, 20, 30, ... whenever the event loop gets
// round to them.
const LateTickRow kLateTicks[] = {
    {"on time", {10, 20, 30}, {10, 20, 30}, 40},
    {"a little late, no drift", {13, 20, 31}, {13, 20, 31}, 40},
    {"busy for 95 ms: one tick, not nine", {95, 99, 100}, {95, 100}, 110},
    {"late past the next period", {29, 30}, {29, 30}, 40},
    {"woken early", {5, 9, 10}, {10}, 20},
};

class LateTicksKeepThePeriodWithoutMakingUp : public ::testing::TestWithParam<LateTickRow> {};

TEST_P(LateTicksKeepThePeriodWithoutMakingUp, Row) {
    const auto& [name, wakeUps, ticks, nextDue] = GetParam();
    Clock clock;
    Timer timer(clock, 10);
    Times at;
    timer.onTimer = [&] { at.push_back(clock.now()); };
    timer.setEnabled(true);
    for (Clock::Ms time : wakeUps) {
        // Unlike advance(), which runs each tick at its due time, catchUp() gives a late timer one
        // tick at the time of waking. Woken at 95, the 10 ms timer ticks once and is next due at
        // 100; 99 brings nothing, and 100 ticks again and leaves 110.
        clock.catchUp(time);
    }
    EXPECT_EQ(at, ticks);
    EXPECT_EQ(clock.nextDue(), nextDue);
}
KORD_ROWS(LateTicksKeepThePeriodWithoutMakingUp, kLateTicks);

class RestartingSetsANewPeriod : public ::testing::TestWithParam<bool> {};

// The parameter true restarts by a new interval of 20 ms, false by disabling and enabling with the
// old 10 ms.
TEST_P(RestartingSetsANewPeriod, ByEnablingAgainOrByANewInterval) {
    const bool byInterval = GetParam();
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
    // The new period counts from the restart at 13, not from the due time 10: the next tick is due
    // at 23 or 33.
    EXPECT_EQ(clock.nextDue(), 13 + period);
    // Waking 4 ms late, at 27 or 37, must not shift the new period: the tick after that is due at
    // 33 or 53.
    clock.catchUp(13 + period + 4);
    EXPECT_EQ(clock.nextDue(), 13 + 2 * period);
    EXPECT_EQ(at, (std::vector<Clock::Ms>{13, 13 + period + 4}));
}
INSTANTIATE_TEST_SUITE_P(ReEnabledOrNewInterval, RestartingSetsANewPeriod, ::testing::Bool());

TEST(Clock, TimerWithoutIntervalNeverTicks) {
    Clock clock;
    Timer timer(clock, 0);
    int count = 0;
    timer.onTimer = [&] { ++count; };
    timer.setEnabled(true);
    clock.advance(10000);
    EXPECT_EQ(count, 0);
    // An enabled timer with interval 0 is not scheduled at all; -1 stands for nothing due.
    EXPECT_EQ(clock.nextDue(), Clock::Ms{-1});
}

TEST(Clock, DestroyedTimerIsForgotten) {
    Clock clock;
    int count = 0;
    {
        Timer timer(clock, 10);
        timer.onTimer = [&] { ++count; };
        timer.setEnabled(true);
    }
    // The timer went away while enabled, with its first tick due at 10, so its destruction has to
    // take it off the clock's schedule.
    clock.advance(100);
    EXPECT_EQ(count, 0);
}

class TimerStoppedByATickDueWithItGetsNoTick : public ::testing::TestWithParam<bool> {};

TEST_P(TimerStoppedByATickDueWithItGetsNoTick, DisabledOrDestroyed) {
    // Both are due at 50 ms; the first one's handler stops the second before its turn.
    const bool destroy = GetParam();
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
    // The order of enabling matters: first is served before second at 50 ms, so its handler can
    // still stop a tick that is already due.
    first.setEnabled(true);
    second->setEnabled(true);
    clock.advance(200);
    EXPECT_EQ(secondTicks, 0);
    EXPECT_EQ(clock.faults(), 0);
}
INSTANTIATE_TEST_SUITE_P(DisabledOrDestroyed, TimerStoppedByATickDueWithItGetsNoTick,
                         ::testing::Bool());

TEST(Clock, HandlerMayDestroyItsOwnTimer) {
    // As a window freed by its own timer's tick would: the clock touches the timer no more,
    // still shows what the handler drew, and the other timers go on.
    Clock clock;
    auto doomed = std::make_unique<Timer>(clock, 10);
    Timer other(clock, 10);
    int shown = 0;
    int otherTicks = 0;
    clock.setTickListener([&] { ++shown; });
    // The reset destroys the timer together with its onTimer member, so the handler uses none of
    // its captures afterwards.
    doomed->onTimer = [&] { doomed.reset(); };
    other.onTimer = [&] { ++otherTicks; };
    doomed->setEnabled(true);
    other.setEnabled(true);
    clock.advance(30);
    EXPECT_FALSE(doomed);
    EXPECT_EQ(otherTicks, 3);
    // The listener runs once for each tick: three of the other timer and the one in which doomed
    // went away.
    EXPECT_EQ(shown, 4);
    EXPECT_EQ(clock.faults(), 0);
}

TEST(Clock, TickWhileItsHandlerStillRunsIsAFault) {
    // A handler that lets the clock run (as a nested event loop would) is due again before it
    // has returned: those ticks are reported and dropped, and the timer keeps its period.
    Clock clock;
    Timer timer(clock, 10);
    std::vector<Clock::Ms> at;
    timer.onTimer = [&] {
        at.push_back(clock.now());
        // The nested advance happens in the first call only. Otherwise the tick at 40 would let
        // the clock run again and add further faults.
        if (at.size() == 1) {
            clock.advance(25);
        }
    };
    timer.setEnabled(true);
    clock.advance(10);
    // The nested advance of 25 ms passes the ticks due at 20 and 30 while the handler of 10 has
    // not returned. Neither reaches the handler, and the last fault reported is the one at 30.
    EXPECT_EQ(clock.faults(), 2);
    EXPECT_TRUE(clock.lastFault().find("at 30 ms") != std::string::npos);
    EXPECT_TRUE(clock.lastFault().find("still running") != std::string::npos);
    clock.advance(30);
    EXPECT_EQ(at, (std::vector<Clock::Ms>{10, 40}));
    EXPECT_EQ(clock.faults(), 2);
}

struct ThrottleRow {
    const char* name;
    // Ascending points in time, since the test advances by the difference to the clock's present
    // time.
    Times requests;
    Times runs;
};

// A throttle of 1000 ms, asked at these times of the clock.
const ThrottleRow kThrottle[] = {
    {"the first at once", {0}, {0}},
    {"one too soon waits for the interval's end", {0, 300}, {0, 1000}},
    {"many too soon run once at the end", {0, 100, 200, 999}, {0, 1000}},
    {"one after the interval at once", {0, 1500}, {0, 1500}},
    {"a held run starts the next interval", {0, 300, 1200, 1999}, {0, 1000, 2000}},
    {"late first request", {2500, 2600}, {2500, 3500}},
};

class ThrottleRunsAtMostOncePerIntervalAndAlwaysTheLast
    : public ::testing::TestWithParam<ThrottleRow> {};

TEST_P(ThrottleRunsAtMostOncePerIntervalAndAlwaysTheLast, Row) {
    const auto& [name, requests, runs] = GetParam();
    Clock clock;
    Times ran;
    // The action records when it ran. For requests at 0, 300, 1200 and 1999 it runs at 0, then at
    // 1000 for the held 300, and at 2000 once for both later ones.
    Throttle throttle(&clock, 1000, [&] { ran.push_back(clock.now()); });
    for (Clock::Ms time : requests) {
        clock.advance(time - clock.now());
        throttle.request();
    }
    // Ten further seconds let a held run come out and would reveal any surplus run.
    clock.advance(10'000);
    EXPECT_EQ(ran, runs);
    // With no request held, the throttle leaves no timer on the clock.
    EXPECT_EQ(clock.nextDue(), Clock::Ms{-1});
}
KORD_ROWS(ThrottleRunsAtMostOncePerIntervalAndAlwaysTheLast, kThrottle);

} // namespace
