// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WallClockPlayback.h"

#include <algorithm>
#include <cmath>

namespace kord::timing {

WallClockPlayback::WallClockPlayback(std::function<double()> wallNow,
                                     std::function<void(double)> armWakeUp)
    : wallNow_(std::move(wallNow)), armWakeUp_(std::move(armWakeUp)), baseWall_(wallNow_()),
      clock_([this] { return static_cast<Clock::Ms>(std::floor(programTime())); }) {
    clock_.setScheduleListener([this] { rearm(); });
}

double WallClockPlayback::programTime() const {
    return running() ? baseProgram_ + (wallNow_() - baseWall_) * speed_ : baseProgram_;
}

void WallClockPlayback::rebase() {
    baseProgram_ = programTime();
    baseWall_ = wallNow_();
}

void WallClockPlayback::setSpeed(double speed) {
    if (!(speed > 0) || speed == speed_) {
        return;
    }
    rebase();
    speed_ = speed;
    armedFor_ = -1;
    rearm();
}

void WallClockPlayback::hold(Hold reason, bool held) {
    if (held == this->held(reason)) {
        return;
    }
    // Ticks that fell due before the hold but whose wake-up has not come yet belong to the time
    // before it: the held picture shows the moment it was held at, and a single step then moves
    // on to a later tick rather than delivering one that was already late.
    if (running()) {
        clock_.catchUp(clock_.now());
    }
    rebase();
    holds_ ^= static_cast<std::uint8_t>(reason);
    armedFor_ = -1;
    rearm();
}

bool WallClockPlayback::step() {
    const Clock::Ms due = clock_.nextDue();
    if (running() || due < 0) {
        return false;
    }
    baseProgram_ = std::max(baseProgram_, static_cast<double>(due));
    return clock_.tickNext();
}

void WallClockPlayback::rearm() {
    const Clock::Ms due = running() ? clock_.nextDue() : -1;
    if (due == armedFor_) {
        return;
    }
    armedFor_ = due;
    if (due < 0) {
        armWakeUp_(-1);
        return;
    }
    // An event loop counts in whole milliseconds and never wakes early: rounded up, the wake-up
    // falls on the due millisecond rather than just before it.
    armWakeUp_(std::max(0.0, std::ceil((static_cast<double>(due) - programTime()) / speed_)));
}

void WallClockPlayback::wake() {
    armedFor_ = -1;
    if (running()) {
        clock_.catchUp(clock_.now());
    }
    rearm();
}

} // namespace kord::timing
