// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clock.h"

#include <functional>

namespace kord::timing {

// A periodic timer with an interval in milliseconds and an enabled flag, ticking on a Clock.
// Enabling starts the interval afresh, as does giving a running timer a new interval; from
// then on the ticks are due at whole multiples of the interval, whenever the previous tick
// actually ran. A handler that disables its own timer gets no further tick.
class Timer {
public:
    explicit Timer(Clock& clock, int interval = 1000);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    int interval() const { return interval_; }
    void setInterval(int ms);
    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);

    std::function<void()> onTimer;

private:
    friend class Clock;
    void restart();
    // Moves the timer on to its next tick; the clock calls it for every tick it delivers.
    void scheduleNext();

    Clock& clock_;
    int interval_;
    bool enabled_ = false;
    Clock::Ms due_ = 0;
    std::uint64_t sequence_ = 0; // breaks ties between timers due at the same time
};

} // namespace kord::timing
