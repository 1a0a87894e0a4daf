// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BrushFill.h"

#include <algorithm>

namespace kord::draw::detail {

void fillSpan(PixelBuffer& target, int y, int x1, int x2, const Brush& brush) {
    if (y < 0 || y >= target.height()) {
        return;
    }
    x1 = std::max(x1, 0);
    x2 = std::min(x2, target.width());
    if (x2 <= x1) {
        return;
    }
    switch (brush.style) {
    case BrushStyle::Clear:
        return;
    case BrushStyle::Solid:
        target.fill(x1, y, x2, y + 1, brush.colour);
        return;
    case BrushStyle::FDiagonal:
    case BrushStyle::BDiagonal: {
        // The 8 x 8 hatch cell is anchored at the bitmap origin, so neighbouring shapes
        // continue each other's hatch lines. `\` lines have (x - y) % 8 == 0, `/` lines
        // have (x + y) % 8 == 7; find the first such x in the span and step by 8.
        const int residue = brush.style == BrushStyle::FDiagonal ? y % 8 : (7 - y % 8 + 8) % 8;
        int x = x1 + ((residue - x1 % 8) % 8 + 8) % 8;
        for (; x < x2; x += 8) {
            target.set(x, y, brush.colour);
        }
        return;
    }
    }
}

} // namespace kord::draw::detail
