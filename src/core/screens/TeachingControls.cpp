// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TeachingControls.h"

#include "chapters/framework/ChapterScreen.h"
#include "forms/Application.h"
#include "forms/Form.h"

#include <algorithm>

namespace kord::screens {

using Hold = timing::WallClockPlayback::Hold;

TeachingControls::TeachingControls(forms::Application& app, timing::WallClockPlayback* playback)
    : app_(app), playback_(playback) {
    // The listener captures this, so the destructor must replace it with an empty one before the
    // object is gone.
    app_.setVisibilityListener([this] { formsShownOrHidden(); });
}

TeachingControls::~TeachingControls() {
    app_.setVisibilityListener({});
}

bool TeachingControls::paused() const {
    return playback_ && playback_->held(Hold::Paused);
}

void TeachingControls::setPaused(bool paused) {
    if (!playback_) {
        return;
    }
    // Remembers where the pause was made; formsShownOrHidden() compares the active form with it.
    pausedOn_ = paused ? app_.activeForm() : nullptr;
    playback_->hold(Hold::Paused, paused);
}

bool TeachingControls::step() {
    // paused() is false without a playback, so the pointer is valid on the right-hand side.
    return paused() && playback_->step();
}

double TeachingControls::speed() const {
    return playback_ ? playback_->speed() : 1.0;
}

void TeachingControls::setSpeed(double speed) {
    // Exact comparison works because 1, 0.5 and 0.25 have exact binary values.
    if (playback_ && std::any_of(kSpeeds.begin(), kSpeeds.end(),
                                 [speed](const Speed& known) { return known.factor == speed; })) {
        playback_->setSpeed(speed);
    }
}

bool TeachingControls::restart() {
    // With no active form the cast gives null as well, and the result is false.
    auto* chapter = dynamic_cast<chapters::ChapterScreen*>(app_.activeForm());
    return chapter && chapter->restartLastDiagram();
}

void TeachingControls::formsShownOrHidden() {
    if (paused() && app_.activeForm() != pausedOn_) {
        setPaused(false);
    }
}

// The text must match exactly: "0.5" gives 0.5, but "0.50" gives nothing.
std::optional<double> TeachingControls::speedNamed(std::string_view argument) {
    for (const Speed& speed : kSpeeds) {
        if (speed.argument == argument) {
            return speed.factor;
        }
    }
    return std::nullopt;
}

} // namespace kord::screens
