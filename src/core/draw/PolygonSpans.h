// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace kord::draw::detail {

// A corner of a filled shape. 64 bits wide: the shapes of wide pens reach a pixel or two
// beyond the int coordinates they are drawn through.
struct Vertex {
    std::int64_t x;
    std::int64_t y;
};

// One row of a filled area: x1..x2-1 of row y.
struct Span {
    int y;
    int x1;
    int x2;
};

// The even-odd interior of the closed polygon through `corners`, row by row for rows
// 0..height-1, appended to `spans`. Spans reach at most one pixel beyond column 0 on the left
// and may run far beyond the bitmap on the right; the caller clips them.
void polygonSpans(std::span<const Vertex> corners, int height, std::vector<Span>& spans);

} // namespace kord::draw::detail
