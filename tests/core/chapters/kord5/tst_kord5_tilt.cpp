// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 5, tilt and end-face angle: the five steps of the sequence with their delays, the two
// animations tick by tick on the stepped clock with their telling values, the rays, and the
// comparison page of three fibre types.

#include "Kord5Fixture.h"
#include "core/chapters/SurfaceChecks.h"
#include "draw/Rounding.h"

#include <QTest>

using namespace kord;
using namespace kord5test;
using chaptertest::colourNear;
using chaptertest::Expect;
using chaptertest::holds;

namespace {

// From the press of step 1 (or 3): nine turning ticks of 250 ms (Z = 0 ... 8); the tick with
// Z = 9 comes 250 ms later and sets the ray interval; Z = 225 ends the animation.
constexpr int kTurning = 9 * 250;
constexpr int kFirstRayTick = 10 * 250;
constexpr int kTiltEnd = kFirstRayTick + 216 * 25;
constexpr int kEndFaceEnd = kFirstRayTick + 216 * 15;

// Presses that bring the sequence to a step, each waiting out its delay or animation.
const QStringList kToStep1{"3", "+2000"};
const QStringList kToStep2 = kToStep1 + QStringList{"3", "+9000"};
const QStringList kToStep3 = kToStep2 + QStringList{"3", "+1000"};
const QStringList kToStep4 = kToStep3 + QStringList{"3", "+6000"};

} // namespace

class TestKord5Tilt : public QObject {
    Q_OBJECT
private slots:
    void delaysLastTwoSecondsFirstThenOne();
    void introductionDrawsTextAndPanel();
    void tiltAnimationTimeline();
    void tiltTellingValuesAt40Degrees();
    void tiltLeavesOnlyThe40DegreePosition();
    void tiltRays_data();
    void tiltRays();
    void redRayLeavesUpwardsTo272();
    void endFaceAnimationTimeline();
    void endFacePicture_data();
    void endFacePicture();
    void intervalsCarryOverAndAreSetAgain();
    void comparisonPage_data();
    void comparisonPage();
    void comparisonLeadsBackToStep0();
};

void TestKord5Tilt::delaysLastTwoSecondsFirstThenOne() {
    Fixture f;
    f.press(3);
    QCOMPARE(f.enabledTimer(), 3);
    f.play(1999);
    QVERIFY(!f.bild->Button3->isEnabled());
    QCOMPARE(U5::Kippstufe, 0);
    f.play(1);
    QVERIFY(f.bild->Button3->isEnabled());
    QCOMPARE(U5::Kippstufe, 1);
    QCOMPARE(f.bild->enabledTimers(), 0);

    f.press(3);
    f.play(kTiltEnd);
    QCOMPARE(f.enabledTimer(), 3);
    QCOMPARE(f.bild->Timer3->interval(), 1000);
    f.play(999);
    QVERIFY(!f.bild->Button3->isEnabled());
    f.play(1);
    QVERIFY(f.bild->Button3->isEnabled());
    QCOMPARE(U5::Kippstufe, 2);

    f.press(3);
    f.play(999);
    QVERIFY(!f.bild->Button3->isEnabled());
    f.play(1);
    QCOMPARE(U5::Kippstufe, 3);

    // The same screen keeps the shorter delay, also for a new start of the sequence.
    f.perform({"4", "3", "+999"});
    QVERIFY(!f.bild->Button3->isEnabled());
    f.play(1);
    QVERIFY(f.bild->Button3->isEnabled());
    QCOMPARE(U5::Kippstufe, 1);
}

void TestKord5Tilt::introductionDrawsTextAndPanel() {
    Fixture f;
    f.perform({"1", "3"});
    QCOMPARE(U5::Zaehler, 0);
    QCOMPARE(U5::Phase, 0);
    QVERIFY(holds(f.surface(), QRect(0, 0, 792, 45), clNavy, Expect::Contains));
    QVERIFY(holds(f.surface(), QRect(30, 40, 265, 1), clNavy, Expect::All));
    QVERIFY(holds(f.surface(), QRect(5, 200, 783, 340), clWhite, Expect::All));
    QVERIFY(holds(f.surface(), QRect(680, 50, 80, 15), clBlue, Expect::Contains));
    QCOMPARE(f.pixel(2, 300), clSilver);
    QVERIFY(!f.bild->TrackBar1->isVisible());
}

void TestKord5Tilt::tiltAnimationTimeline() {
    Fixture f;
    f.perform(kToStep1);
    f.press(3);
    QCOMPARE(f.enabledTimer(), 4);
    f.play(kTurning);
    QCOMPARE(U5::Zaehler, 9);
    QCOMPARE(QString::fromStdString(U5::Zahltext), QStringLiteral("40"));
    QCOMPARE(f.bild->Timer4->interval(), 250);
    f.play(250);
    QCOMPARE(U5::Zaehler, 10);
    QCOMPARE(f.bild->Timer4->interval(), 25);
    f.play(kTiltEnd - kFirstRayTick - 25);
    QCOMPARE(U5::Zaehler, 225);
    QVERIFY(f.bild->Timer4->enabled());
    f.play(25);
    QVERIFY(!f.bild->Timer4->enabled());
    QCOMPARE(U5::Zaehler, 225);
    QCOMPARE(f.bild->Timer4->interval(), 250);
    QCOMPARE(U5::Phase, 1);
    QCOMPARE(f.enabledTimer(), 3);
}

void TestKord5Tilt::tiltTellingValuesAt40Degrees() {
    Fixture f;
    f.perform(kToStep1);
    f.press(3);
    f.play(kTurning);
    QCOMPARE(U5::X10, 207);
    QCOMPARE(U5::Y10, 402);
    QCOMPARE(U5::X50, 233);
    QCOMPARE(U5::Y50, 372);
    QCOMPARE(U5::X60, 240);
    QCOMPARE(U5::Y60, 364);
    QCOMPARE(R(100 * static_cast<double>(U5::Kosinus)), 77);
    QCOMPARE(R(100 * static_cast<double>(U5::Sinus)), 64);
    // The solid lines start at the pivot and at (240, 364), each running (77, 64); the end
    // face is the last line drawn, so the pen stands at its end.
    QCOMPARE(f.pixel(201, 410), clBlack);
    QCOMPARE(f.pixel(240, 364), clBlack);
    QVERIFY(colourNear(f.surface(), 277, 473, clBlack, 1));
    QVERIFY(colourNear(f.surface(), 316, 427, clBlack, 1));
    QCOMPARE(f.surface().penPos(), (draw::Point{265, 333}));
    QCOMPARE(f.surface().pen().style, psDot);
    // The dashed core boundaries start with a dash.
    QCOMPARE(f.pixel(207, 402), clBlack);
    QCOMPARE(f.pixel(233, 372), clBlack);
    // The angle mark: radius 90 about the pivot, up to the vertical.
    QVERIFY(holds(f.surface(), QRect(195, 318, 12, 4), clBlack, Expect::Contains));
}

void TestKord5Tilt::tiltLeavesOnlyThe40DegreePosition() {
    Fixture f;
    f.perform(kToStep1);
    f.press(3);
    f.play(kTiltEnd);
    // The 0° position continued the sending fibre along y 350 and 410; the later positions
    // erased it completely, dashes and gaps alike.
    // (The 40° lines cross row 410 at x 217, 279 and 295.)
    QVERIFY(holds(f.surface(), QRect(220, 410, 56, 1), clBlack, Expect::None));
    QVERIFY(holds(f.surface(), QRect(255, 350, 46, 1), clBlack, Expect::None));
    QVERIFY(holds(f.surface(), QRect(246, 360, 55, 1), clBlack, Expect::None));
    // The sending fibre stays.
    QVERIFY(holds(f.surface(), QRect(100, 350, 100, 1), clBlack, Expect::All));
    QVERIFY(holds(f.surface(), QRect(100, 410, 100, 1), clBlack, Expect::All));
}

// Single ray pixels of the tilt example at column k (x = 100 + k).
void TestKord5Tilt::tiltRays_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<Colour>("colour");
    QTest::addRow("30° ray, column 38") << 138 << 399 << clFuchsia;
    QTest::addRow("30° ray, column 39 at the core boundary") << 139 << 400 << clFuchsia;
    QTest::addRow("30° ray, reflected, column 40") << 140 << 400 << clFuchsia;
    QTest::addRow("30° ray, last column 215") << 315 << 312 << clFuchsia;
    QTest::addRow("20° rays, column 1") << 101 << 380 << clBlue;
    QTest::addRow("+20° ray, column 57") << 157 << 399 << clRed;
    QTest::addRow("-20° ray, column 57") << 157 << 361 << clBlue;
    QTest::addRow("red ray reflected, column 58") << 158 << 400 << clRed;
    QTest::addRow("blue ray reflected, column 58") << 158 << 360 << clBlue;
    QTest::addRow("blue ray, column 159") << 259 << 394 << clBlue;
    QTest::addRow("blue ray bends into the tilted fibre, column 160") << 260 << 395 << clBlue;
    QTest::addRow("red ray, column 129") << 229 << 376 << clRed;
}

void TestKord5Tilt::tiltRays() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(Colour, colour);
    Fixture f;
    f.perform(kToStep1);
    f.press(3);
    f.play(kTiltEnd);
    QCOMPARE(f.pixel(x, y), colour);
}

void TestKord5Tilt::redRayLeavesUpwardsTo272() {
    Fixture f;
    f.perform(kToStep1);
    f.press(3);
    // Column 138 is the red ray's last piece; it ends the tick, so the pen stands at its end.
    f.play(kFirstRayTick + (138 - 1) * 25);
    QCOMPARE(U5::Zaehler, 138 + 9);
    QCOMPARE(f.surface().penPos(), (draw::Point{239, 272}));
    QCOMPARE(f.surface().pen().colour, clRed);
    for (int y = 273; y <= 284; ++y) {
        QVERIFY(holds(f.surface(), QRect(238, y, 2, 1), clRed, Expect::Contains));
    }
    f.play(kTiltEnd);
    QVERIFY(holds(f.surface(), QRect(240, 200, 10, 180), clRed, Expect::None));
    // The blue ray's last steep piece, column 194, runs down to y 456.
    QVERIFY(colourNear(f.surface(), 294, 455, clBlue, 1));
    QVERIFY(holds(f.surface(), QRect(296, 380, 10, 100), clBlue, Expect::None));
}

void TestKord5Tilt::endFaceAnimationTimeline() {
    Fixture f;
    f.perform(kToStep3);
    f.press(3);
    QCOMPARE(f.enabledTimer(), 5);
    f.play(kTurning);
    QCOMPARE(U5::Zaehler, 9);
    QCOMPARE(QString::fromStdString(U5::Zahltext), QStringLiteral("40"));
    QCOMPARE(U5::X10, 559);
    QCOMPARE(U5::X50, 593);
    QCOMPARE(U5::X60, 601);
    f.play(250);
    QCOMPARE(f.bild->Timer5->interval(), 15);
    f.play(kEndFaceEnd - kFirstRayTick - 1);
    QVERIFY(f.bild->Timer5->enabled());
    QVERIFY(!f.bild->Button3->isEnabled());
    f.play(1);
    QVERIFY(!f.bild->Timer5->enabled());
    QCOMPARE(U5::Zaehler, 225);
    QCOMPARE(U5::Kippstufe, 4);
    QVERIFY(f.bild->Button3->isEnabled());
    QCOMPARE(f.bild->Button3->caption(), QStringLiteral("Verkippung 2"));
    QCOMPARE(f.bild->Timer5->interval(), 250);
    QCOMPARE(f.bild->enabledTimers(), 0);
}

// The finished end-face example (x = 450 + k for the rays).
void TestKord5Tilt::endFacePicture_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<int>("expect"); // Expect as int
    QTest::addRow("outer line starts at X60 601")
        << QRect(601, 350, 49, 1) << clBlack << int(Expect::All);
    QTest::addRow("no line left of X60") << QRect(552, 350, 47, 1) << clBlack << int(Expect::None);
    QTest::addRow("core boundary starts at X10 559, behind the dotted face")
        << QRect(559, 400, 6, 1) << clBlack << int(Expect::Contains);
    QTest::addRow("no core boundary left of X10")
        << QRect(552, 400, 6, 1) << clBlack << int(Expect::None);
    QTest::addRow("lower outer line from the pivot")
        << QRect(551, 410, 99, 1) << clBlack << int(Expect::All);
    QTest::addRow("end face ends at (615, 333)")
        << QRect(608, 333, 8, 10) << clBlack << int(Expect::Contains);
    QTest::addRow("angle mark reaches the vertical")
        << QRect(545, 318, 12, 4) << clBlack << int(Expect::Contains);
    QTest::addRow("no circle for 0°") << QRect(500, 490, 100, 12) << clBlack << int(Expect::None);
    QTest::addRow("red ray lost at the face") << QRect(580, 375, 1, 1) << clRed << int(Expect::All);
    QTest::addRow("red ray beyond the face")
        << QRect(592, 300, 60, 100) << clRed << int(Expect::None);
    QTest::addRow("blue ray reflected again at y 400, column 175")
        << QRect(625, 400, 1, 1) << clBlue << int(Expect::All);
    QTest::addRow("fuchsia ray ends at y 320, column 200")
        << QRect(650, 320, 1, 1) << clFuchsia << int(Expect::All);
    QTest::addRow("nothing beyond column 200")
        << QRect(651, 250, 100, 200) << clFuchsia << int(Expect::None);
}

void TestKord5Tilt::endFacePicture() {
    QFETCH(QRect, area);
    QFETCH(Colour, colour);
    QFETCH(int, expect);
    Fixture f;
    f.perform(kToStep4);
    QVERIFY(holds(f.surface(), area, colour, Expect(expect)));
}

void TestKord5Tilt::intervalsCarryOverAndAreSetAgain() {
    Fixture f;
    f.perform(kToStep1);
    f.press(3);
    f.play(kFirstRayTick + 500);
    f.press(1); // stops the tilt in its ray phase
    QCOMPARE(f.bild->Timer4->interval(), 25);
    QCOMPARE(f.bild->Timer3->interval(), 1000);
    f.perform({"3", "+1000", "3"});
    QCOMPARE(f.bild->Timer4->interval(), 250);
    QCOMPARE(U5::Zaehler, 0);
    f.play(250);
    QCOMPARE(U5::Zaehler, 1);
}

// Pixels of the comparison page: cone columns (yellow, hatched fuchsia every third column),
// the fibre pieces, the tilted receiving fibres and the legend.
void TestKord5Tilt::comparisonPage_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<Colour>("colour");
    QTest::addRow("step index, j 60, top") << 211 << 282 << clFuchsia;
    QTest::addRow("step index, j 60, above") << 211 << 281 << clWhite;
    QTest::addRow("step index, j 60, hatch end") << 211 << 324 << clFuchsia;
    QTest::addRow("step index, j 60, below the hatch") << 211 << 325 << clYellow;
    QTest::addRow("step index, j 60, bottom") << 211 << 347 << clYellow;
    QTest::addRow("step index, j 60, below") << 211 << 348 << clWhite;
    QTest::addRow("step index, j 59, not hatched") << 210 << 290 << clYellow;
    QTest::addRow("step index, j 3, early hatch end") << 154 << 311 << clFuchsia;
    QTest::addRow("step index, j 3, below the hatch") << 154 << 312 << clYellow;
    QTest::addRow("step index, j 57") << 208 << 323 << clFuchsia;
    QTest::addRow("step index, j 57, below the hatch") << 208 << 324 << clYellow;
    QTest::addRow("graded index, j 3") << 404 << 312 << clFuchsia;
    QTest::addRow("graded index, j 3, below the hatch") << 404 << 313 << clYellow;
    QTest::addRow("graded index, j 60, top") << 461 << 299 << clFuchsia;
    QTest::addRow("graded index, j 60, hatch end") << 461 << 319 << clFuchsia;
    QTest::addRow("graded index, j 60, below the hatch") << 461 << 320 << clYellow;
    QTest::addRow("graded index, j 60, below") << 461 << 331 << clWhite;
    QTest::addRow("monomode, j 60, whole column top") << 711 << 309 << clFuchsia;
    QTest::addRow("monomode, j 60, whole column bottom") << 711 << 320 << clFuchsia;
    QTest::addRow("monomode, j 60, below") << 711 << 321 << clWhite;
    QTest::addRow("monomode, j 59, not hatched") << 710 << 320 << clYellow;
    QTest::addRow("step index cladding") << 125 << 303 << clTeal;
    QTest::addRow("step index core") << 125 << 316 << clAqua;
    QTest::addRow("step index outer line") << 125 << 300 << clBlack;
    QTest::addRow("step index end face") << 150 << 315 << clBlack;
    QTest::addRow("graded index core") << 375 << 315 << clAqua;
    QTest::addRow("graded index cladding") << 375 << 308 << clTeal;
    QTest::addRow("tilted cladding") << 185 << 318 << clTeal;
    QTest::addRow("tilted core") << 180 << 330 << clAqua;
    QTest::addRow("tilted graded-index core") << 430 << 330 << clAqua;
    QTest::addRow("legend hatch line") << 50 << 430 << clFuchsia;
    QTest::addRow("legend between hatch lines") << 51 << 430 << clYellow;
    QTest::addRow("legend last hatch line") << 74 << 437 << clFuchsia;
    QTest::addRow("legend right of the box") << 75 << 430 << clWhite;
    QTest::addRow("silver above the panel") << 10 << 245 << clSilver;
    QTest::addRow("white panel") << 10 << 250 << clWhite;
}

void TestKord5Tilt::comparisonPage() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(Colour, colour);
    Fixture f;
    f.perform(kToStep4 + QStringList{"3"});
    QCOMPARE(f.pixel(x, y), colour);
}

void TestKord5Tilt::comparisonLeadsBackToStep0() {
    Fixture f;
    f.perform(kToStep4 + QStringList{"3"});
    QCOMPARE(U5::Kippstufe, 0);
    QCOMPARE(f.bild->Button3->caption(), QStringLiteral("Verkippung"));
    QVERIFY(f.bild->Button3->isEnabled());
    QCOMPARE(f.bild->enabledTimers(), 0);
    QVERIFY(holds(f.surface(), QRect(30, 40, 280, 1), clNavy, Expect::All));
    f.press(3);
    QVERIFY(holds(f.surface(), QRect(5, 200, 783, 340), clWhite, Expect::All));
    QCOMPARE(f.enabledTimer(), 3);
}

QTEST_MAIN(TestKord5Tilt)
#include "tst_kord5_tilt.moc"
