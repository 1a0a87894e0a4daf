#include "Rasteriser.h"

#include "RasterDetail.h"

#include <algorithm>
#include <vector>

namespace kord::draw {

using detail::PenPainter;

namespace {

// Wide pens reach this far beyond the line they draw; walks keep that much margin.
constexpr int kPenMargin = 2;

struct Box {
    int left, top, right, bottom; // right and bottom exclusive
};

Box normalised(int x1, int y1, int x2, int y2) {
    return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The outline of a Rectangle as one path, the way the classic canvas strokes it: from the
// top right corner leftwards, down the left side, along the bottom and up the right side,
// with dash patterns running on around the corners. Only the visible part of each side is
// walked, so huge rectangles cost no more than the bitmap.
template <class Plot> void walkRectangle(const Box& b, int width, int height, Plot&& plot) {
    using I64 = std::int64_t;
    const I64 l = b.left;
    const I64 t = b.top;
    const I64 r = I64{b.right} - 1;
    const I64 bottom = I64{b.bottom} - 1;
    const I64 w = r - l + 1;
    const I64 h = bottom - t + 1;
    // One side: `count` pixels, the k-th at coordinate from + dir * k along the side.
    auto side = [&](bool horizontal, I64 fixed, I64 from, int dir, I64 count, I64 firstStep) {
        if (count <= 0 || fixed < 0 || fixed >= (horizontal ? height : width)) {
            return;
        }
        const I64 extent = horizontal ? width : height;
        I64 kFirst = 0;
        I64 kLast = count - 1;
        if (dir > 0) {
            kFirst = std::max<I64>(kFirst, -from);
            kLast = std::min<I64>(kLast, extent - 1 - from);
        } else {
            kFirst = std::max<I64>(kFirst, from - (extent - 1));
            kLast = std::min<I64>(kLast, from);
        }
        for (I64 k = kFirst; k <= kLast; ++k) {
            const int along = static_cast<int>(from + dir * k);
            if (horizontal) {
                plot(along, static_cast<int>(fixed), firstStep + k);
            } else {
                plot(static_cast<int>(fixed), along, firstStep + k);
            }
        }
    };
    side(true, t, r, -1, w, 0);
    side(false, l, t + 1, 1, h - 1, w);
    side(true, bottom, l + 1, 1, w - 1, w + h - 1);
    side(false, r, bottom - 1, -1, h - 2, 2 * w + h - 2);
}

} // namespace

void Rasteriser::line(Point from, Point to, const Pen& pen, const Brush& brush) {
    if (pen.width > 1) {
        detail::wideLine(target_, from, to, pen.width, pen.colour);
        return;
    }
    PenPainter painter(target_, pen, brush);
    detail::walkLine(from, to, target_.width(), target_.height(), 0,
                     [&](int x, int y, std::int64_t step) { painter.plot(x, y, step); });
}

void Rasteriser::rectangle(int x1, int y1, int x2, int y2, const Pen& pen, const Brush& brush) {
    const Box b = normalised(x1, y1, x2, y2);
    const std::int64_t w = std::int64_t{b.right} - b.left;
    const std::int64_t h = std::int64_t{b.bottom} - b.top;
    if (w == 0 || h == 0) {
        return;
    }
    if (pen.width <= 1 && w == 1 && h == 1) {
        // The outline path of a 1 x 1 Rectangle has no length, so nothing is drawn.
        return;
    }
    const int fillTop = std::max(b.top + 1, 0);
    const int fillBottom =
        static_cast<int>(std::min<std::int64_t>(std::int64_t{b.bottom} - 1, target_.height()));
    for (int y = fillTop; y < fillBottom; ++y) {
        detail::fillSpan(target_, y, b.left + 1, b.right - 1, brush);
    }
    if (pen.width > 1) {
        const Point corners[4] = {{b.right - 1, b.top},
                                  {b.left, b.top},
                                  {b.left, b.bottom - 1},
                                  {b.right - 1, b.bottom - 1}};
        for (int i = 0; i < 4; ++i) {
            detail::wideLine(target_, corners[i], corners[(i + 1) % 4], pen.width, pen.colour);
        }
        return;
    }
    PenPainter painter(target_, pen, brush);
    walkRectangle(b, target_.width(), target_.height(),
                  [&](int x, int y, std::int64_t step) { painter.plot(x, y, step); });
}

void Rasteriser::fillRect(int x1, int y1, int x2, int y2, const Brush& brush) {
    const Box b = normalised(x1, y1, x2, y2);
    const int top = std::max(b.top, 0);
    const int bottom = std::min(b.bottom, target_.height());
    for (int y = top; y < bottom; ++y) {
        detail::fillSpan(target_, y, b.left, b.right, brush);
    }
}

void Rasteriser::setPixel(int x, int y, Colour colour) {
    target_.set(x, y, colour);
}

} // namespace kord::draw
