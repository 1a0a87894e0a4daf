#include "RasterDetail.h"

namespace kord::draw::detail {

namespace {

// The nib of a wide pen: width 2 covers the pixel and its neighbours up and to the left,
// width 3 is the 3 x 3 disc (a plus), centred.
void stamp(PixelBuffer& target, int x, int y, int width, Colour colour) {
    if (width == 2) {
        target.fill(x - 1, y - 1, x + 1, y + 1, colour);
        return;
    }
    target.fill(x - 1, y, x + 2, y + 1, colour);
    target.set(x, y - 1, colour);
    target.set(x, y + 1, colour);
}

} // namespace

void wideDot(PixelBuffer& target, Point at, int width, Colour colour) {
    stamp(target, at.x, at.y, width >= 3 ? 3 : 2, colour);
}

// A wide line is its nib stamped along the line, both ends included, so that the ends come
// out round and a zero-length line leaves a dot. Ties go to the larger minor coordinate,
// which is the nearer choice for GDI's wide lines. This reproduces horizontal and vertical
// wide lines (and so every wide Rectangle) exactly; GDI widens slanted lines into polygons
// of its own, which come out up to one pixel fatter on some rows.
void wideLine(PixelBuffer& target, Point from, Point to, int width, Colour colour) {
    width = width >= 3 ? 3 : 2;
    walkLine(
        from, to, target.width(), target.height(), 2,
        [&](int x, int y, std::int64_t) { stamp(target, x, y, width, colour); }, true, true);
}

} // namespace kord::draw::detail
