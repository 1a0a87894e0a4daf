// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Throttle.h"

namespace kord::timing {

// Runs the action at once when the interval since the last run is over, and otherwise arms one
// timer for the rest; both ways end in run().
Throttle::Throttle(Clock* clock, Clock::Ms interval, std::function<void()> action)
    : clock_(clock), interval_(interval), action_(std::move(action)) {
    if (clock_) {
        deferred_.emplace(*clock_);
        deferred_->onTimer = [this] { run(); };
    }
}

void Throttle::request() {
    if (!clock_ || !lastRun_ || clock_->now() - *lastRun_ >= interval_) {
        run();
    } else if (!deferred_->enabled()) {
        // Last run at 1000, interval 100, request at 1030: the timer waits 70 ms.
        deferred_->setInterval(static_cast<int>(*lastRun_ + interval_ - clock_->now()));
        deferred_->setEnabled(true);
    }
}

void Throttle::run() {
    if (deferred_) {
        // The timer is periodic and would tick again unless disabled here.
        deferred_->setEnabled(false);
        lastRun_ = clock_->now();
    }
    action_();
}

} // namespace kord::timing
