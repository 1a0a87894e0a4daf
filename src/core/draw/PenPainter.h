// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PenBrush.h"
#include "PixelBuffer.h"

#include <cstdint>

namespace kord::draw::detail {

// Paints the pixels of a 1-pixel pen one at a time. Dash patterns advance by one per pixel
// position along the path; the gaps get the brush colour while the brush is solid (the
// canvas then runs the device context in OPAQUE mode) and are left alone otherwise.
class PenPainter {
public:
    PenPainter(PixelBuffer& target, const Pen& pen, const Brush& brush);

    // Paints (x, y) at pattern position `step`, counted from the start of the drawing call.
    void plot(int x, int y, std::int64_t step);

private:
    PixelBuffer& target_;
    Colour ink_;
    Colour gapColour_;
    bool paintGaps_;
    int runs_[4] = {};
    int runCount_ = 0;
    int period_ = 0;
};

} // namespace kord::draw::detail
