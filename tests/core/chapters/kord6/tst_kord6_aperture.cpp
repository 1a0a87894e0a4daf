// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 6, numerical aperture: the set-up, the probe sweep from +25° to -25° with its cable
// redrawn on every tick, the measured points, and the evaluation steps with their intervals.

#include "Kord6Fixture.h"
#include "chapters/framework/SharedProgress.h"
#include "core/chapters/SurfaceChecks.h"

#include <QTest>

using namespace kord;
namespace U6 = chapters::UnitKord6;
using chapters::UnitKord4::Zaehler;
using chaptertest::Expect;
using chaptertest::fact;
using chaptertest::holds;
using chaptertest::Kord6Fixture;

namespace {

const QStringList kSetUp{"2"};
const QStringList kMeasuring{"2", "2"};

// From the second press: two Timer3 ticks of 1 s, the 52 sweep ticks of 100 ms (Z = 0 ... 51),
// one more Timer3 interval for the curve, then 2 s per evaluation step.
constexpr int kSweepStart = 2100;  // the tick Z = 0
constexpr int kSweepEnd = 7200;    // the tick Z = 51 hands back
constexpr int kCurve = 8200;       // step 2
constexpr int kTangents = 12200;   // step 4
constexpr int kFeet = 14200;       // step 5
constexpr int kTenPercent = 18200; // step 7
constexpr int kFormula = 20200;    // step 8

} // namespace

class TestKord6Aperture : public QObject {
    Q_OBJECT
private slots:
    void probeOffsets_data();
    void probeOffsets();
    void measuredPoints();
    void curvePoints_data();
    void curvePoints();
    void curveIsOneUnbrokenLine();
    void stepMoments_data();
    void stepMoments();
    void sweepMoments();
    void firstSweepTickRepeatsTheSetUp();
    void pictureFacts_data();
    void pictureFacts();
    void backDuringTheSweepThenSetUpAfresh();
};

void TestKord6Aperture::probeOffsets_data() {
    QTest::addColumn<int>("phi");
    QTest::addColumn<int>("sondeX");
    QTest::addColumn<int>("sondeY");
    QTest::addRow("+25°, below the axis") << 25 << 68 << 32;
    QTest::addRow("+10°") << 10 << 74 << 13;
    QTest::addRow("+1°") << 1 << 75 << 1;
    QTest::addRow("0°, on the axis") << 0 << 75 << 0;
    QTest::addRow("-10°") << -10 << 74 << -13;
    QTest::addRow("-25°, above the axis") << -25 << 68 << -32;
}

// The probe at angle phi: its mark, and its cable from the mark's rightmost pixel to the
// middle of the receiver's left edge.
void TestKord6Aperture::probeOffsets() {
    QFETCH(int, phi);
    QFETCH(int, sondeX);
    QFETCH(int, sondeY);
    Kord6Fixture f;
    f.perform(kMeasuring);
    QVERIFY(f.playUntil([phi] { return Zaehler == 26 - phi; }));
    QCOMPARE(U6::SondeX, sondeX);
    QCOMPARE(U6::SondeY, sondeY);
    const int x = sondeX + 200;
    const int y = sondeY + 365;
    for (const QPoint& p :
         {QPoint(x - 1, y - 1), QPoint(x, y - 1), QPoint(x - 2, y), QPoint(x - 1, y), QPoint(x, y),
          QPoint(x - 1, y + 1), QPoint(x, y + 1)}) {
        QCOMPARE(f.surface().pixel(p.x(), p.y()), clRed);
    }
    QCOMPARE(f.surface().pixel(x + 1, y), clBlack); // the cable starts on the mark
    QCOMPARE(f.surface().pixel(379, 365), clBlack);
}

void TestKord6Aperture::measuredPoints() {
    Kord6Fixture f;
    f.perform(kMeasuring);
    f.clock.advance(kSweepEnd);
    // Fifty dots, for phi = 24 ... -25, three columns apart; none for +25°.
    const QRect result(500, 270, 181, 131);
    QCOMPARE(chaptertest::countPixels(f.surface(), result, clRed), 50);
    QCOMPARE(f.surface().pixel(515, 400), clBlack);
    QCOMPARE(f.surface().pixel(665, 400), clRed);
    // The probe stands at -25°; every earlier cable has been erased.
    QCOMPARE(U6::SondeX, 68);
    QCOMPARE(U6::SondeY, -32);
    QVERIFY(holds(f.surface(), QRect(280, 367, 99, 40), clBlack, Expect::None));
}

void TestKord6Aperture::curvePoints_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addRow("0° at the top") << 590 << 300;
    QTest::addRow("+10°") << 560 << 335;
    QTest::addRow("+20°") << 530 << 390;
    QTest::addRow("-20°") << 650 << 390;
    QTest::addRow("+24° on the axis") << 518 << 400;
    QTest::addRow("-24° on the axis") << 662 << 400;
}

void TestKord6Aperture::curvePoints() {
    QFETCH(int, x);
    QFETCH(int, y);
    Kord6Fixture f;
    f.perform(kMeasuring);
    f.clock.advance(kSweepEnd);
    QCOMPARE(f.surface().pixel(x, y), clRed);
    // The dot stands alone above and below: the curve as a line comes with step 2.
    QVERIFY(f.surface().pixel(x, y - 1) != clRed);
    QVERIFY(f.surface().pixel(x, y + 1) != clRed);
}

void TestKord6Aperture::curveIsOneUnbrokenLine() {
    Kord6Fixture f;
    f.perform(kMeasuring);
    f.clock.advance(kCurve);
    for (int x = 515; x <= 665; ++x) {
        QVERIFY2(chaptertest::countPixels(f.surface(), QRect(x, 300, 1, 101), clRed) > 0,
                 qPrintable(QStringLiteral("column %1").arg(x)));
    }
    QCOMPARE(chaptertest::countPixels(f.surface(), QRect(512, 300, 3, 101), clRed), 0);
    QCOMPARE(chaptertest::countPixels(f.surface(), QRect(666, 300, 3, 101), clRed), 0);
}

void TestKord6Aperture::stepMoments_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QList<int>>("moments"); // of Timer3's steps, from the second press
    const QList<int> asCreated{1000,  2000,  kCurve,      10200,   kTangents,
                               kFeet, 16200, kTenPercent, kFormula};
    QTest::addRow("as created") << QStringList{} << asCreated;
    QTest::addRow("after a complete run") << QStringList{"2", "2", "+21000"} << asCreated;
    // An interrupted evaluation leaves 2 s, which the next run waits for steps 0, 1 and 2.
    QTest::addRow("after a run interrupted in its evaluation")
        << QStringList{"2", "2", "+11000", "1"}
        << QList<int>{2000, 4000, 11200, 13200, 15200, 17200, 19200, 21200, 23200};
    QTest::addRow("after a run interrupted in its sweep, still 1 s")
        << QStringList{"2", "2", "+5000", "3"} << asCreated;
}

void TestKord6Aperture::stepMoments() {
    QFETCH(QStringList, before);
    QFETCH(QList<int>, moments);
    Kord6Fixture f;
    f.perform(before);
    f.perform(kMeasuring);
    QCOMPARE(f.stepTimes(U6::Schritt3), moments);
    QCOMPARE(U6::Schritt3, 9);
    QCOMPARE(f.bild->Timer3->interval(), 1000);
    QCOMPARE(f.bild->Timer2->interval(), 100);
    QCOMPARE(U6::Aperturstufe, 0);
    QVERIFY(f.bild->Button2->isEnabled());
}

void TestKord6Aperture::sweepMoments() {
    Kord6Fixture f;
    f.perform(kMeasuring);
    QList<int> expected;
    for (int t = kSweepStart; t <= kSweepEnd; t += 100) {
        expected << t;
    }
    const QList<int> moments = f.stepTimes(Zaehler, kSweepEnd);
    QCOMPARE(moments, expected);
    QCOMPARE(Zaehler, 52);
    QVERIFY(!f.bild->Timer2->enabled());
    QVERIFY(f.bild->Timer3->enabled());
}

void TestKord6Aperture::firstSweepTickRepeatsTheSetUp() {
    Kord6Fixture f;
    f.perform(kMeasuring);
    f.clock.advance(kSweepStart - 1);
    const QImage before = f.picture();
    f.clock.advance(1);
    QCOMPARE(Zaehler, 1);
    QCOMPARE(f.picture(), before);
    f.clock.advance(100);
    QVERIFY(f.picture() != before);
}

void TestKord6Aperture::pictureFacts_data() {
    chaptertest::addPictureFactColumns();
    using E = Expect;

    // ---- The set-up. ----
    fact("underline", kSetUp, 0, QRect(30, 40, 330, 1), clNavy, E::All);
    fact("white panel's left edge", kSetUp, 0, QRect(5, 250, 1, 60), clWhite, E::All);
    fact("far-field condition box", kSetUp, 0, QRect(350, 120, 90, 1), clNavy, E::All);
    fact("fraction bar", kSetUp, 0, QRect(395, 138, 25, 1), clRed, E::All);
    fact("sender", kSetUp, 0, QRect(80, 350, 41, 1), clBlack, E::All);
    fact("receiver", kSetUp, 0, QRect(380, 350, 41, 1), clBlack, E::All);
    fact("fibre cladding", kSetUp, 0, QRect(121, 363, 79, 1), clGray, E::All);
    fact("fibre core", kSetUp, 0, QRect(121, 364, 79, 1), clTeal, E::All);
    fact("fibre axis", kSetUp, 0, QRect(121, 365, 79, 1), clAqua, E::All);
    fact("probe path", kSetUp, 0, QRect(265, 340, 11, 50), clSilver, E::Contains);
    fact("cone", kSetUp, 0, QRect(201, 340, 62, 51), clFuchsia, E::Contains);
    fact("angle axis", kSetUp, 0, QRect(500, 400, 90, 1), clBlack, E::All);
    fact("power axis", kSetUp, 0, QRect(590, 271, 1, 130), clBlack, E::All);
    fact("mark of the value 1", kSetUp, 0, QRect(588, 300, 4, 1), clBlack, E::All);
    fact("distance L", kSetUp, 0, QRect(203, 415, 69, 1), clBlack, E::All);
    fact("rows below 540 untouched", kSetUp, 0, QRect(0, 540, 792, 33), clSilver, E::All);
    fact("no text under the panel yet", kSetUp, 0, QRect(40, 470, 740, 20), clNavy, E::None);

    // ---- The measurement. ----
    fact("second press: its sentence", kMeasuring, 0, QRect(50, 475, 600, 16), clNavy, E::Contains);
    fact("sweep: the cable below the axis at +16°", kMeasuring, 3000, QRect(280, 367, 99, 40),
         clBlack, E::Contains);
    fact("curve early", kMeasuring, kCurve - 1, QRect(515, 400, 1, 1), clRed, E::None);
    fact("curve starts at 515", kMeasuring, kCurve, QRect(515, 400, 1, 1), clRed, E::All);
    fact("curve through the top", kMeasuring, kCurve, QRect(589, 300, 3, 1), clRed, E::All);
    fact("step 3: Theta in red", kMeasuring, 10200, QRect(240, 495, 12, 18), clRed, E::Contains);
    fact("tangents early", kMeasuring, kTangents - 1, QRect(545, 345, 12, 15), clSilver, E::None);
    fact("tangents dotted with the inherited silver brush", kMeasuring, kTangents,
         QRect(545, 345, 12, 15), clSilver, E::Contains);
    fact("tangents dotted in black", kMeasuring, kTangents, QRect(545, 345, 12, 15), clBlack,
         E::Contains);
    fact("feet of the tangents", kMeasuring, kFeet, QRect(527, 401, 1, 19), clBlack, E::All);
    fact("dimension line of Theta", kMeasuring, kFeet, QRect(532, 415, 48, 1), clBlack, E::All);
    fact("step 6 clears under the panel", kMeasuring, 16200, QRect(40, 495, 740, 45), clNavy,
         E::None);
    fact("10 % level dash-dot with white gaps", kMeasuring, kTenPercent, QRect(505, 390, 170, 1),
         clWhite, E::Contains);
    fact("10 % level black dashes", kMeasuring, kTenPercent, QRect(505, 390, 20, 1), clBlack,
         E::Contains);
    fact("10 % level without silver", kMeasuring, kTenPercent, QRect(505, 390, 170, 1), clSilver,
         E::None);
    fact("formula box", kMeasuring, kFormula, QRect(445, 500, 110, 1), clBlack, E::All);
    fact("formula's fraction bar", kMeasuring, kFormula, QRect(518, 518, 12, 1), clRed, E::All);
}

void TestKord6Aperture::pictureFacts() {
    QVERIFY(chaptertest::pictureFactHolds());
}

void TestKord6Aperture::backDuringTheSweepThenSetUpAfresh() {
    QImage setUp;
    {
        Kord6Fixture d;
        d.perform(kSetUp);
        setUp = d.picture();
    }
    Kord6Fixture f;
    f.perform(kMeasuring);
    f.clock.advance(4000);
    const int sondeY = U6::SondeY;
    f.bild->Button5->click();
    f.clock.advance(10000);
    QCOMPARE(U6::SondeY, sondeY); // stopped with the probe where it was
    f.bild->Button2->click();
    QCOMPARE(f.bild->Button2->caption(), QStringLiteral("Start Messung"));
    QCOMPARE(f.picture(), setUp);
}

QTEST_MAIN(TestKord6Aperture)
#include "tst_kord6_aperture.moc"
