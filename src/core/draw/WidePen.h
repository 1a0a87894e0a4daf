// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PenBrush.h"
#include "PixelBuffer.h"
#include "PolygonSpans.h"

#include <vector>

namespace kord::draw::detail {

// A pen 2 or 3 pixels wide, which draws solid whatever its style. A path is painted as the
// union of a tip at each of its points and one piece per segment; pixels are simply
// overwritten, so the order of the pieces does not matter.
class WidePen {
public:
    WidePen(PixelBuffer& target, int width, Colour colour);

    // Width 2: the 2 x 2 block up and to the left of the point; width 3: the plus sign
    // centred on it.
    void tip(Point at);
    // Horizontal and vertical segments: a band of the pen's width (width 2 lying up or to
    // the left). Slanted ones: the four-cornered shape of the pen swept along the segment,
    // its corners rounded to whole pixels, filled with the polygon span rule.
    void segment(Point from, Point to);

private:
    void fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2);

    PixelBuffer& target_;
    int width_;
    Colour colour_;
    std::vector<Span> spans_; // reused from segment to segment
};

} // namespace kord::draw::detail
