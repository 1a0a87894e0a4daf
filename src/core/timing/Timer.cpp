// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Timer.h"

namespace kord::timing {

Timer::Timer(Clock& clock, int interval) : clock_(clock), interval_(interval) {
    clock_.attach(this);
}

Timer::~Timer() {
    clock_.detach(this);
}

void Timer::restart() {
    due_ = clock_.now() + interval_;
    sequence_ = clock_.nextSequence_++;
    clock_.scheduleChanged();
}

void Timer::setInterval(int ms) {
    if (ms == interval_) {
        return;
    }
    interval_ = ms;
    if (enabled_) {
        restart();
    }
}

void Timer::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    if (enabled_) {
        restart();
    } else {
        clock_.scheduleChanged();
    }
}

void Timer::scheduleNext() {
    // The next tick is scheduled before the handler runs, so that a handler that disables its
    // own timer, or gives it a new interval, has the last word. The timer keeps its own
    // period: the next tick falls a whole number of intervals after it was enabled, so a late
    // tick does not push the later ones back, and the ticks it came too late for are dropped.
    const Clock::Ms now = clock_.now();
    due_ += interval_;
    if (due_ <= now) {
        due_ += ((now - due_) / interval_ + 1) * interval_;
    }
    sequence_ = clock_.nextSequence_++;
}

} // namespace kord::timing
