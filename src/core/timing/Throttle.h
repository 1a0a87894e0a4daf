// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Clock.h"
#include "Timer.h"

#include <functional>
#include <optional>

namespace kord::timing {

// Runs an action at most once per `interval` of a clock's time. A request that comes sooner
// after the last run is held until the interval is over and then served once, however many
// came meanwhile, so the last request is always served. Without a clock every request runs at
// once.
class Throttle {
public:
    Throttle(Clock* clock, Clock::Ms interval, std::function<void()> action);
    Throttle(const Throttle&) = delete;
    Throttle& operator=(const Throttle&) = delete;

    void request();

private:
    void run();

    Clock* clock_;
    Clock::Ms interval_;
    std::function<void()> action_;
    std::optional<Timer> deferred_;
    std::optional<Clock::Ms> lastRun_;
};

} // namespace kord::timing
