// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 5, axial offset: the set-up, the animation tick by tick on the stepped clock, pausing
// and resuming, the attenuation curve's telling points and the final picture.

#include "Kord5Fixture.h"
#include "core/chapters/SurfaceChecks.h"
#include "draw/Rounding.h"

#include <QTest>
#include <cmath>

using namespace kord;
using namespace kord5test;
using chaptertest::countPixels;
using chaptertest::Expect;
using chaptertest::holds;

namespace {

constexpr int kTick = 100;

// The region of the attenuation diagram right of its y axis and above its x axis.
const QRect kCurveArea(551, 280, 200, 120);

} // namespace

class TestKord5Offset : public QObject {
    Q_OBJECT
private slots:
    void setupShowsNoCurveYet();
    void curvePassesTellingPoints_data();
    void curvePassesTellingPoints();
    void movingFibreSinksOnePixelPerTick_data();
    void movingFibreSinksOnePixelPerTick();
    void pauseKeepsCounterAndPicture();
    void lastTickEndsTheExample();
    void finishedExampleReplaysFromTheSetup();
    void offsetArrowGetsItsHeads();
    void crossSectionShrinksToALens();
};

void TestKord5Offset::setupShowsNoCurveYet() {
    Fixture f;
    f.press(1);
    QVERIFY(f.bild->Image1->isVisible());
    QVERIFY(f.labelsVisible(false));
    QCOMPARE(U5::Zaehler, 1);
    QVERIFY(holds(f.surface(), kCurveArea, clFuchsia, Expect::None));
    // The white panel, both cores in longitudinal section and the core in cross-section.
    QCOMPARE(f.pixel(10, 230), clWhite);
    QVERIFY(holds(f.surface(), QRect(60, 301, 85, 28), clAqua, Expect::All));
    QVERIFY(holds(f.surface(), QRect(155, 301, 90, 28), clAqua, Expect::All));
    QCOMPARE(f.pixel(370, 330), clAqua);
    // The joint, the core edges and the axes in black; the dotted axis with aqua gaps.
    QCOMPARE(f.pixel(150, 320), clBlack);
    QVERIFY(holds(f.surface(), QRect(50, 300, 200, 1), clBlack, Expect::All));
    QVERIFY(holds(f.surface(), QRect(550, 281, 1, 119), clBlack, Expect::All));
    QVERIFY(holds(f.surface(), QRect(60, 330, 80, 1), clBlack, Expect::Contains));
    QVERIFY(holds(f.surface(), QRect(60, 330, 80, 1), clAqua, Expect::Contains));
    // Below the panel, the formula in red on silver.
    QVERIFY(holds(f.surface(), QRect(460, 495, 150, 30), clRed, Expect::Contains));
    QCOMPARE(f.pixel(450, 520), clSilver);
    QCOMPARE(f.bild->enabledTimers(), 0);
}

// The curve after tick Z ends at x 550 + 5Z: the pen stands at the end point, and the last
// painted pixel of the piece is the one before it.
void TestKord5Offset::curvePassesTellingPoints_data() {
    QTest::addColumn<int>("ticks");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addRow("first piece") << 1 << 555 << 399;
    QTest::addRow("0.2 on the axis") << 10 << 600 << 385;
    QTest::addRow("0.4 on the axis") << 20 << 650 << 367;
    QTest::addRow("end, 0.5") << 30 << 700 << 340;
}

void TestKord5Offset::curvePassesTellingPoints() {
    QFETCH(int, ticks);
    QFETCH(int, x);
    QFETCH(int, y);
    Fixture f;
    f.perform({"1", "1"});
    f.play(ticks * kTick);
    QCOMPARE(U5::Zaehler, ticks + 1);
    QCOMPARE(f.surface().penPos(), (draw::Point{x, y}));
    QCOMPARE(f.pixel(x, y), clWhite);
    QVERIFY(chaptertest::colourNear(f.surface(), x - 1, y, clFuchsia, 1));
    QCOMPARE(f.pixel(550, 400), clFuchsia);
    // Nothing of the curve lies beyond this tick's end.
    QVERIFY(holds(f.surface(), QRect(x + 1, 280, 751 - x, 121), clFuchsia, Expect::None));
}

void TestKord5Offset::movingFibreSinksOnePixelPerTick_data() {
    QTest::addColumn<int>("ticks");
    QTest::addRow("1") << 1;
    QTest::addRow("11, the arrow starts") << 11;
    QTest::addRow("29") << 29;
}

void TestKord5Offset::movingFibreSinksOnePixelPerTick() {
    QFETCH(int, ticks);
    Fixture f;
    f.perform({"1", "1"});
    f.play(ticks * kTick);
    const int top = 300 + ticks;
    // The new core edges, the old upper edge wiped white, the core aqua in between.
    QVERIFY(holds(f.surface(), QRect(152, top, 98, 1), clBlack, Expect::All));
    QVERIFY(holds(f.surface(), QRect(152, top + 60, 98, 1), clBlack, Expect::All));
    QVERIFY(holds(f.surface(), QRect(152, top - 1, 98, 1), clWhite, Expect::All));
    // (The offset arrow's upper head, once drawn, reaches to x 154.)
    QVERIFY(holds(f.surface(), QRect(155, top + 1, 95, 29), clAqua, Expect::All));
    QVERIFY(holds(f.surface(), QRect(152, top + 61, 98, 1), clWhite, Expect::All));
    // The moving axis is dotted, the old one gone.
    QVERIFY(holds(f.surface(), QRect(152, top + 30, 98, 1), clBlack, Expect::Contains));
    QVERIFY(holds(f.surface(), QRect(152, top + 29, 98, 1), clBlack, Expect::None));
    // The fixed fibre stays where it was.
    QVERIFY(holds(f.surface(), QRect(50, 300, 100, 1), clBlack, Expect::All));
    QVERIFY(holds(f.surface(), QRect(50, 360, 100, 1), clBlack, Expect::All));
}

void TestKord5Offset::pauseKeepsCounterAndPicture() {
    Fixture f;
    f.perform({"1", "1", "+500", "1"});
    QCOMPARE(U5::Zaehler, 6);
    const QImage paused = f.picture();
    f.play(3000);
    QCOMPARE(U5::Zaehler, 6);
    QCOMPARE(f.picture(), paused);
    // "weiter" continues with the next value, without drawing the set-up again.
    f.press(1);
    QCOMPARE(f.picture(), paused);
    f.play(kTick);
    QCOMPARE(U5::Zaehler, 7);
    QCOMPARE(f.surface().penPos(), (draw::Point{580, 400 + R(65.145 * std::log(1 - 6 / 50.0))}));
    QCOMPARE(f.pixel(560, 399), paused.pixel(560, 399) & 0xffffff);
}

void TestKord5Offset::lastTickEndsTheExample() {
    Fixture f;
    f.perform({"1", "1"});
    f.play(29 * kTick);
    QVERIFY(f.bild->Timer1->enabled());
    f.play(kTick);
    QVERIFY(!f.bild->Timer1->enabled());
    QCOMPARE(U5::Zaehler, 31);
    QCOMPARE(U5::Versatzstufe, 0);
    QCOMPARE(f.bild->Button1->caption(), QStringLiteral("axialer Versatz"));
    QCOMPARE(f.bild->Timer1->interval(), 100);
}

void TestKord5Offset::finishedExampleReplaysFromTheSetup() {
    Fixture f;
    f.perform({"1", "1", "+3000"});
    QVERIFY(holds(f.surface(), kCurveArea, clFuchsia, Expect::Contains));
    f.press(1);
    QCOMPARE(U5::Zaehler, 1);
    QVERIFY(holds(f.surface(), kCurveArea, clFuchsia, Expect::None));
    QVERIFY(holds(f.surface(), QRect(152, 301, 98, 28), clAqua, Expect::All));
    f.press(1);
    f.play(30 * kTick);
    QCOMPARE(f.surface().penPos(), (draw::Point{700, 340}));
}

void TestKord5Offset::offsetArrowGetsItsHeads() {
    Fixture f;
    f.perform({"1", "1"});
    f.play(10 * kTick);
    QCOMPARE(f.pixel(149, 332), clAqua); // no head yet
    f.play(kTick);
    // Tick 11: the head at the top, pointing up from (150, 331).
    QCOMPARE(f.pixel(149, 332), clBlack);
    QCOMPARE(f.pixel(147, 334), clBlack);
    f.play(19 * kTick);
    // Tick 30: the head at the bottom, pointing down to (150, 359).
    QCOMPARE(f.pixel(149, 358), clBlack);
    QCOMPARE(f.pixel(147, 356), clBlack);
    QCOMPARE(f.pixel(151, 358), clBlack);
    QVERIFY(holds(f.surface(), QRect(150, 331, 1, 29), clBlack, Expect::All));
}

void TestKord5Offset::crossSectionShrinksToALens() {
    Fixture f;
    f.perform({"1", "1", "+3000"});
    // The displaced core's upper outline crosses the middle of the cross-section 30 pixels
    // lower; above it the fixed core is wiped white, below it the aqua lens remains.
    QCOMPARE(f.pixel(370, 329), clBlack);
    QCOMPARE(f.pixel(370, 310), clWhite);
    QCOMPARE(f.pixel(370, 340), clAqua);
    QCOMPARE(f.pixel(370, 359), clBlack);
    QVERIFY(holds(f.surface(), QRect(341, 300, 58, 20), clAqua, Expect::None));
    QVERIFY(countPixels(f.surface(), QRect(340, 320, 60, 40), clAqua) > 500);
}

QTEST_MAIN(TestKord5Offset)
#include "tst_kord5_offset.moc"
