// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BrowserClock.h"

#include <emscripten/emscripten.h>
#include <emscripten/eventloop.h>

namespace kord::web {

// A stepped clock leaves playback_ null, which is how clock() knows to hand out stepped_.
BrowserClock::BrowserClock(Mode mode) {
    if (mode == Mode::RealTime) {
        playback_ = std::make_unique<timing::WallClockPlayback>([] { return emscripten_get_now(); },
                                                                [this](double wait) { arm(wait); });
    }
}

BrowserClock::~BrowserClock() {
    // A pending timeout holds a bare pointer to this object, so it must be cancelled before the
    // members go.
    arm(-1);
}

// Replaces the pending timeout, if there is one; a negative wait only cancels, while zero still
// schedules.
void BrowserClock::arm(double wait) {
    if (pending_) {
        emscripten_clear_timeout(pending_);
        pending_ = 0;
    }
    if (wait < 0) {
        return;
    }
    pending_ = emscripten_set_timeout(
        [](void* clock) {
            auto* self = static_cast<BrowserClock*>(clock);
            // Cleared before wake(), because an arm() made from there stores a new id that
            // clearing afterwards would lose.
            self->pending_ = 0;
            self->playback_->wake();
        },
        wait, this);
}

} // namespace kord::web
