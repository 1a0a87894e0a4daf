// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Faults of the rasteriser that the GDI reference data cannot show: coordinates far outside
// the bitmap (overflow, endless walks, wrong clipping) and the dirty-rectangle bookkeeping.
// Each row draws something and compares it with the same picture built from plain pixel
// writes.

#include "core/DrawTest.h"
#include "draw/Rasteriser.h"

#include <climits>
#include <cstdio>
#include <functional>
#include <string>

using kord::draw::Brush;
using kord::draw::BrushStyle;
using kord::draw::DirtyRect;
using kord::draw::Pen;
using kord::draw::PenStyle;
using kord::draw::PixelBuffer;
using kord::draw::Point;
using kord::draw::Rasteriser;

using kordtest::Rect;

namespace {

using kordtest::PrintTo;

using Painting = std::function<void(PixelBuffer&)>;

// Both sides of a comparison are drawn on a square of this size. The expected pictures count on
// it: a diagonal needs 64 writes, and a dirty box that reaches the right edge ends at x = 64.
constexpr int kSize = 64;
// The expected pictures write clBlack at one pixel's thickness for this pen, so the rows depend on
// the default Pen being black, solid and 1 wide.
const Pen kBlackPen{};
// Solid red makes filled areas and the gaps of a dashed line stand out from both the black outline
// and the untouched white.
const Brush kRedBrush{kord::clRed, BrushStyle::Solid};
const Brush kClearBrush{kord::clWhite, BrushStyle::Clear};

// Walks the size of `a`, so `b` must be at least as large. The count goes up when two pixels
// differ, and `first` is written at the first difference in row order; with equal buffers it keeps
// its old content.
int differingPixels(const PixelBuffer& a, const PixelBuffer& b, std::string* first) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.at(x, y) != b.at(x, y) && count++ == 0) {
                char text[64];
                std::snprintf(text, sizeof text, "(%d,%d) got %06x want %06x", x, y,
                              static_cast<unsigned>(a.at(x, y)), static_cast<unsigned>(b.at(x, y)));
                *first = text;
            }
        }
    }
    return count;
}

// A shape and the picture it must leave. Both paintings start from a fresh buffer, so `expected`
// has to produce the whole picture and not just the interesting part.
struct EquivalentRow {
    const char* name;
    Painting drawn;
    Painting expected;
};

const EquivalentRow kEquivalents[] = {
    {"line spanning the whole int range is clipped, not walked",
     [](PixelBuffer& b) {
         // The line is 4,000,000,000 steps long and 64 of them fall on the bitmap, so walking it
         // pixel by pixel would take far too long. The expected fill leaves out its right and
         // bottom edges: rows 5 to 6 mean row 5 alone.
         Rasteriser(b).line({-2000000000, 5}, {2000000000, 5}, kBlackPen, kRedBrush);
     },
     [](PixelBuffer& b) { b.fill(0, 5, kSize, 6, kord::clBlack); }},

    // dy * step overflows 64 bits here when the walk multiplies in 64-bit arithmetic.
    {"diagonal from INT_MIN to INT_MAX does not overflow",
     [](PixelBuffer& b) {
         // Both sides measure 2^32 - 1, and pixel (k, k) is step 2^31 + k. From k = 1 on, the
         // product of side and step is larger than 2^63 - 1.
         Rasteriser(b).line({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, kBlackPen, kRedBrush);
     },
     [](PixelBuffer& b) {
         for (int k = 0; k < kSize; ++k) {
             b.set(k, k, kord::clBlack);
         }
     }},

    {"dash pattern keeps its phase when the start is clipped away",
     [](PixelBuffer& b) {
         // Pixel 0 is step 30, which is 6 steps into the second dash, so the first gap covers
         // pixels 12 to 17. A pattern restarted at the bitmap's edge would put it at 18 to 23. The
         // gaps come out red because the brush is solid.
         Rasteriser(b).line({-30, 3}, {kSize, 3}, {kord::clBlack, PenStyle::Dash, 1}, kRedBrush);
     },
     [](PixelBuffer& b) {
         // Step k of the line is pixel k - 30; dashes are 18 on, 6 off.
         for (int x = 0; x < kSize; ++x) {
             b.set(x, 3, (x + 30) % 24 < 18 ? kord::clBlack : kord::clRed);
         }
     }},

    {"rectangle as wide as the int range is clipped, not walked",
     [](PixelBuffer& b) {
         // The bottom edge is exclusive, so the border lies on rows 10 and 19 with the fill on
         // rows 11 to 18 between them. The left and right borders are far outside and must not
         // appear at the bitmap's edges.
         Rasteriser(b).rectangle(-1000000000, 10, 1000000000, 20, kBlackPen, kRedBrush);
     },
     [](PixelBuffer& b) {
         b.fill(0, 10, kSize, 11, kord::clBlack);
         b.fill(0, 11, kSize, 19, kord::clRed);
         b.fill(0, 19, kSize, 20, kord::clBlack);
     }},

    {"wide pen line off to the far left keeps its right end",
     [](PixelBuffer& b) {
         // A pen 2 wide at y = 8 covers rows 7 and 8, and it reaches column 20 itself. This
         // differs from the 1-wide line, which leaves its end pixel out.
         Rasteriser(b).line({INT_MIN, 8}, {20, 8}, {kord::clBlack, PenStyle::Solid, 2}, kRedBrush);
     },
     [](PixelBuffer& b) { b.fill(0, 7, 21, 9, kord::clBlack); }},

    {"polygon with corners far outside fills the whole bitmap",
     [](PixelBuffer& b) {
         const Point corners[] = {{-2000000000, -2000000000},
                                  {2000000000, -2000000000},
                                  {2000000000, 2000000000},
                                  {-2000000000, 2000000000}};
         // No side crosses the bitmap, so nothing black may show. The fill must come from the
         // inside test alone, with the spans cut to the bitmap.
         Rasteriser(b).polygon(corners, kBlackPen, kRedBrush);
     },
     [](PixelBuffer& b) { b.fill(0, 0, kSize, kSize, kord::clRed); }},

    // The crossings of the slanted side with rows 9 and below multiply to more than 2^63.
    {"polygon spanning the int range: side crossings do not overflow",
     [](PixelBuffer& b) {
         // Where the slanted side passes x = 0 it is about a thousand million rows above the
         // bitmap, so rows 0 to 19 lie inside the polygon. The bottom side is drawn on row 20
         // itself, because a polygon's outline runs through its corners and is not pulled in like
         // a rectangle's bottom edge.
         const Point corners[] = {{INT_MIN, INT_MIN}, {INT_MAX, 10}, {INT_MAX, 20}, {INT_MIN, 20}};
         Rasteriser(b).polygon(corners, kBlackPen, kRedBrush);
     },
     [](PixelBuffer& b) {
         b.fill(0, 0, kSize, 20, kord::clRed);
         b.fill(0, 20, kSize, 21, kord::clBlack); // the bottom side; the others are far off
     }},

    // The pen's shape reaches a pixel beyond the int range, and its sides are 2^32 long.
    {"wide diagonal across the int range draws like a short one",
     [](PixelBuffer& b) {
         Rasteriser(b).line({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX},
                            {kord::clBlack, PenStyle::Solid, 3}, kRedBrush);
     },
     [](PixelBuffer& b) {
         // The short line lies on the same diagonal, and both its ends are well outside the
         // bitmap. The shape of the pen at the ends therefore cannot show, and the visible band
         // must be identical.
         Rasteriser(b).line({-100, -100}, {200, 200}, {kord::clBlack, PenStyle::Solid, 3},
                            kRedBrush);
     }},

    {"hatch starting left of the bitmap stays on the bitmap grid",
     [](PixelBuffer& b) {
         Rasteriser(b).fillRect(-13, -5, kSize, kSize, {kord::clBlue, BrushStyle::FDiagonal});
     },
     [](PixelBuffer& b) {
         for (int y = 0; y < kSize; ++y) {
             // The hatch sets the pixels whose x and y leave the same remainder when divided by 8:
             // columns 0, 8, 16 in row 0 and 3, 11, 19 in row 3. The pixels between are left as
             // they were.
             for (int x = y % 8; x < kSize; x += 8) {
                 b.set(x, y, kord::clBlue);
             }
         }
     }},

    {"ellipse partly outside is clipped, not moved",
     [](PixelBuffer& b) { Rasteriser(b).ellipse(-20, -10, 40, 30, kBlackPen, kRedBrush); },
     [](PixelBuffer& b) {
         // The same 60 by 40 ellipse is drawn where it fits completely, then copied 20 to the left
         // and 10 up. Copied pixels that land beyond column or row 63 are ignored by set(), so the
         // loops need no upper clipping.
         PixelBuffer whole(100, 100);
         Rasteriser(whole).ellipse(0, 0, 60, 40, kBlackPen, kRedBrush);
         for (int y = 10; y < 100; ++y) {
             for (int x = 20; x < 100; ++x) {
                 b.set(x - 20, y - 10, whole.at(x, y));
             }
         }
     }},

    {"arc rays through far-off points point the same way",
     [](PixelBuffer& b) {
         // The box is centred on (32, 32), so the rays point straight right and straight up. Only
         // their direction counts, and a distance of 100 gives the same arc. INT_MIN - 32 does not
         // fit an int, so the difference needs a wider type.
         Rasteriser(b).arc(7, 7, 57, 57, INT_MAX, 32, 32, INT_MIN, kBlackPen, kClearBrush);
     },
     [](PixelBuffer& b) {
         Rasteriser(b).arc(7, 7, 57, 57, 100, 32, 32, -100, kBlackPen, kClearBrush);
     }},
};

class DrawsLikeItsPlainEquivalent : public ::testing::TestWithParam<EquivalentRow> {};

// The row's shape goes to one fresh buffer and the plain version to another, so neither can cover
// up pixels of the other.
TEST_P(DrawsLikeItsPlainEquivalent, Row) {
    const EquivalentRow& row = GetParam();
    PixelBuffer got(kSize, kSize);
    PixelBuffer want(kSize, kSize);
    row.drawn(got);
    row.expected(want);
    std::string first;
    const int differing = differingPixels(got, want, &first);
    EXPECT_EQ(differing, 0) << "differing pixel(s), first " << first;
    // Guard against both sides drawing nothing.
    EXPECT_GT(differingPixels(want, PixelBuffer(kSize, kSize), &first), 0);
}
KORD_ROWS(DrawsLikeItsPlainEquivalent, kEquivalents);

// A painting that must leave no trace, so the row needs no expected picture.
struct FarOffRow {
    const char* name;
    Painting paint;
};

// Shapes near the int limits, far off the bitmap: their centres, mirror images and ray
// directions must be computed without overflow (the sanitizer build checks that), and
// nothing may wrap round onto the bitmap.
const FarOffRow kFarOff[] = {
    {"ellipse at the right end of the int range",
     [](PixelBuffer& b) {
         // The left and right edges add up to 4294966600, about twice INT_MAX, so a centre found
         // from their sum needs more than 32 bits.
         Rasteriser(b).ellipse(2147483000, 0, 2147483600, 100, kBlackPen, kRedBrush);
     }},
    {"ellipse at the left end of the int range",
     [](PixelBuffer& b) {
         Rasteriser(b).ellipse(INT_MIN, 0, INT_MIN + 600, 100, kBlackPen, kRedBrush);
     }},
    {"arc at the right end of the int range, rays from the origin",
     [](PixelBuffer& b) {
         Rasteriser(b).arc(2147483000, 0, 2147483600, 100, 0, 0, 1, 1, kBlackPen, kRedBrush);
     }},
    {"wide arc at the bottom of the int range, rays from the far corner",
     [](PixelBuffer& b) {
         // The centre lies near y = 2147483323, and from there to INT_MIN is about -4.29e9, beyond
         // an int. The box also ends at INT_MAX, where a pen 3 wide has no room left in the int
         // range.
         Rasteriser(b).arc(0, 2147483000, 100, INT_MAX, INT_MIN, INT_MIN, INT_MAX, INT_MIN,
                           {kord::clBlack, PenStyle::Solid, 3}, kRedBrush);
     }},
};

class FarOffShapesLeaveTheBitmapAlone : public ::testing::TestWithParam<FarOffRow> {};

TEST_P(FarOffShapesLeaveTheBitmapAlone, Row) {
    PixelBuffer buffer(kSize, kSize);
    GetParam().paint(buffer);
    std::string first;
    EXPECT_EQ(differingPixels(buffer, PixelBuffer(kSize, kSize), &first), 0) << first;
    // The pixel comparison cannot see an area that was marked without being changed, so the dirty
    // rectangle is checked as well.
    EXPECT_TRUE(buffer.takeDirty().empty());
}
KORD_ROWS(FarOffShapesLeaveTheBitmapAlone, kFarOff);

// `dirty` holds left, top, width and height, while the buffer's DirtyRect holds edges with right
// and bottom exclusive. The test converts before it compares.
struct DirtyRow {
    const char* name;
    Painting paint;
    Rect dirty; // empty when clean
};

const DirtyRow kDirty[] = {
    {"nothing drawn leaves it clean", [](PixelBuffer&) {}, {}},
    {"one pixel", [](PixelBuffer& b) { b.set(5, 6, kord::clRed); }, {5, 6, 1, 1}},
    {"writes accumulate to their bounding box",
     [](PixelBuffer& b) {
         // The writes span x from 1 to 30 and y from 2 to 41, edges exclusive at the end, which
         // gives 29 by 39. The order of the writes does not matter.
         b.set(5, 6, kord::clRed);
         b.fill(20, 2, 30, 4, kord::clRed);
         b.set(1, 40, kord::clRed);
     },
     {1, 2, 29, 39}},
    {"writes outside the bitmap do not count",
     [](PixelBuffer& b) {
         b.set(-1, 3, kord::clRed);
         b.set(3, kSize, kord::clRed);
         // The fill ends before column 0, so although its rows overlap the bitmap, it touches no
         // pixel.
         b.fill(-10, -10, 0, 5, kord::clRed);
     },
     {}},
    {"fill is recorded clipped",
     [](PixelBuffer& b) { b.fill(-10, 50, 10, 100, kord::clRed); },
     {0, 50, 10, kSize - 50}},
    {"markDirty is clipped and merged",
     [](PixelBuffer& b) {
         // Clipping leaves 60 to 64 by 0 to 3. Merged with pixel (10, 10), that becomes 10 to 64
         // by 0 to 11, so 54 wide and 11 high.
         b.markDirty(60, -5, 90, 3);
         b.set(10, 10, kord::clRed);
     },
     {10, 0, kSize - 10, 11}},
    {"empty markDirty is ignored",
     [](PixelBuffer& b) {
         // Left equals right, so the area has no width. Merging its edges anyway would stretch the
         // box from (2, 2) to x = 30 and y = 40.
         b.markDirty(30, 30, 30, 40);
         b.set(2, 2, kord::clRed);
     },
     {2, 2, 1, 1}},
    {"line through the rasteriser marks its pixels",
     [](PixelBuffer& b) {
         // The end pixel (13, 9) is not drawn, so the box stops at column 12. Step 9 falls half
         // way between rows 8 and 9 and goes to row 8, which makes the height 5.
         Rasteriser(b).line({3, 4}, {13, 9}, kBlackPen, kRedBrush);
     },
     {3, 4, 10, 5}},
};

class DirtyRectangle : public ::testing::TestWithParam<DirtyRow> {};

TEST_P(DirtyRectangle, Row) {
    const DirtyRow& row = GetParam();
    PixelBuffer buffer(kSize, kSize);
    EXPECT_TRUE(buffer.takeDirty().empty());
    row.paint(buffer);
    const DirtyRect taken = buffer.takeDirty();
    // An empty result becomes the plain Rect{} that the clean rows hold, whatever edges the empty
    // DirtyRect carries.
    const Rect got = taken.empty() ? Rect{}
                                   : Rect{taken.left, taken.top, taken.right - taken.left,
                                          taken.bottom - taken.top};
    EXPECT_EQ(got, row.dirty);
    // Taking resets it.
    EXPECT_TRUE(buffer.takeDirty().empty());
}
KORD_ROWS(DirtyRectangle, kDirty);

} // namespace
