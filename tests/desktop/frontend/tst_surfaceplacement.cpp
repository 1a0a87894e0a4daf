// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/frontend/SurfacePlacement.h"

#include <QTest>

using kord::desktop::SurfacePlacement;

namespace {

const QSize kSurface(792, 573);

} // namespace

class TestSurfacePlacement : public QObject {
    Q_OBJECT
private slots:
    void wholeFactorCentred_data();
    void wholeFactorCentred();
    void controlAreaShowsExactlyThePixelsBlocks_data();
    void controlAreaShowsExactlyThePixelsBlocks();
    void exposedAreaPaintsEverySurfacePixelInIt_data();
    void exposedAreaPaintsEverySurfacePixelInIt();
    void exposedAreaOutsideTheSurfaceDrawsNothing();
};

// The expected factor is the whole part of the ratio but at least 1, and the offset is half of the
// device pixels left over, rounded down. At 1.25 the control has 990 by 716.25 device pixels; less
// 792 by 573 that leaves 198 by 143.25, hence 99 and 71.
void TestSurfacePlacement::wholeFactorCentred_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<int>("factor");
    QTest::addColumn<QPoint>("offset");
    QTest::addRow("1") << 1.0 << 1 << QPoint(0, 0);
    QTest::addRow("1.25") << 1.25 << 1 << QPoint(99, 71);
    QTest::addRow("1.5") << 1.5 << 1 << QPoint(198, 143);
    QTest::addRow("1.75") << 1.75 << 1 << QPoint(297, 214);
    QTest::addRow("2") << 2.0 << 2 << QPoint(0, 0);
    // Plain truncation would turn this ratio into factor 1 and leave a wide margin, so the factor
    // has to tolerate a tiny shortfall.
    QTest::addRow("2 from a rounding error") << 1.9999999999 << 2 << QPoint(0, 0);
    QTest::addRow("2.5") << 2.5 << 2 << QPoint(198, 143);
    QTest::addRow("3") << 3.0 << 3 << QPoint(0, 0);
    QTest::addRow("0.5 keeps the top-left corner") << 0.5 << 1 << QPoint(0, 0);
}

void TestSurfacePlacement::wholeFactorCentred() {
    QFETCH(qreal, ratio);
    QFETCH(int, factor);
    QFETCH(QPoint, offset);
    const SurfacePlacement placement(kSurface, kSurface, ratio);
    QCOMPARE(placement.factor(), factor);
    QCOMPARE(placement.offset(), offset);
    // The whole surface at the whole factor fits the control's device pixels.
    if (ratio >= 1) {
        // The allowance of 1e-6 is for the row just below 2, where 792 * 2 is larger than 792 *
        // ratio by about 8e-8.
        QVERIFY(offset.x() * 2 + kSurface.width() * factor <= kSurface.width() * ratio + 1e-6);
        QVERIFY(offset.y() * 2 + kSurface.height() * factor <= kSurface.height() * ratio + 1e-6);
    }
}

void TestSurfacePlacement::controlAreaShowsExactlyThePixelsBlocks_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QRect>("pixels");
    QTest::addColumn<QRect>("area");
    QTest::addRow("1: one pixel") << 1.0 << QRect(5, 7, 1, 1) << QRect(5, 7, 1, 1);
    QTest::addRow("2: a line") << 2.0 << QRect(10, 20, 30, 1) << QRect(10, 20, 30, 1);
    // Device pixels 198 ... 199 and 143 ... 144 lie in window pixels 132 ... 133, 95.33 ... 96.
    QTest::addRow("1.5: the corner pixel") << 1.5 << QRect(0, 0, 1, 1) << QRect(132, 95, 1, 1);
    // Device pixels 989 ... 990 and 715 ... 716 are window pixels 659.33 ... 660 and 476.67 ...
    // 477.33. The block crosses a window pixel border downwards, so its area is two high.
    QTest::addRow("1.5: the last pixel") << 1.5 << QRect(791, 572, 1, 1) << QRect(659, 476, 1, 2);
    QTest::addRow("1.5: whole surface")
        << 1.5 << QRect(QPoint(0, 0), kSurface) << QRect(132, 95, 528, 383);
    // At factor 2 surface pixel 1 starts two device pixels after the offset: 198 + 2 = 200 up to
    // 202, which is 80 ... 80.8 in window pixels.
    QTest::addRow("2.5: one pixel") << 2.5 << QRect(1, 1, 1, 1) << QRect(80, 58, 1, 1);
}

void TestSurfacePlacement::controlAreaShowsExactlyThePixelsBlocks() {
    QFETCH(qreal, ratio);
    QFETCH(QRect, pixels);
    QFETCH(QRect, area);
    const SurfacePlacement placement(kSurface, kSurface, ratio);
    QCOMPARE(placement.controlAreaOf(pixels), area);
    // Updating that area repaints at least the pixels themselves.
    QVERIFY(placement.surfacePixelsIn(area).contains(pixels));
}

void TestSurfacePlacement::exposedAreaPaintsEverySurfacePixelInIt_data() {
    QTest::addColumn<qreal>("ratio");
    QTest::addRow("1") << 1.0;
    QTest::addRow("1.25") << 1.25;
    QTest::addRow("1.5") << 1.5;
    QTest::addRow("2") << 2.0;
    QTest::addRow("2.5") << 2.5;
}

void TestSurfacePlacement::exposedAreaPaintsEverySurfacePixelInIt() {
    QFETCH(qreal, ratio);
    const SurfacePlacement placement(kSurface, kSurface, ratio);
    // Window areas as paint events expose them: the surface pixels drawn for one cover every
    // device pixel of the area that shows the surface, and reach at most one pixel beyond it.
    const QRect areas[] = {{0, 0, 792, 573},  {1, 1, 1, 1},     {133, 96, 3, 2},
                           {300, 200, 1, 57}, {659, 475, 5, 5}, {400, 100, 391, 472}};
    for (const QRect& area : areas) {
        const QRect pixels = placement.surfacePixelsIn(area);
        // From here on the rectangles are in device pixels and need fractions: at 1.5 the area
        // 133,96 3x2 becomes 199.5 ... 204 by 144 ... 147.
        const QRectF device(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio);
        const QRectF shown(QPointF(placement.offset()), QSizeF(kSurface * placement.factor()));
        const QRectF wanted = device.intersected(shown);
        const QRectF drawn(QPointF(placement.offset() + pixels.topLeft() * placement.factor()),
                           QSizeF(pixels.size() * placement.factor()));
        // An area wholly in the margin, such as 1,1 1x1 at 1.5, shows no surface and so has
        // nothing to cover.
        QVERIFY2(wanted.isEmpty() || drawn.contains(wanted),
                 qPrintable(QStringLiteral("area %1,%2 %3x%4")
                                .arg(area.x())
                                .arg(area.y())
                                .arg(area.width())
                                .arg(area.height())));
        const int f = placement.factor();
        // Taking one surface pixel, f device pixels, off each side must leave only what was asked
        // for. A drawn area up to two surface pixels wide or high shrinks to nothing and passes.
        const QRectF inner = drawn.adjusted(f, f, -f, -f);
        QVERIFY(inner.isEmpty() || wanted.contains(inner));
    }
}

void TestSurfacePlacement::exposedAreaOutsideTheSurfaceDrawsNothing() {
    const SurfacePlacement placement(kSurface, kSurface, 1.5);
    // The margin left of and above the centred surface.
    QVERIFY(placement.surfacePixelsIn(QRect(0, 0, 132, 573)).isEmpty());
    QVERIFY(placement.surfacePixelsIn(QRect(0, 0, 792, 95)).isEmpty());
    // At 1.5 the surface ends at device pixel 198 + 792 = 990, and this area starts at 661 * 1.5 =
    // 991.5.
    QVERIFY(placement.surfacePixelsIn(QRect(661, 0, 131, 573)).isEmpty());
}

// The tests only calculate with sizes and rectangles, so they run without an application object.
QTEST_APPLESS_MAIN(TestSurfacePlacement)
#include "tst_surfaceplacement.moc"
