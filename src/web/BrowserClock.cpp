// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BrowserClock.h"

#include <algorithm>
#include <cmath>
#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

namespace kord::web {

BrowserClock::BrowserClock(Mode mode) : mode_(mode), origin_(emscripten_get_now()) {
    if (mode_ == Mode::Stepped) {
        clock_ = std::make_unique<timing::Clock>();
        return;
    }
    clock_ = std::make_unique<timing::Clock>([this] { return programTime(); });
    clock_->setScheduleListener([this] { rearm(); });
}

BrowserClock::~BrowserClock() {
    disarm();
}

double BrowserClock::exactProgramTime() const {
    const double now = hiddenSince_ >= 0 ? hiddenSince_ : emscripten_get_now();
    return now - origin_ - hiddenTotal_;
}

timing::Clock::Ms BrowserClock::programTime() const {
    return static_cast<timing::Clock::Ms>(std::floor(exactProgramTime()));
}

void BrowserClock::pageHidden(bool hidden) {
    if (mode_ == Mode::Stepped || hidden == (hiddenSince_ >= 0)) {
        return;
    }
    if (hidden) {
        hiddenSince_ = emscripten_get_now();
        disarm();
        return;
    }
    hiddenTotal_ += emscripten_get_now() - hiddenSince_;
    hiddenSince_ = -1;
    rearm();
}

void BrowserClock::disarm() {
    if (pending_) {
        emscripten_clear_timeout(pending_);
        pending_ = 0;
    }
    armedFor_ = -1;
}

void BrowserClock::rearm() {
    if (hiddenSince_ >= 0) {
        return;
    }
    const timing::Clock::Ms due = clock_->nextDue();
    if (due == armedFor_ && pending_) {
        return;
    }
    disarm();
    if (due < 0) {
        return;
    }
    armedFor_ = due;
    // The browser counts a timeout in whole milliseconds and never wakes early: rounded up, the
    // wake-up falls on the due millisecond rather than just before it.
    const double wait = std::max(0.0, std::ceil(static_cast<double>(due) - exactProgramTime()));
    pending_ = emscripten_set_timeout(
        [](void* clock) {
            auto* self = static_cast<BrowserClock*>(clock);
            self->pending_ = 0;
            self->armedFor_ = -1;
            self->wake();
        },
        wait, this);
}

void BrowserClock::wake() {
    clock_->catchUp(programTime());
    rearm();
}

} // namespace kord::web
