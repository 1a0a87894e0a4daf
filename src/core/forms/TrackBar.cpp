// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TrackBar.h"

#include "Application.h"
#include "Form.h"

#include <algorithm>

namespace kord::forms {

void TrackBar::setRange(int min, int max) {
    min_ = min;
    // Keeps min_ <= max_, which std::clamp requires: setRange(5, 2) gives 5 to 5.
    max_ = std::max(min, max);
    changed();
    // A position outside the new range moves to its nearest end, and onChange runs.
    setPosition(position_);
}

void TrackBar::setPosition(int position) {
    const int held = std::clamp(position, min_, max_);
    if (held == position_) {
        return;
    }
    position_ = held;
    changed();
    // Fetched before the handler runs, so that nothing of this bar is used after it.
    Application& app = form().application();
    if (onChange) {
        onChange();
    }
    app.presentChanges();
}

void TrackBar::stepBy(long long delta) {
    // Added as long long and clamped before narrowing, so a step at INT_MAX cannot overflow.
    setPosition(static_cast<int>(std::clamp<long long>(position_ + delta, min_, max_)));
}

void TrackBar::keyPressed(Key key) {
    // Comes before the move, and also for keys that move nothing.
    form().learnerActed();
    switch (key) {
    case Key::Right:
    case Key::Up:
        stepBy(1);
        break;
    case Key::Left:
    case Key::Down:
        stepBy(-1);
        break;
    case Key::PageUp:
        stepBy(kPage);
        break;
    case Key::PageDown:
        stepBy(-kPage);
        break;
    case Key::Home:
        setPosition(min_);
        break;
    case Key::End:
        setPosition(max_);
        break;
    default:
        break;
    }
}

} // namespace kord::forms
