// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Clock.h"

#include "Timer.h"

#include <algorithm>

namespace kord::timing {

void Clock::attach(Timer* timer) {
    timers_.push_back(timer);
}

void Clock::detach(Timer* timer) {
    std::erase(timers_, timer);
    std::replace(handling_.begin(), handling_.end(), timer, static_cast<Timer*>(nullptr));
    scheduleChanged();
}

void Clock::scheduleChanged() {
    if (listener_) {
        listener_();
    }
}

void Clock::fault(std::string what) {
    ++faults_;
    lastFault_ = std::move(what);
}

void Clock::deliver(Timer* timer) {
    timer->scheduleNext();
    if (!timer->enabled_) {
        fault("a tick at " + std::to_string(now()) + " ms reached a disabled timer");
        return;
    }
    if (std::find(handling_.begin(), handling_.end(), timer) != handling_.end()) {
        fault("a tick at " + std::to_string(now()) +
              " ms reached a timer whose previous tick's handler is still running");
        return;
    }
    handling_.push_back(timer);
    if (timer->onTimer) {
        timer->onTimer();
    }
    handling_.pop_back();
    if (tickListener_) {
        tickListener_();
    }
    scheduleChanged();
}

Timer* Clock::earliestDueBy(Ms time) const {
    Timer* earliest = nullptr;
    for (Timer* timer : timers_) {
        // A timer with no interval never ticks.
        if (!timer->enabled_ || timer->interval_ <= 0 || timer->due_ > time) {
            continue;
        }
        if (!earliest || timer->due_ < earliest->due_ ||
            (timer->due_ == earliest->due_ && timer->sequence_ < earliest->sequence_)) {
            earliest = timer;
        }
    }
    return earliest;
}

Clock::Ms Clock::nextDue() const {
    Ms earliest = -1;
    for (const Timer* timer : timers_) {
        if (timer->enabled_ && timer->interval_ > 0 && (earliest < 0 || timer->due_ < earliest)) {
            earliest = timer->due_;
        }
    }
    return earliest;
}

void Clock::advance(Ms ms) {
    const Ms end = now_ + ms;
    while (Timer* timer = earliestDueBy(end)) {
        now_ = timer->due_;
        deliver(timer);
    }
    now_ = end;
}

bool Clock::tickNext() {
    const Ms due = nextDue();
    if (due < 0) {
        return false;
    }
    if (!realTime_) {
        now_ = std::max(now_, due);
    }
    Timer* timer = earliestDueBy(now());
    if (!timer) {
        return false;
    }
    deliver(timer);
    return true;
}

void Clock::catchUp(Ms time) {
    if (time < now_) {
        return;
    }
    now_ = time;
    // Each timer due now ticks once; its next tick is the next one of its period that still
    // lies ahead. A handler may enable other timers, which are then due an interval later and
    // so never fire here.
    while (Timer* timer = earliestDueBy(time)) {
        deliver(timer);
    }
}

} // namespace kord::timing
