// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Small drawing helpers shared by the two diagrams of chapter 1.

#include "draw/Colour.h"
#include "draw/PenBrush.h"
#include "draw/Surface.h"

namespace kord::chapters::kord1 {

using draw::Point;

// One segment of an animated ray: from its point at step z - 1 to its point at step z. The
// end pixel of a segment is left out, so it becomes the first pixel of the next segment and
// the segments join into one unbroken line.
template <class Path> void segment(draw::Surface& c, const Path& path, int z) {
    const Point from = path(z - 1);
    const Point to = path(z);
    c.Linie(from.x, from.y, to.x, to.y);
}

// A ray that moves by a fixed step vector per tick; `origin` is where step 0 would lie.
struct StraightRay {
    Point origin;
    int dx, dy;
    constexpr Point operator()(int z) const { return {origin.x + dx * z, origin.y + dy * z}; }
};

} // namespace kord::chapters::kord1
