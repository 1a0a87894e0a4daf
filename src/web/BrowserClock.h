// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timing/Clock.h"
#include "timing/WallClockPlayback.h"

#include <memory>

namespace kord::web {

// The program's one clock in the browser. Running in real time it follows the page's clock
// (performance.now) through a timing::WallClockPlayback woken by one timeout at a time; while the
// page is hidden its time stands still, so an animation goes on where it was when the learner
// comes back instead of jumping ahead. Stepped, it moves only when told to (tests and tools).
class BrowserClock {
public:
    enum class Mode { RealTime, Stepped };
    explicit BrowserClock(Mode mode);
    ~BrowserClock();
    BrowserClock(const BrowserClock&) = delete;
    BrowserClock& operator=(const BrowserClock&) = delete;

    timing::Clock& clock() { return playback_ ? playback_->clock() : stepped_; }
    // The wall-clock playback, or null on a stepped clock.
    timing::WallClockPlayback* playback() { return playback_.get(); }

private:
    void arm(double wait);

    long pending_ = 0;
    timing::Clock stepped_;
    std::unique_ptr<timing::WallClockPlayback> playback_;
};

} // namespace kord::web
