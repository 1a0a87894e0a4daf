#pragma once

// Building blocks shared by the rasteriser's source files. Not part of the drawing API.

#include "PenBrush.h"
#include "PixelBuffer.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace kord::draw::detail {

// Division rounding towards minus infinity (C++ rounds towards zero).
constexpr std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Paints the pixels of a width-1 pen one step at a time. Dash patterns advance by one per
// step; the gaps get the brush colour while the brush is solid (the canvas then runs the
// device context in OPAQUE mode) and are left alone otherwise.
class PenPainter {
public:
    PenPainter(PixelBuffer& target, const Pen& pen, const Brush& brush);

    // Paints (x, y) with the pattern position `step` (counted from the start of the figure).
    void plot(int x, int y, std::int64_t step);
    bool styled() const { return period_ != 0; }

private:
    PixelBuffer& target_;
    Colour ink_;
    Colour gapColour_;
    bool paintGaps_;
    int runs_[4] = {};
    int runCount_ = 0;
    int period_ = 0;
};

// p / q rounded to the nearest integer for 128-bit products (q > 0); exact halves go to the
// smaller value, or to the larger one with `halfUp`.
inline std::int64_t roundWide(__int128 p, std::int64_t q, bool halfUp) {
    auto floorDiv128 = [](__int128 a, __int128 b) {
        __int128 quotient = a / b;
        if (a % b != 0 && ((a < 0) != (b < 0))) {
            --quotient;
        }
        return quotient;
    };
    if (halfUp) {
        return static_cast<std::int64_t>(floorDiv128(2 * p + q, 2 * __int128{q}));
    }
    return static_cast<std::int64_t>(-floorDiv128(q - 2 * p, 2 * __int128{q}));
}

// Walks a line from `from` towards `to`, calling plot(x, y, step) with the step counted along
// the major axis. The end pixel is left out (LineTo) unless `includeEnd`. On an exact
// half-pixel tie the minor coordinate goes to the smaller value, or the larger with
// `halfUp`. Steps that cannot touch a `width` x `height` area grown by `margin` are skipped,
// so that far-off coordinates cost nothing.
template <class Plot>
void walkLine(Point from, Point to, int width, int height, int margin, Plot&& plot,
              bool includeEnd = false, bool halfUp = false) {
    const std::int64_t dx = std::int64_t{to.x} - from.x;
    const std::int64_t dy = std::int64_t{to.y} - from.y;
    const std::int64_t adx = dx < 0 ? -dx : dx;
    const std::int64_t ady = dy < 0 ? -dy : dy;
    const bool xMajor = adx >= ady;
    const std::int64_t steps = xMajor ? adx : ady;
    if (steps == 0) {
        if (includeEnd) {
            plot(from.x, from.y, std::int64_t{0});
        }
        return;
    }
    const std::int64_t majorStart = xMajor ? from.x : from.y;
    const int majorDir = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t minorDelta = xMajor ? dy : dx;
    const std::int64_t minorStart = xMajor ? from.y : from.x;
    const std::int64_t limit = std::int64_t{xMajor ? width : height} + margin;
    const std::int64_t minorLimit = std::int64_t{xMajor ? height : width} + margin;

    // Only the steps whose major coordinate lies in [-margin, limit) can reach the buffer.
    std::int64_t first = 0;
    std::int64_t last = includeEnd ? steps : steps - 1;
    if (majorDir > 0) {
        first = std::max<std::int64_t>(first, -margin - majorStart);
        last = std::min<std::int64_t>(last, limit - 1 - majorStart);
    } else {
        first = std::max<std::int64_t>(first, majorStart - (limit - 1));
        last = std::min<std::int64_t>(last, majorStart + margin);
    }
    for (std::int64_t i = first; i <= last; ++i) {
        const std::int64_t major = majorStart + majorDir * i;
        const std::int64_t minor = minorStart + roundWide(__int128{minorDelta} * i, steps, halfUp);
        if (minor < -margin || minor >= minorLimit) {
            continue;
        }
        if (xMajor) {
            plot(static_cast<int>(major), static_cast<int>(minor), i);
        } else {
            plot(static_cast<int>(minor), static_cast<int>(major), i);
        }
    }
}

// Fills x1..x2-1 of row y with the brush: solid, hatched (pattern tied to the bitmap
// origin, the pixels between the hatch lines untouched) or not at all.
void fillSpan(PixelBuffer& target, int y, int x1, int x2, const Brush& brush);

// Wide pens (width 2 and 3) paint solid shapes; these are their building blocks.
void wideLine(PixelBuffer& target, Point from, Point to, int width, Colour colour);
void wideDot(PixelBuffer& target, Point at, int width, Colour colour);

// The pixels of an ellipse outline in drawing order (counterclockwise on screen, starting
// at the rightmost point), for the box x1..x2-1, y1..y2-1 (normalised, at least 3 x 3).
std::vector<Point> ellipseOutline(int x1, int y1, int x2, int y2);

// One row of a filled area: x1..x2-1 of row y.
struct Span {
    int y;
    int x1;
    int x2;
};

// Even-odd interior of a closed polygon as spans, clipped to rows 0..height-1.
std::vector<Span> polygonSpans(const std::vector<Point>& points, int height);

} // namespace kord::draw::detail
