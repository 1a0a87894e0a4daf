#include "RasterDetail.h"
#include "Rasteriser.h"

#include <algorithm>
#include <cstdint>

namespace kord::draw::detail {

// Scanline fill with the alternate rule: row y is sampled along its pixel centres, an edge
// counts on the rows from its upper end up to (not including) its lower end, and a pixel
// belongs to a span when its centre lies at or right of the left crossing and left of the
// right one. Crossings are kept as exact fractions.
std::vector<Span> polygonSpans(const std::vector<Point>& points, int height) {
    std::vector<Span> spans;
    if (points.size() < 3 || height <= 0) {
        return spans;
    }
    int top = points[0].y;
    int bottom = points[0].y;
    for (const Point& p : points) {
        top = std::min(top, p.y);
        bottom = std::max(bottom, p.y);
    }
    top = std::max(top, 0);
    bottom = std::min(bottom, height);

    std::vector<std::int64_t> crossings;
    for (int y = top; y < bottom; ++y) {
        crossings.clear();
        for (std::size_t i = 0; i < points.size(); ++i) {
            Point a = points[i];
            Point b = points[(i + 1) % points.size()];
            if (a.y == b.y) {
                continue;
            }
            if (a.y > b.y) {
                std::swap(a, b);
            }
            if (y < a.y || y >= b.y) {
                continue;
            }
            // First pixel whose centre is at or right of the crossing x = a.x + t (b.x - a.x).
            const std::int64_t num = (std::int64_t{b.x} - a.x) * (std::int64_t{y} - a.y);
            const std::int64_t den = std::int64_t{b.y} - a.y;
            // Far-off crossings only need to stay beyond the bitmap edge.
            crossings.push_back(
                std::clamp<std::int64_t>(a.x + (-floorDiv(-num, den)), -1, std::int64_t{1} << 30));
        }
        std::sort(crossings.begin(), crossings.end());
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            if (crossings[i] < crossings[i + 1]) {
                spans.push_back(
                    {y, static_cast<int>(crossings[i]), static_cast<int>(crossings[i + 1])});
            }
        }
    }
    return spans;
}

} // namespace kord::draw::detail

namespace kord::draw {

void Rasteriser::polygon(std::span<const Point> points, const Pen& pen, const Brush& brush) {
    if (points.empty()) {
        return;
    }
    const std::vector<Point> corners(points.begin(), points.end());
    for (const detail::Span& s : detail::polygonSpans(corners, target_.height())) {
        detail::fillSpan(target_, s.y, s.x1, s.x2, brush);
    }
    // The outline is the closed chain of LineTo segments; each corner is drawn once, by
    // the segment that starts there.
    for (std::size_t i = 0; i < corners.size(); ++i) {
        line(corners[i], corners[(i + 1) % corners.size()], pen, brush);
    }
}

} // namespace kord::draw
