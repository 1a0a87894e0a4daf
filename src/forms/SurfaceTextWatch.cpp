// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SurfaceTextWatch.h"

#include "ImageControl.h"

namespace kord::forms {

// Reads the image's visible texts when the throttle calls for it and passes them on only if they
// differ from the last told; an image not showing or without a canvas leaves told_ unchanged.
SurfaceTextWatch::SurfaceTextWatch(ImageControl& image, timing::Clock* clock, Listener changed)
    : image_(image), changed_(std::move(changed)),
      throttle_(clock, kQuietTime, [this] { lookAtTexts(); }) {}

void SurfaceTextWatch::lookAtTexts() {
    if (!image_.isShowing() || !image_.hasCanvas()) {
        return;
    }
    std::vector<std::string> texts = image_.canvas().visibleTexts();
    if (texts == told_) {
        return;
    }
    told_ = std::move(texts);
    changed_(told_);
}

} // namespace kord::forms
