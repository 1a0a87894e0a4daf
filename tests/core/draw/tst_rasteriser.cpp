// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Faults of the rasteriser that the GDI reference data cannot show: coordinates far outside
// the bitmap (overflow, endless walks, wrong clipping) and the dirty-rectangle bookkeeping.
// Each row draws something and compares it with the same picture built from plain pixel
// writes.

#include "draw/Rasteriser.h"

#include <QRect>
#include <QTest>
#include <climits>
#include <functional>

using kord::draw::Brush;
using kord::draw::BrushStyle;
using kord::draw::DirtyRect;
using kord::draw::Pen;
using kord::draw::PenStyle;
using kord::draw::PixelBuffer;
using kord::draw::Point;
using kord::draw::Rasteriser;

using Painting = std::function<void(PixelBuffer&)>;
Q_DECLARE_METATYPE(Painting)

namespace {

constexpr int kSize = 64;
const Pen kBlackPen{};
const Brush kRedBrush{kord::clRed, BrushStyle::Solid};
const Brush kClearBrush{kord::clWhite, BrushStyle::Clear};

int differingPixels(const PixelBuffer& a, const PixelBuffer& b, QString* first) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.at(x, y) != b.at(x, y) && count++ == 0) {
                *first = QStringLiteral("(%1,%2) got %3 want %4")
                             .arg(x)
                             .arg(y)
                             .arg(a.at(x, y), 6, 16, QLatin1Char('0'))
                             .arg(b.at(x, y), 6, 16, QLatin1Char('0'));
            }
        }
    }
    return count;
}

} // namespace

class TestRasteriser : public QObject {
    Q_OBJECT

private slots:
    void drawsLikeItsPlainEquivalent_data();
    void drawsLikeItsPlainEquivalent();
    void farOffShapesLeaveTheBitmapAlone_data();
    void farOffShapesLeaveTheBitmapAlone();
    void dirtyRectangle_data();
    void dirtyRectangle();
};

void TestRasteriser::drawsLikeItsPlainEquivalent_data() {
    QTest::addColumn<Painting>("drawn");
    QTest::addColumn<Painting>("expected");

    QTest::addRow("line spanning the whole int range is clipped, not walked")
        << Painting([](PixelBuffer& b) {
               Rasteriser(b).line({-2000000000, 5}, {2000000000, 5}, kBlackPen, kRedBrush);
           })
        << Painting([](PixelBuffer& b) { b.fill(0, 5, kSize, 6, kord::clBlack); });

    // dy * step overflows 64 bits here when the walk multiplies in 64-bit arithmetic.
    QTest::addRow("diagonal from INT_MIN to INT_MAX does not overflow")
        << Painting([](PixelBuffer& b) {
               Rasteriser(b).line({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX}, kBlackPen, kRedBrush);
           })
        << Painting([](PixelBuffer& b) {
               for (int k = 0; k < kSize; ++k) {
                   b.set(k, k, kord::clBlack);
               }
           });

    QTest::addRow("dash pattern keeps its phase when the start is clipped away")
        << Painting([](PixelBuffer& b) {
               Rasteriser(b).line({-30, 3}, {kSize, 3}, {kord::clBlack, PenStyle::Dash, 1},
                                  kRedBrush);
           })
        << Painting([](PixelBuffer& b) {
               // Step k of the line is pixel k - 30; dashes are 18 on, 6 off.
               for (int x = 0; x < kSize; ++x) {
                   b.set(x, 3, (x + 30) % 24 < 18 ? kord::clBlack : kord::clRed);
               }
           });

    QTest::addRow("rectangle as wide as the int range is clipped, not walked")
        << Painting([](PixelBuffer& b) {
               Rasteriser(b).rectangle(-1000000000, 10, 1000000000, 20, kBlackPen, kRedBrush);
           })
        << Painting([](PixelBuffer& b) {
               b.fill(0, 10, kSize, 11, kord::clBlack);
               b.fill(0, 11, kSize, 19, kord::clRed);
               b.fill(0, 19, kSize, 20, kord::clBlack);
           });

    QTest::addRow("wide pen line off to the far left keeps its right end")
        << Painting([](PixelBuffer& b) {
               Rasteriser(b).line({INT_MIN, 8}, {20, 8}, {kord::clBlack, PenStyle::Solid, 2},
                                  kRedBrush);
           })
        << Painting([](PixelBuffer& b) { b.fill(0, 7, 21, 9, kord::clBlack); });

    QTest::addRow("polygon with corners far outside fills the whole bitmap")
        << Painting([](PixelBuffer& b) {
               const Point corners[] = {{-2000000000, -2000000000},
                                        {2000000000, -2000000000},
                                        {2000000000, 2000000000},
                                        {-2000000000, 2000000000}};
               Rasteriser(b).polygon(corners, kBlackPen, kRedBrush);
           })
        << Painting([](PixelBuffer& b) { b.fill(0, 0, kSize, kSize, kord::clRed); });

    // The crossings of the slanted side with rows 9 and below multiply to more than 2^63.
    QTest::addRow("polygon spanning the int range: side crossings do not overflow")
        << Painting([](PixelBuffer& b) {
               const Point corners[] = {
                   {INT_MIN, INT_MIN}, {INT_MAX, 10}, {INT_MAX, 20}, {INT_MIN, 20}};
               Rasteriser(b).polygon(corners, kBlackPen, kRedBrush);
           })
        << Painting([](PixelBuffer& b) {
               b.fill(0, 0, kSize, 20, kord::clRed);
               b.fill(0, 20, kSize, 21, kord::clBlack); // the bottom side; the others are far off
           });

    // The pen's shape reaches a pixel beyond the int range, and its sides are 2^32 long.
    QTest::addRow("wide diagonal across the int range draws like a short one")
        << Painting([](PixelBuffer& b) {
               Rasteriser(b).line({INT_MIN, INT_MIN}, {INT_MAX, INT_MAX},
                                  {kord::clBlack, PenStyle::Solid, 3}, kRedBrush);
           })
        << Painting([](PixelBuffer& b) {
               Rasteriser(b).line({-100, -100}, {200, 200}, {kord::clBlack, PenStyle::Solid, 3},
                                  kRedBrush);
           });

    QTest::addRow("hatch starting left of the bitmap stays on the bitmap grid")
        << Painting([](PixelBuffer& b) {
               Rasteriser(b).fillRect(-13, -5, kSize, kSize, {kord::clBlue, BrushStyle::FDiagonal});
           })
        << Painting([](PixelBuffer& b) {
               for (int y = 0; y < kSize; ++y) {
                   for (int x = y % 8; x < kSize; x += 8) {
                       b.set(x, y, kord::clBlue);
                   }
               }
           });

    QTest::addRow("ellipse partly outside is clipped, not moved") << Painting([](PixelBuffer& b) {
        Rasteriser(b).ellipse(-20, -10, 40, 30, kBlackPen, kRedBrush);
    }) << Painting([](PixelBuffer& b) {
        PixelBuffer whole(100, 100);
        Rasteriser(whole).ellipse(0, 0, 60, 40, kBlackPen, kRedBrush);
        for (int y = 10; y < 100; ++y) {
            for (int x = 20; x < 100; ++x) {
                b.set(x - 20, y - 10, whole.at(x, y));
            }
        }
    });

    QTest::addRow("arc rays through far-off points point the same way")
        << Painting([](PixelBuffer& b) {
               Rasteriser(b).arc(7, 7, 57, 57, INT_MAX, 32, 32, INT_MIN, kBlackPen, kClearBrush);
           })
        << Painting([](PixelBuffer& b) {
               Rasteriser(b).arc(7, 7, 57, 57, 100, 32, 32, -100, kBlackPen, kClearBrush);
           });
}

void TestRasteriser::drawsLikeItsPlainEquivalent() {
    QFETCH(Painting, drawn);
    QFETCH(Painting, expected);
    PixelBuffer got(kSize, kSize);
    PixelBuffer want(kSize, kSize);
    drawn(got);
    expected(want);
    QString first;
    const int differing = differingPixels(got, want, &first);
    QVERIFY2(
        differing == 0,
        qPrintable(QStringLiteral("%1 differing pixel(s), first %2").arg(differing).arg(first)));
    // Guard against both sides drawing nothing.
    QVERIFY(differingPixels(want, PixelBuffer(kSize, kSize), &first) > 0);
}

// Shapes near the int limits, far off the bitmap: their centres, mirror images and ray
// directions must be computed without overflow (the sanitizer build checks that), and
// nothing may wrap round onto the bitmap.
void TestRasteriser::farOffShapesLeaveTheBitmapAlone_data() {
    QTest::addColumn<Painting>("paint");

    QTest::addRow("ellipse at the right end of the int range") << Painting([](PixelBuffer& b) {
        Rasteriser(b).ellipse(2147483000, 0, 2147483600, 100, kBlackPen, kRedBrush);
    });
    QTest::addRow("ellipse at the left end of the int range") << Painting([](PixelBuffer& b) {
        Rasteriser(b).ellipse(INT_MIN, 0, INT_MIN + 600, 100, kBlackPen, kRedBrush);
    });
    QTest::addRow("arc at the right end of the int range, rays from the origin")
        << Painting([](PixelBuffer& b) {
               Rasteriser(b).arc(2147483000, 0, 2147483600, 100, 0, 0, 1, 1, kBlackPen, kRedBrush);
           });
    QTest::addRow("wide arc at the bottom of the int range, rays from the far corner")
        << Painting([](PixelBuffer& b) {
               Rasteriser(b).arc(0, 2147483000, 100, INT_MAX, INT_MIN, INT_MIN, INT_MAX, INT_MIN,
                                 {kord::clBlack, PenStyle::Solid, 3}, kRedBrush);
           });
}

void TestRasteriser::farOffShapesLeaveTheBitmapAlone() {
    QFETCH(Painting, paint);
    PixelBuffer buffer(kSize, kSize);
    paint(buffer);
    QString first;
    QCOMPARE(differingPixels(buffer, PixelBuffer(kSize, kSize), &first), 0);
    QVERIFY(buffer.takeDirty().empty());
}

void TestRasteriser::dirtyRectangle_data() {
    QTest::addColumn<Painting>("paint");
    QTest::addColumn<QRect>("dirty"); // as left, top, width, height; null when clean

    QTest::addRow("nothing drawn leaves it clean") << Painting([](PixelBuffer&) {}) << QRect();
    QTest::addRow("one pixel") << Painting([](PixelBuffer& b) { b.set(5, 6, kord::clRed); })
                               << QRect(5, 6, 1, 1);
    QTest::addRow("writes accumulate to their bounding box") << Painting([](PixelBuffer& b) {
        b.set(5, 6, kord::clRed);
        b.fill(20, 2, 30, 4, kord::clRed);
        b.set(1, 40, kord::clRed);
    }) << QRect(1, 2, 29, 39);
    QTest::addRow("writes outside the bitmap do not count") << Painting([](PixelBuffer& b) {
        b.set(-1, 3, kord::clRed);
        b.set(3, kSize, kord::clRed);
        b.fill(-10, -10, 0, 5, kord::clRed);
    }) << QRect();
    QTest::addRow("fill is recorded clipped")
        << Painting([](PixelBuffer& b) { b.fill(-10, 50, 10, 100, kord::clRed); })
        << QRect(0, 50, 10, kSize - 50);
    QTest::addRow("markDirty is clipped and merged") << Painting([](PixelBuffer& b) {
        b.markDirty(60, -5, 90, 3);
        b.set(10, 10, kord::clRed);
    }) << QRect(10, 0, kSize - 10, 11);
    QTest::addRow("empty markDirty is ignored") << Painting([](PixelBuffer& b) {
        b.markDirty(30, 30, 30, 40);
        b.set(2, 2, kord::clRed);
    }) << QRect(2, 2, 1, 1);
    QTest::addRow("line through the rasteriser marks its pixels") << Painting([](PixelBuffer& b) {
        Rasteriser(b).line({3, 4}, {13, 9}, kBlackPen, kRedBrush);
    }) << QRect(3, 4, 10, 5);
}

void TestRasteriser::dirtyRectangle() {
    QFETCH(Painting, paint);
    QFETCH(QRect, dirty);
    PixelBuffer buffer(kSize, kSize);
    QVERIFY(buffer.takeDirty().empty());
    paint(buffer);
    const DirtyRect taken = buffer.takeDirty();
    const QRect got = taken.empty() ? QRect()
                                    : QRect(taken.left, taken.top, taken.right - taken.left,
                                            taken.bottom - taken.top);
    QCOMPARE(got, dirty);
    // Taking resets it.
    QVERIFY(buffer.takeDirty().empty());
}

QTEST_GUILESS_MAIN(TestRasteriser)
#include "tst_rasteriser.moc"
