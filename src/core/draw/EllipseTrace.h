// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Box.h"
#include "PenBrush.h"

#include <cstdint>
#include <vector>

namespace kord::draw::detail {

// The outline of the ellipse inscribed in a box, traced one quarter at a time the way GDI
// traces it, and the positions along it. Positions run counterclockwise on screen from the
// right end of the middle row (the upper middle row for an even height): 0 .. n-1 are the
// traced quarter (upper right), n .. 2n-1 its mirror image on the left, 2n .. 4n-1 the
// lower half. Where an odd width or height puts a quarter's last point on the axis, the
// next quarter starts on the same pixel; these repeats are kept, since arc ends are counted
// on them.
class EllipseTrace {
public:
    // `box` is normalised, at least 1 x 1 and at most kMaxSide on each side.
    explicit EllipseTrace(const Box& box);

    // Larger boxes are not drawn: their outlines would have hundreds of thousands of pixels.
    static constexpr std::int64_t kMaxSide = 1 << 15;

    std::int64_t quarterLength() const { return static_cast<std::int64_t>(quarter_.size()); }
    // Appends the pixels at positions first .. end-1 (0 <= first; positions past 4n - 1 go
    // round again).
    void appendPixels(std::int64_t first, std::int64_t end, std::vector<Point>& out) const;
    // Where the ray from the centre through `radial` meets the outline: in the upper half
    // (straight right included) the first position at or past the ray, counterclockwise; in
    // the lower half the first one strictly past it.
    std::int64_t positionOf(Point radial) const;
    // The closed outline of an ellipse in drawing order: positions 0 .. 4n-1 with the
    // repeats of an odd width and of an odd height (2n) left out; with an odd height the
    // last point repeats the first.
    std::vector<Point> outline() const;

private:
    // The pixel at position quarter * n + m, 0 <= quarter < 4, 0 <= m < n.
    Point pixel(int quarter, std::int64_t m) const;

    // A traced point relative to the centre pixel, y upwards; x >= 0 and y >= 0.
    struct Offset {
        std::int64_t x;
        std::int64_t y;
    };

    Box box_;
    std::int64_t halfWidth_;  // floor(width / 2)
    std::int64_t halfHeight_; // floor(height / 2)
    std::vector<Offset> quarter_;
};

} // namespace kord::draw::detail
