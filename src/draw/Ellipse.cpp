#include "RasterDetail.h"
#include "Rasteriser.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kord::draw {

namespace {

// Strokes an outline path with the pen: width 1 with its dash pattern counted along the
// path, wider pens as their solid nib at every pixel.
void strokePath(PixelBuffer& target, const std::vector<Point>& path, std::size_t first,
                std::size_t count, const Pen& pen, const Brush& brush) {
    if (path.empty()) {
        return;
    }
    if (pen.width > 1) {
        for (std::size_t i = 0; i < count; ++i) {
            detail::wideDot(target, path[(first + i) % path.size()], pen.width, pen.colour);
        }
        return;
    }
    detail::PenPainter painter(target, pen, brush);
    for (std::size_t i = 0; i < count; ++i) {
        const Point p = path[(first + i) % path.size()];
        painter.plot(p.x, p.y, static_cast<std::int64_t>(i));
    }
}

// Boxes beyond this size are not drawn: their outline would have millions of pixels, and the
// outline arithmetic stays within 64 bits only up to here.
constexpr int kMaxEllipseSide = 1 << 15;

bool drawableBox(int left, int top, int right, int bottom) {
    return std::int64_t{right} - left <= kMaxEllipseSide &&
           std::int64_t{bottom} - top <= kMaxEllipseSide;
}

// Vectors on the doubled grid, y upwards (as on paper), so that "counterclockwise on the
// screen" is the mathematical sense of rotation.
struct Vec {
    std::int64_t x, y;
};

Vec fromCentre(Point centre2, Point p) {
    return {2 * std::int64_t{p.x} - centre2.x, std::int64_t{centre2.y} - 2 * std::int64_t{p.y}};
}

// The box is given by pixel corners, and so are the ray points: a ray point (x, y) is the
// top left corner of pixel (x, y), half a pixel off that pixel's centre. On the doubled
// grid the centre of the box is (left + right, top + bottom) in corner terms.
Vec rayFromCentre(Point boxCorners2, Point p) {
    return {2 * std::int64_t{p.x} - boxCorners2.x,
            std::int64_t{boxCorners2.y} - 2 * std::int64_t{p.y}};
}

// The outline pixel where the ray from the box centre through `towards` meets the ellipse:
// the crossing point, measured from the box centre, is rounded to the outline's pixel grid,
// a crossing exactly on a pixel border going to the pixel on its right and above it (as on
// paper). If that lands beside the outline, the nearest outline pixel stands in. This
// reproduces GDI's arc ends on rays along the axes; elsewhere GDI now and then takes the
// next pixel along (see the reference test).
std::size_t crossingPixel(const std::vector<Point>& path, Point centre2, Vec semiAxes,
                          Point towards) {
    Vec ray = rayFromCentre({centre2.x + 1, centre2.y + 1}, towards);
    if (ray.x == 0 && ray.y == 0) {
        ray = {1, 0};
    }
    const double rx = double(ray.x);
    const double ry = double(ray.y);
    const double a = double(semiAxes.x);
    const double b = double(semiAxes.y);
    const double t = 1.0 / std::sqrt(rx * rx / (a * a) + ry * ry / (b * b));
    auto gridCell = [](double v, std::int64_t parity) {
        return 2 * static_cast<std::int64_t>(std::floor((v - double(parity) + 1.0) / 2.0)) + parity;
    };
    const Vec cell{gridCell(t * rx, semiAxes.x % 2), gridCell(t * ry, semiAxes.y % 2)};
    std::size_t best = 0;
    std::int64_t bestDistance = INT64_MAX;
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Vec v = fromCentre(centre2, path[i]);
        const std::int64_t d = (v.x - cell.x) * (v.x - cell.x) + (v.y - cell.y) * (v.y - cell.y);
        if (d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace

void Rasteriser::ellipse(int x1, int y1, int x2, int y2, const Pen& pen, const Brush& brush) {
    const int left = std::min(x1, x2);
    const int right = std::max(x1, x2);
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2);
    if (std::int64_t{right} - left <= 2 || std::int64_t{bottom} - top <= 2) {
        // Too small to bend: GDI draws these as rectangles.
        rectangle(left, top, right, bottom, pen, brush);
        return;
    }
    if (!drawableBox(left, top, right, bottom)) {
        return;
    }
    const std::vector<Point> path = detail::ellipseOutline(left, top, right, bottom);

    // Interior: per row, everything between the outline pixels of the left and right half.
    const int rows = bottom - top;
    std::vector<int> innerLeft(rows, INT_MIN);
    std::vector<int> innerRight(rows, INT_MAX);
    const int twiceCentre = left + right - 1;
    for (const Point& p : path) {
        const int row = p.y - top;
        if (2 * p.x <= twiceCentre) {
            innerLeft[row] = std::max(innerLeft[row], p.x + 1);
        }
        if (2 * p.x >= twiceCentre) {
            innerRight[row] = std::min(innerRight[row], p.x);
        }
    }
    for (int row = 0; row < rows; ++row) {
        if (innerLeft[row] != INT_MIN && innerRight[row] != INT_MAX &&
            innerLeft[row] < innerRight[row]) {
            detail::fillSpan(target_, top + row, innerLeft[row], innerRight[row], brush);
        }
    }
    strokePath(target_, path, 0, path.size(), pen, brush);
}

void Rasteriser::arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, const Pen& pen,
                     const Brush& brush) {
    const int left = std::min(x1, x2);
    const int right = std::max(x1, x2);
    const int top = std::min(y1, y2);
    const int bottom = std::max(y1, y2);
    if (!drawableBox(left, top, right, bottom)) {
        return;
    }
    const std::vector<Point> path = detail::ellipseOutline(left, top, right, bottom);
    if (path.empty()) {
        return;
    }
    const Point centre2{left + right - 1, top + bottom - 1};
    const Vec semiAxes{right - left - 1, bottom - top - 1};
    const std::size_t first = crossingPixel(path, centre2, semiAxes, {x3, y3});
    const std::size_t crossing = crossingPixel(path, centre2, semiAxes, {x4, y4});
    // GDI stops two outline pixels short of where the end ray meets the ellipse, so a full
    // turn (start ray = end ray) leaves one pixel out.
    const std::size_t n = path.size();
    const std::size_t count = (crossing + 2 * n - 1 - first) % n;
    strokePath(target_, path, first, count, pen, brush);
}

} // namespace kord::draw
