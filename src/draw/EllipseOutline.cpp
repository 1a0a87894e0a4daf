#include "RasterDetail.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kord::draw::detail {

namespace {

using I64 = std::int64_t;

// The outline is computed on the doubled grid around the centre, so that boxes of even and
// odd size are handled alike: the semi-axes are A = width - 1 and B = height - 1, and pixel
// centres have X = A (mod 2), Y = B (mod 2). Y grows upwards here.
struct Doubled {
    I64 a, b;
    I64 aa, bb; // A^2, B^2

    // F < 0 inside, > 0 outside, scaled by A^2 B^2.
    I64 f(I64 x, I64 y) const { return bb * x * x + aa * y * y - aa * bb; }

    static I64 absolute(I64 v) { return v < 0 ? -v : v; }

    // The grid row closest to the curve in column x, "closest" meaning the smaller value of
    // |F|. Near the ends of the axes this picks the inner pixel where plain rounding of
    // the true curve would pick the outer one, which is what GDI draws.
    I64 rowFor(I64 x) const {
        I64 y = static_cast<I64>(
            std::llround(b * std::sqrt(std::max(0.0, 1.0 - double(x * x) / double(aa)))));
        if ((y - b) % 2 != 0) {
            ++y;
        }
        y = std::clamp<I64>(y, b % 2, b);
        while (y + 2 <= b && absolute(f(x, y + 2)) < absolute(f(x, y))) {
            y += 2;
        }
        while (y - 2 >= b % 2 && absolute(f(x, y - 2)) <= absolute(f(x, y))) {
            y -= 2;
        }
        return y;
    }

    // The same for the grid column closest to the curve in row y.
    I64 columnFor(I64 y) const {
        I64 x = static_cast<I64>(
            std::llround(a * std::sqrt(std::max(0.0, 1.0 - double(y * y) / double(bb)))));
        if ((x - a) % 2 != 0) {
            ++x;
        }
        x = std::clamp<I64>(x, a % 2, a);
        while (x + 2 <= a && absolute(f(x + 2, y)) < absolute(f(x, y))) {
            x += 2;
        }
        while (x - 2 >= a % 2 && absolute(f(x - 2, y)) <= absolute(f(x, y))) {
            x -= 2;
        }
        return x;
    }
};

} // namespace

std::vector<Point> ellipseOutline(int x1, int y1, int x2, int y2) {
    const I64 a = I64{x2} - x1 - 1;
    const I64 b = I64{y2} - y1 - 1;
    if (a < 1 || b < 1) {
        return {};
    }
    const Doubled e{a, b, a * a, b * b};

    // One quarter, from the right end of the horizontal axis to the top of the vertical one.
    // Near the top the curve is flat and is followed column by column, near the side it is
    // steep and is followed row by row. The change is where the true curve's slope passes 1,
    // at x^2 = A^4 / (A^2 + B^2), y^2 = B^4 / (A^2 + B^2); very flat ellipses thus keep
    // their long runs on the middle row.
    std::vector<std::pair<I64, I64>> quarter;
    for (I64 x = a % 2; x <= a && x * x * (e.aa + e.bb) <= e.aa * e.aa; x += 2) {
        quarter.emplace_back(x, e.rowFor(x));
    }
    // The steep part takes every row below the last one of the flat part; on that row it
    // may continue the flat run outwards.
    const I64 lastX = quarter.empty() ? a % 2 - 2 : quarter.back().first;
    const I64 lastY = quarter.empty() ? b + 2 : quarter.back().second;
    for (I64 y = b % 2; y <= b && y <= lastY; y += 2) {
        const I64 x = e.columnFor(y);
        if (y < lastY) {
            quarter.emplace_back(x, y);
            continue;
        }
        for (I64 run = lastX + 2; run <= x; run += 2) {
            quarter.emplace_back(run, y);
        }
    }
    std::sort(quarter.begin(), quarter.end(), [](const auto& p, const auto& q) {
        return p.second != q.second ? p.second < q.second : p.first > q.first;
    });
    quarter.erase(std::unique(quarter.begin(), quarter.end()), quarter.end());

    // The whole loop, counterclockwise on screen: right, top, left, bottom.
    std::vector<std::pair<I64, I64>> loop;
    loop.reserve(quarter.size() * 4);
    for (const auto& p : quarter) {
        loop.push_back(p);
    }
    for (auto it = quarter.rbegin(); it != quarter.rend(); ++it) {
        if (it->first != 0) {
            loop.emplace_back(-it->first, it->second);
        }
    }
    for (const auto& p : quarter) {
        if (p.second != 0) {
            loop.emplace_back(-p.first, -p.second);
        }
    }
    for (auto it = quarter.rbegin(); it != quarter.rend(); ++it) {
        if (it->first != 0 && it->second != 0) {
            loop.emplace_back(it->first, -it->second);
        }
    }
    // Doubled grid back to pixels; screen y grows downwards.
    const I64 cx = 2 * I64{x1} + a;
    const I64 cy = 2 * I64{y1} + b;
    std::vector<Point> out;
    out.reserve(loop.size());
    for (const auto& [x, y] : loop) {
        out.push_back({static_cast<int>((cx + x) / 2), static_cast<int>((cy - y) / 2)});
    }
    return out;
}

} // namespace kord::draw::detail
