// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PenBrush.h"
#include "PixelBuffer.h"

#include <span>

namespace kord::draw::detail {

enum class PathEnd { Open, Closed };

// Strokes a path of points joined by straight segments with the pen, as one drawing call
// does; every line and outline is drawn through here, so this is where the pen's width
// decides how.
//
// A 1-pixel pen walks each segment leaving out its end pixel; its dash pattern starts at the
// first point and runs on across the segments, every pixel position advancing it by one
// (on or off the bitmap), a zero-length segment advancing nothing. A wider pen paints solid
// tips and segment pieces (see WidePen), the last point of an open path included. A closed
// path adds the segment from its last point back to its first.
void strokePath(PixelBuffer& target, std::span<const Point> path, PathEnd end, const Pen& pen,
                const Brush& brush);

} // namespace kord::draw::detail
