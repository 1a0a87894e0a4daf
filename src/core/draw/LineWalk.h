// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MulDiv.h"
#include "PenBrush.h"

#include <algorithm>
#include <cstdint>

namespace kord::draw::detail {

// Walks the pixels of a 1-pixel line from `from` towards `to`, leaving out the end pixel
// (LineTo), and calls plot(x, y, step) with the step counted along the major axis from
// `from`. On an exact half-pixel tie the minor coordinate goes to the smaller value,
// whatever the direction. Only the steps that can land on a `width` x `height` bitmap are
// walked, so far-off coordinates cost nothing; steps are counted as if all were walked.
template <class Plot> void walkLine(Point from, Point to, int width, int height, Plot&& plot) {
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    const bool xMajor = magnitude(dx) >= magnitude(dy);
    const std::int64_t steps = static_cast<std::int64_t>(magnitude(xMajor ? dx : dy));
    if (steps == 0) {
        return;
    }
    const std::int64_t majorStart = xMajor ? from.x : from.y;
    const int majorDir = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const std::int64_t minorStart = xMajor ? from.y : from.x;
    const std::int64_t majorLimit = xMajor ? width : height;
    const std::int64_t minorLimit = xMajor ? height : width;

    // Only the steps whose major coordinate lies in [0, majorLimit) can reach the bitmap.
    std::int64_t first = 0;
    std::int64_t last = steps - 1;
    if (majorDir > 0) {
        first = std::max<std::int64_t>(first, -majorStart);
        last = std::min<std::int64_t>(last, majorLimit - 1 - majorStart);
    } else {
        first = std::max<std::int64_t>(first, majorStart - (majorLimit - 1));
        last = std::min<std::int64_t>(last, majorStart);
    }
    // The minor offset of step i is |minorDelta| * i / steps, kept as a whole part and a
    // remainder: computed once for the first step (|minorDelta| <= steps < 2^32, so the
    // product stays below 2^64), then advanced by |minorDelta| per step.
    const std::uint64_t minorLength = magnitude(minorDelta);
    const std::uint64_t stepCount = static_cast<std::uint64_t>(steps);
    if (first > last) {
        return;
    }
    Quotient q = first == 0 ? Quotient{0, 0}
                            : mulDiv(minorLength, static_cast<std::uint64_t>(first), stepCount);
    for (std::int64_t i = first; i <= last; ++i) {
        const std::int64_t whole = static_cast<std::int64_t>(q.whole);
        // Round to the nearest pixel; an exact half goes to the smaller coordinate.
        const std::int64_t offset = minorDelta >= 0 ? whole + (2 * q.remainder > stepCount)
                                                    : -whole - (2 * q.remainder >= stepCount);
        q.remainder += minorLength;
        if (q.remainder >= stepCount) {
            q.remainder -= stepCount;
            ++q.whole;
        }
        const std::int64_t minor = minorStart + offset;
        if (minor < 0 || minor >= minorLimit) {
            continue;
        }
        const std::int64_t major = majorStart + majorDir * i;
        if (xMajor) {
            plot(static_cast<int>(major), static_cast<int>(minor), i);
        } else {
            plot(static_cast<int>(minor), static_cast<int>(major), i);
        }
    }
}

} // namespace kord::draw::detail
