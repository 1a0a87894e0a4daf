// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timing/Clock.h"

#include <memory>

namespace kord::web {

// The program's one clock in the browser. Running in real time it follows the page's clock
// (performance.now) and wakes for the earliest due tick with a single timeout, so ticks are
// never queued and a late tick is not made up; while the page is hidden its time stands still,
// so an animation goes on where it was when the learner comes back instead of jumping ahead.
// Stepped, it moves only when told to (tests and tools).
class BrowserClock {
public:
    enum class Mode { RealTime, Stepped };
    explicit BrowserClock(Mode mode);
    ~BrowserClock();
    BrowserClock(const BrowserClock&) = delete;
    BrowserClock& operator=(const BrowserClock&) = delete;

    timing::Clock& clock() { return *clock_; }
    bool stepped() const { return mode_ == Mode::Stepped; }

    // The page was hidden or shown again.
    void pageHidden(bool hidden);

private:
    // Milliseconds since the program started, less the time the page was hidden.
    timing::Clock::Ms programTime() const;
    double exactProgramTime() const;
    void rearm();
    void wake();
    void disarm();

    Mode mode_;
    double origin_;
    double hiddenSince_ = -1;
    double hiddenTotal_ = 0;
    long pending_ = 0;
    timing::Clock::Ms armedFor_ = -1;
    std::unique_ptr<timing::Clock> clock_;
};

} // namespace kord::web
