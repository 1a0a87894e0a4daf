// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PathStroke.h"

#include "LineWalk.h"
#include "PenPainter.h"
#include "WidePen.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace kord::draw::detail {

namespace {

// Strokes a path segment by segment, each running from one point to the next, with the index
// wrapping to the first point to close the path. Pens wider than one pixel go through WidePen;
// others plot through PenPainter, carrying the pattern position along.
std::size_t segmentCount(std::span<const Point> path, PathEnd end) {
    if (path.empty()) {
        return 0;
    }
    return end == PathEnd::Closed ? path.size() : path.size() - 1;
}

Point segmentEnd(std::span<const Point> path, std::size_t i) {
    return path[(i + 1) % path.size()];
}

} // namespace

void strokePath(PixelBuffer& target, std::span<const Point> path, PathEnd end, const Pen& pen,
                const Brush& brush) {
    const std::size_t segments = segmentCount(path, end);
    if (pen.width > 1) {
        WidePen wide(target, pen.width, pen.colour);
        // Every point gets a tip whatever the segment count, so an open path of one point still
        // paints, where a thin pen plots nothing.
        for (const Point& p : path) {
            wide.tip(p);
        }
        for (std::size_t i = 0; i < segments; ++i) {
            wide.segment(path[i], segmentEnd(path, i));
        }
        return;
    }
    PenPainter painter(target, pen, brush);
    std::int64_t start = 0; // pattern position of the segment's first pixel
    for (std::size_t i = 0; i < segments; ++i) {
        const Point from = path[i];
        const Point to = segmentEnd(path, i);
        const std::int64_t length = std::max<std::int64_t>(std::llabs(std::int64_t{to.x} - from.x),
                                                           std::llabs(std::int64_t{to.y} - from.y));
        if (length == 1) {
            // Curves are made of one-pixel steps, which paint just their first pixel.
            painter.plot(from.x, from.y, start);
        } else {
            walkLine(from, to, target.width(), target.height(),
                     [&](int x, int y, std::int64_t step) { painter.plot(x, y, start + step); });
        }
        // A segment from (0, 0) to (5, 2) takes positions 0 to 4; the next starts at 5 on (5, 2),
        // the pixel left out here.
        start += length;
    }
}

} // namespace kord::draw::detail
