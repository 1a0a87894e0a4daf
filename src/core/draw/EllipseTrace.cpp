// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EllipseTrace.h"

#include <algorithm>
#include <cstdlib>

namespace kord::draw::detail {

EllipseTrace::EllipseTrace(const Box& box)
    : box_(box), halfWidth_(box.width() / 2), halfHeight_(box.height() / 2) {
    // The upper right quarter in box coordinates, y counted upwards from the bottom row:
    // from the right end of the middle row, a step left, up or both at a time, chosen by
    // comparing twice the error term e with what a step in x (ex) or in y (ey) would change
    // it by. Narrow, tall boxes stop before reaching the top row: GDI draws them without
    // their top and bottom rows.
    const std::int64_t a = box.width() - 1;
    const std::int64_t b = box.height() - 1;
    const std::int64_t oddB = b % 2;
    std::int64_t x = a;
    std::int64_t y = halfHeight_;
    std::int64_t ex = 4 * b * b * (1 - a);
    std::int64_t ey = 4 * a * a * (1 + oddB);
    std::int64_t e = ex + ey + a * a * oddB;
    while (x >= halfWidth_) {
        quarter_.push_back({x - halfWidth_, y - halfHeight_});
        const std::int64_t t = 2 * e;
        if (t >= ex) {
            --x;
            ex += 8 * b * b;
            e += ex;
        }
        if (t <= ey) {
            ++y;
            ey += 8 * a * a;
            e += ey;
        }
    }
}

Point EllipseTrace::pixel(int quarter, std::int64_t m) const {
    const std::int64_t n = quarterLength();
    const Offset& p = quarter_[static_cast<std::size_t>(m)];
    const Offset& mirrored = quarter_[static_cast<std::size_t>(n - 1 - m)];
    const std::int64_t xRight = box_.left + halfWidth_;
    const std::int64_t xLeft = box_.right - 1 - halfWidth_;
    const std::int64_t yUpper = box_.bottom - 1 - halfHeight_;
    const std::int64_t yLower = box_.top + halfHeight_;
    std::int64_t x = 0;
    std::int64_t y = 0;
    switch (quarter) {
    case 0:
        x = xRight + p.x;
        y = yUpper - p.y;
        break;
    case 1:
        x = xLeft - mirrored.x;
        y = yUpper - mirrored.y;
        break;
    case 2:
        x = xLeft - p.x;
        y = yLower + p.y;
        break;
    default:
        x = xRight + mirrored.x;
        y = yLower + mirrored.y;
        break;
    }
    return {static_cast<int>(x), static_cast<int>(y)};
}

std::int64_t EllipseTrace::positionOf(Point radial) const {
    const std::int64_t sx = std::int64_t{radial.x} - (box_.left + halfWidth_);
    const std::int64_t sy = (box_.top + halfHeight_) - std::int64_t{radial.y};
    const std::int64_t ax = std::llabs(sx);
    const std::int64_t ay = std::llabs(sy);
    // Along the quarter, x shrinks and y grows, so the sign of the cross product with the
    // ray changes once. |sx|, |sy| < 2^33 and the offsets < 2^15: the products fit.
    const bool rightHalf = sx >= 0;
    const auto beforeRay = [&](const Offset& p) {
        const std::int64_t cross = p.x * ay - p.y * ax;
        return rightHalf ? cross > 0 : cross >= 0;
    };
    const std::int64_t k =
        std::partition_point(quarter_.begin(), quarter_.end(), beforeRay) - quarter_.begin();
    const std::int64_t n = quarterLength();
    if (sy >= 0) {
        return rightHalf ? k : 2 * n - k;
    }
    return rightHalf ? 4 * n - k : 2 * n + k;
}

void EllipseTrace::appendPixels(std::int64_t first, std::int64_t end,
                                std::vector<Point>& out) const {
    const std::int64_t n = quarterLength();
    int quarter = static_cast<int>(first / n % 4);
    std::int64_t m = first % n;
    for (std::int64_t j = first; j < end; ++j) {
        out.push_back(pixel(quarter, m));
        if (++m == n) {
            m = 0;
            quarter = (quarter + 1) % 4;
        }
    }
}

std::vector<Point> EllipseTrace::outline() const {
    const std::int64_t n = quarterLength();
    const std::int64_t oddWidth = box_.width() % 2;
    const std::int64_t oddHeight = box_.height() % 2;
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(4 * n));
    appendPixels(0, n, points);
    appendPixels(n + oddWidth, 2 * n, points);
    appendPixels(2 * n + oddHeight, 3 * n - oddWidth, points);
    appendPixels(3 * n, 4 * n, points);
    return points;
}

} // namespace kord::draw::detail
