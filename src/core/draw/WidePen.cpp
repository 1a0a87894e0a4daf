// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WidePen.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace kord::draw::detail {

namespace {

// The corner offsets of a slanted segment's shape, as whole pixels.
struct Offset {
    std::int64_t x;
    std::int64_t y;
};

std::int64_t roundHalfUp(double v) {
    return static_cast<std::int64_t>(std::floor(v + 0.5));
}

} // namespace

WidePen::WidePen(PixelBuffer& target, int width, Colour colour)
    : target_(target), width_(width >= 3 ? 3 : 2), colour_(colour) {}

void WidePen::fill(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2) {
    auto clip = [](std::int64_t v) {
        return static_cast<int>(std::clamp<std::int64_t>(v, -1, INT_MAX));
    };
    target_.fill(clip(x1), clip(y1), clip(x2), clip(y2), colour_);
}

void WidePen::tip(Point at) {
    const std::int64_t x = at.x;
    const std::int64_t y = at.y;
    if (width_ == 2) {
        fill(x - 1, y - 1, x + 1, y + 1);
        return;
    }
    fill(x - 1, y, x + 2, y + 1);
    fill(x, y - 1, x + 1, y);
    fill(x, y + 1, x + 1, y + 2);
}

void WidePen::segment(Point from, Point to) {
    const std::int64_t x1 = from.x;
    const std::int64_t y1 = from.y;
    const std::int64_t x2 = to.x;
    const std::int64_t y2 = to.y;
    const std::int64_t dx = x2 - x1;
    const std::int64_t dy = y2 - y1;
    const std::int64_t above = width_ / 2; // rows (or columns) of the band before the line
    if (dy == 0) {
        fill(std::min(x1, x2), y1 - above, std::max(x1, x2), y1 - above + width_);
        return;
    }
    if (dx == 0) {
        fill(x1 - above, std::min(y1, y2), x1 - above + width_, std::max(y1, y2));
        return;
    }
    // The pen's width across the segment, split into the part on the near side (N) and the
    // far side (F) of the line; rounding makes the two sides unequal, so a slanted wide line
    // comes out up to a pixel fatter per row than its tips.
    const double length = std::sqrt(double(dx) * double(dx) + double(dy) * double(dy));
    const double hx = width_ * std::fabs(double(dy)) / length;
    const double hy = width_ * std::fabs(double(dx)) / length;
    Offset n{roundHalfUp(hx / 2), roundHalfUp(hy / 2)};
    Offset f{roundHalfUp((hx + 1) / 2), roundHalfUp((hy + 1) / 2)};
    if (dx < 0) {
        n.y = -n.y;
        f.y = -f.y;
    }
    if (dy < 0) {
        std::swap(n, f);
        n.x = -n.x;
        f.x = -f.x;
    }
    const Vertex shape[] = {
        {x1 - n.x, y1 + n.y}, {x1 + f.x, y1 - f.y}, {x2 + f.x, y2 - f.y}, {x2 - n.x, y2 + n.y}};
    spans_.clear();
    polygonSpans(shape, target_.height(), spans_);
    for (const Span& s : spans_) {
        target_.fill(s.x1, s.y, s.x2, s.y + 1, colour_);
    }
}

} // namespace kord::draw::detail
