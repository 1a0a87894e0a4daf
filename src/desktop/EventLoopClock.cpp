// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EventLoopClock.h"

#include <algorithm>

namespace kord::desktop {

// Turns the clock's earliest due time into a single Qt timeout: a schedule change re-arms it, and
// the timeout delivers the due ticks.
EventLoopClock::EventLoopClock() : clock_([this] { return elapsed_.elapsed(); }) {
    elapsed_.start();
    wakeUp_.setSingleShot(true);
    wakeUp_.setTimerType(Qt::PreciseTimer);
    connect(&wakeUp_, &QTimer::timeout, this, &EventLoopClock::wake);
    clock_.setScheduleListener([this] { rearm(); });
}

void EventLoopClock::rearm() {
    const timing::Clock::Ms due = clock_.nextDue();
    if (due < 0) {
        wakeUp_.stop();
        return;
    }
    // Due at 500 but already at 520: the negative wait becomes 0.
    const timing::Clock::Ms wait = std::max<timing::Clock::Ms>(0, due - elapsed_.elapsed());
    wakeUp_.start(static_cast<int>(wait));
}

void EventLoopClock::wake() {
    clock_.catchUp(elapsed_.elapsed());
    // A timeout that delivered no tick has not re-armed the single-shot timer, so it is done here.
    rearm();
}

} // namespace kord::desktop
