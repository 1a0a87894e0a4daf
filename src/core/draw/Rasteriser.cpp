// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rasteriser.h"

#include "Box.h"
#include "BrushFill.h"
#include "EllipseTrace.h"
#include "PathStroke.h"
#include "PolygonSpans.h"

#include <algorithm>
#include <climits>
#include <vector>

namespace kord::draw {

using detail::PathEnd;
using detail::strokePath;

namespace {

bool tooLargeToTrace(const Box& b) {
    return b.width() > detail::EllipseTrace::kMaxSide ||
           b.height() > detail::EllipseTrace::kMaxSide;
}

} // namespace

void Rasteriser::line(Point from, Point to, const Pen& pen, const Brush& brush) {
    const Point path[] = {from, to};
    strokePath(target_, path, PathEnd::Open, pen, brush);
}

void Rasteriser::rectangle(int x1, int y1, int x2, int y2, const Pen& pen, const Brush& brush) {
    const Box b = Box::normalised(x1, y1, x2, y2);
    if (b.width() == 0 || b.height() == 0) {
        return;
    }
    const int fillTop = std::max(b.top + 1, 0);
    const int fillBottom = std::min(b.bottom - 1, target_.height());
    for (int y = fillTop; y < fillBottom; ++y) {
        detail::fillSpan(target_, y, b.left + 1, b.right - 1, brush);
    }
    // The outline runs from the top right corner leftwards, down the left side, along the
    // bottom and up the right side: a styled pen's pattern starts on the top right pixel and
    // runs on around the corners. A 1 x 1 rectangle has an outline of no length.
    const Point corners[] = {
        {b.right - 1, b.top}, {b.left, b.top}, {b.left, b.bottom - 1}, {b.right - 1, b.bottom - 1}};
    strokePath(target_, corners, PathEnd::Closed, pen, brush);
}

void Rasteriser::fillRect(int x1, int y1, int x2, int y2, const Brush& brush) {
    const Box b = Box::normalised(x1, y1, x2, y2);
    const int top = std::max(b.top, 0);
    const int bottom = std::min(b.bottom, target_.height());
    for (int y = top; y < bottom; ++y) {
        detail::fillSpan(target_, y, b.left, b.right, brush);
    }
}

void Rasteriser::ellipse(int x1, int y1, int x2, int y2, const Pen& pen, const Brush& brush) {
    const Box b = Box::normalised(x1, y1, x2, y2);
    if (b.width() <= 2 || b.height() <= 2) {
        // Too small to bend: GDI draws these as rectangles.
        rectangle(b.left, b.top, b.right, b.bottom, pen, brush);
        return;
    }
    if (tooLargeToTrace(b)) {
        return;
    }
    const std::vector<Point> outline = detail::EllipseTrace(b).outline();
    // Interior: every row from its leftmost to its rightmost outline pixel, both included;
    // the outline is drawn over it, and a hatch shows in a styled pen's gaps.
    const auto rows = static_cast<std::size_t>(b.height());
    std::vector<int> leftmost(rows, INT_MAX);
    std::vector<int> rightmost(rows, INT_MIN);
    for (const Point& p : outline) {
        const auto row = static_cast<std::size_t>(std::int64_t{p.y} - b.top);
        leftmost[row] = std::min(leftmost[row], p.x);
        rightmost[row] = std::max(rightmost[row], p.x);
    }
    for (std::size_t row = 0; row < rows; ++row) {
        if (leftmost[row] <= rightmost[row]) {
            const int y = static_cast<int>(b.top + static_cast<std::int64_t>(row));
            detail::fillSpan(target_, y, leftmost[row], rightmost[row] + 1, brush);
        }
    }
    strokePath(target_, outline, PathEnd::Closed, pen, brush);
}

void Rasteriser::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, const Pen& pen,
                     const Brush& brush) {
    const Box b = Box::normalised(x1, y1, x2, y2);
    if (b.width() == 0 || b.height() == 0 || tooLargeToTrace(b)) {
        return;
    }
    const detail::EllipseTrace trace(b);
    // From the start ray's position up to the end ray's, counterclockwise; the end position
    // itself is not part of the arc, and a stroke leaves out the last point of an open path,
    // so an arc stops two outline pixels short of its end ray.
    const std::int64_t start = trace.positionOf({x3, y3});
    std::int64_t end = trace.positionOf({x4, y4});
    if (end <= start) {
        end += 4 * trace.quarterLength();
    }
    std::vector<Point> points;
    points.reserve(static_cast<std::size_t>(end - start));
    trace.appendPixels(start, end, points);
    if (points.size() < 2) {
        return;
    }
    strokePath(target_, points, PathEnd::Open, pen, brush);
}

void Rasteriser::polygon(std::span<const Point> points, const Pen& pen, const Brush& brush) {
    std::vector<detail::Vertex> corners;
    corners.reserve(points.size());
    for (const Point& p : points) {
        corners.push_back({p.x, p.y});
    }
    std::vector<detail::Span> spans;
    detail::polygonSpans(corners, target_.height(), spans);
    for (const detail::Span& s : spans) {
        detail::fillSpan(target_, s.y, s.x1, s.x2, brush);
    }
    // One outline around the whole polygon: a styled pen's pattern runs on from side to side.
    strokePath(target_, points, PathEnd::Closed, pen, brush);
}

void Rasteriser::setPixel(int x, int y, Colour colour) {
    target_.set(x, y, colour);
}

} // namespace kord::draw
