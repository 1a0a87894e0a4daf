// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clock.h"

#include <cstdint>
#include <functional>

namespace kord::timing {

// Drives the program's clock from a wall clock, as an event loop does, with a teacher's
// controls: the program's time runs at a speed (1, ½, ¼ ...) and stands still while something
// holds it (a pause, a hidden page); a single step while it stands moves it on to the next due
// tick. The clock sees the same ticks in the same order at every speed; only when they come in
// wall time changes. The event loop is asked for one wake-up at a time, for the earliest due
// tick, so ticks are never queued and a late tick is not made up.
class WallClockPlayback {
public:
    // Why the program's time stands still; it runs only while nothing holds it.
    enum class Hold : std::uint8_t { Paused = 1, Hidden = 2 };

    // `wallNow`: milliseconds of the wall clock (any origin, fractions welcome).
    // `armWakeUp(ms)`: the event loop calls wake() once, after `ms` wall milliseconds (a whole
    // number, at least 0); a negative `ms` cancels the wake-up asked for before.
    WallClockPlayback(std::function<double()> wallNow, std::function<void(double)> armWakeUp);
    WallClockPlayback(const WallClockPlayback&) = delete;
    WallClockPlayback& operator=(const WallClockPlayback&) = delete;

    Clock& clock() { return clock_; }

    // The wake-up asked for has come: every tick due by now comes, once.
    void wake();

    double speed() const { return speed_; }
    void setSpeed(double speed);

    void hold(Hold reason, bool held);
    bool held(Hold reason) const { return (holds_ & static_cast<std::uint8_t>(reason)) != 0; }
    bool running() const { return holds_ == 0; }

    // While the time stands still: the next due tick comes, and only that one; the program's
    // time moves on to it. Returns false where no timer runs.
    bool step();

private:
    double programTime() const;
    // Starts counting from here: the program's time so far, at the wall's now.
    void rebase();
    void rearm();

    std::function<double()> wallNow_;
    std::function<void(double)> armWakeUp_;
    double speed_ = 1;
    std::uint8_t holds_ = 0;
    double baseProgram_ = 0;
    double baseWall_;
    Clock::Ms armedFor_ = -1;
    Clock clock_;
};

} // namespace kord::timing
