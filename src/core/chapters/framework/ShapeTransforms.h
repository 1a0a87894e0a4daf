// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shapes of a diagram's fixed drawing made from others: a part moved along, a part's mirror image.

#include "DrawingHelpers.h"

#include <array>
#include <cstddef>

namespace kord::chapters::framework {

// A part repeated along a row or a column: the teeth of a thread, the coils of a spring.
inline constexpr Segment shifted(const Segment& s, int dx, int dy) {
    return {s.x1 + dx, s.y1 + dy, s.x2 + dx, s.y2 + dy};
}

inline constexpr draw::Box shifted(const draw::Box& b, int dx, int dy) {
    return {b.left + dx, b.top + dy, b.right + dx, b.bottom + dy};
}

// A mirror for the two halves of a symmetric part, so that one description draws both: a
// horizontal line maps the upper half to the lower, a vertical one the left half to the right.
// It is given by the sum of a pixel's coordinate and its image's: the horizontal mirror 849 maps
// row 424 to 425 and row 414 to 435; the vertical mirror 800 maps column 399 to 401 and keeps
// column 400.
enum class MirrorLine { Horizontal, Vertical };
struct Mirror {
    MirrorLine line;
    int sum;
};

inline constexpr draw::Point mirrored(draw::Point p, Mirror m) {
    return m.line == MirrorLine::Horizontal ? draw::Point{p.x, m.sum - p.y}
                                            : draw::Point{m.sum - p.x, p.y};
}

// A segment's image runs between the images of its ends, in the same direction.
inline constexpr Segment mirrored(const Segment& s, Mirror m) {
    const draw::Point from = mirrored(draw::Point{s.x1, s.y1}, m);
    const draw::Point to = mirrored(draw::Point{s.x2, s.y2}, m);
    return {from.x, from.y, to.x, to.y};
}

// A box's image holds the images of its pixels (its right and bottom edges are exclusive).
inline constexpr draw::Box mirrored(const draw::Box& b, Mirror m) {
    if (m.line == MirrorLine::Horizontal) {
        return {b.left, m.sum + 1 - b.bottom, b.right, m.sum + 1 - b.top};
    }
    return {m.sum + 1 - b.right, b.top, m.sum + 1 - b.left, b.bottom};
}

// The image of a closed polygon, whose last corner repeats its first: the images of its corners
// in reverse order, so that its outline runs round the same way and from the same corner.
template <std::size_t N>
constexpr std::array<draw::Point, N> mirrored(const std::array<draw::Point, N>& corners, Mirror m) {
    std::array<draw::Point, N> image{};
    for (std::size_t i = 0; i < N; ++i) {
        image[i] = mirrored(corners[N - 1 - i], m);
    }
    return image;
}

// A part followed by its mirror image, as a table of two.
template <class Shape> constexpr std::array<Shape, 2> withMirrorImage(const Shape& part, Mirror m) {
    return {part, mirrored(part, m)};
}

} // namespace kord::chapters::framework
