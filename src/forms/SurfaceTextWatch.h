// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timing/Throttle.h"

#include <functional>
#include <string>
#include <vector>

namespace kord::forms {

class ImageControl;

// Watches the texts that can be read on an image control's drawing surface, for assistive
// technology. An animation changes the surface many times a second, so the surface is looked
// at no more often than once a second of the program's clock; a change that falls within that
// second is looked at when the second is over, so the picture an animation ends on is always
// told. `changed` hears the texts, in reading order, whenever they differ from the last told.
class SurfaceTextWatch {
public:
    static constexpr timing::Clock::Ms kQuietTime = 1000;
    using Listener = std::function<void(const std::vector<std::string>& texts)>;

    // Without a clock (a control outside any form) every change is looked at at once.
    SurfaceTextWatch(ImageControl& image, timing::Clock* clock, Listener changed);

    // The surface shows something new.
    void surfaceChanged() { throttle_.request(); }

private:
    void lookAtTexts();

    ImageControl& image_;
    Listener changed_;
    std::vector<std::string> told_;
    timing::Throttle throttle_;
};

} // namespace kord::forms
