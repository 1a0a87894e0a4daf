// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PolygonSpans.h"

#include "MulDiv.h"

#include <algorithm>
#include <climits>
#include <utility>

namespace kord::draw::detail {

namespace {

// The first pixel column at or right of the crossing of side a-b (a above b) with row y:
// ceil(a.x + (b.x - a.x)(y - a.y) / (b.y - a.y)), kept exact. Clamped to [-1, INT_MAX]:
// beyond the bitmap only the side of it matters.
std::int64_t firstColumn(Vertex a, Vertex b, std::int64_t y) {
    const std::int64_t dx = b.x - a.x;
    // Vertices are int coordinates widened by a few pixels and y is a bitmap row: b.y - a.y
    // is below 2^32 + 8 and y - a.y below 2^31 + 8 + the bitmap's height, so their product
    // stays below 2^64 for any bitmap less than 2^31 - 16 rows high.
    const Quotient q = mulDiv(magnitude(dx), static_cast<std::uint64_t>(y - a.y),
                              static_cast<std::uint64_t>(b.y - a.y));
    const std::int64_t whole = static_cast<std::int64_t>(q.whole);
    const std::int64_t column = dx >= 0 ? a.x + whole + (q.remainder > 0) : a.x - whole;
    return std::clamp<std::int64_t>(column, -1, INT_MAX);
}

} // namespace

// A pixel belongs to a span when its column lies at or right of the left crossing and left
// of the right one; a side counts on the rows from its upper end up to (not including) its
// lower end, and horizontal sides not at all.
void polygonSpans(std::span<const Vertex> corners, int height, std::vector<Span>& spans) {
    if (corners.size() < 3 || height <= 0) {
        return;
    }
    std::int64_t top = corners[0].y;
    std::int64_t bottom = corners[0].y;
    for (const Vertex& v : corners) {
        top = std::min(top, v.y);
        bottom = std::max(bottom, v.y);
    }
    top = std::max<std::int64_t>(top, 0);
    bottom = std::min<std::int64_t>(bottom, height);

    // Sorting the rounded crossings gives the same spans as sorting the exact ones, since
    // rounding up keeps their order.
    std::vector<std::int64_t> crossings;
    crossings.reserve(corners.size());
    for (std::int64_t y = top; y < bottom; ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Vertex a = corners[i];
            Vertex b = corners[(i + 1) % corners.size()];
            if (a.y > b.y) {
                std::swap(a, b);
            }
            if (y >= a.y && y < b.y) {
                crossings.push_back(firstColumn(a, b, y));
            }
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            if (crossings[i] < crossings[i + 1]) {
                spans.push_back({static_cast<int>(y), static_cast<int>(crossings[i]),
                                 static_cast<int>(crossings[i + 1])});
            }
        }
    }
}

} // namespace kord::draw::detail
