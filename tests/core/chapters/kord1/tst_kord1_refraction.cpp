// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The refraction and reflection diagram, checked tick by tick at the counter values where
// its facts arise: the ends of the three rays, the normal, the sample lines of the texts, the
// angle arcs, the ticks that only hand over, and the mended subscripts.

#include "Kord1TestSupport.h"
#include "core/chapters/SurfaceChecks.h"
#include "forms/Button.h"

#include <QTest>

using namespace kord1test;
using chaptertest::colourNear;
using namespace kord;

namespace {

// Plays the first diagram up to the end of the tick of timer `timer` (1 ... 4) that began with
// its counter at `value`; timer 0 stops right after the press of "Start".
bool playTo(Chapter1& ch, int timer, int value) {
    ch.bild->Button1->click();
    return timer == 0 || ch.runThroughTick(timer, value);
}

} // namespace

class TestKord1Refraction : public QObject {
    Q_OBJECT
private slots:
    void pixelsAtTheirTick_data();
    void pixelsAtTheirTick();
    void normalDrawnOnceUnderTheRays();
    void textsOfTheFinishedPicture_data();
    void textsOfTheFinishedPicture();
};

void TestKord1Refraction::pixelsAtTheirTick_data() {
    QTest::addColumn<int>("timer");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<int>("radius"); // 0: that pixel; otherwise any pixel this close
    QTest::addColumn<bool>("present");

    // Set-up: the two media meet at y 365 and end at x 780.
    QTest::addRow("medium 1 aqua down to row 364") << 0 << 0 << 400 << 364 << clAqua << 0 << true;
    QTest::addRow("medium 2 white from row 365") << 0 << 0 << 400 << 365 << clWhite << 0 << true;
    QTest::addRow("medium 2 ends above row 515") << 0 << 0 << 400 << 515 << clSilver << 0 << true;
    QTest::addRow("media end before x 780") << 0 << 0 << 780 << 300 << clSilver << 0 << true;
    QTest::addRow("text band silver") << 0 << 0 << 400 << 100 << clSilver << 0 << true;

    // Timer1: the coloured samples in the gaps of the texts, the fraction bar.
    QTest::addRow("red sample starts at 240") << 1 << 0 << 240 << 34 << clRed << 0 << true;
    QTest::addRow("red sample ends before 255") << 1 << 0 << 255 << 34 << clRed << 0 << false;
    QTest::addRow("fraction bar left part") << 1 << 0 << 630 << 44 << clRed << 0 << true;
    QTest::addRow("fraction bar right end") << 1 << 0 << 684 << 44 << clRed << 0 << true;
    QTest::addRow("fuchsia sample") << 1 << 2 << 185 << 74 << clFuchsia << 0 << true;
    QTest::addRow("fuchsia sample ends before 200")
        << 1 << 2 << 200 << 74 << clFuchsia << 0 << false;
    QTest::addRow("green sample") << 1 << 4 << 354 << 114 << clGreen << 0 << true;

    // Timer2: the red ray, its normal and its angles.
    QTest::addRow("incident ray starts at (85, 165)") << 2 << 1 << 85 << 165 << clRed << 0 << true;
    QTest::addRow("incident ray at step 50") << 2 << 51 << 235 << 265 << clRed << 0 << true;
    QTest::addRow("point of incidence not drawn at Z 100")
        << 2 << 100 << 385 << 365 << clWhite << 0 << true;
    QTest::addRow("no normal before Z 101") << 2 << 100 << 385 << 200 << clAqua << 0 << true;
    QTest::addRow("normal in medium 1") << 2 << 101 << 385 << 200 << clBlack << 0 << true;
    QTest::addRow("normal in medium 2") << 2 << 101 << 385 << 450 << clBlack << 0 << true;
    QTest::addRow("normal's last pixel") << 2 << 101 << 385 << 514 << clBlack << 0 << true;
    QTest::addRow("normal ends before 515") << 2 << 101 << 385 << 515 << clSilver << 0 << true;
    QTest::addRow("normal starts at 165") << 2 << 101 << 385 << 164 << clSilver << 0 << true;
    QTest::addRow("incidence arc on the upper left")
        << 2 << 101 << 358 << 342 << clRed << 2 << true;
    QTest::addRow("incidence arc not the long way round")
        << 2 << 101 << 385 << 400 << clRed << 2 << false;
    QTest::addRow("refracted ray at step 110") << 2 << 111 << 415 << 375 << clRed << 0 << true;
    QTest::addRow("refraction arc below the boundary")
        << 2 << 116 << 395 << 398 << clRed << 2 << true;
    QTest::addRow("refracted ray's last start point")
        << 2 << 232 << 778 << 496 << clRed << 0 << true;
    QTest::addRow("refracted ray stops before x 781")
        << 2 << 232 << 781 << 497 << clSilver << 0 << true;

    // Timer3: the fuchsia ray keeps the pen of the fuchsia sample.
    QTest::addRow("critical ray starts at (15, 180)")
        << 3 << 1 << 15 << 180 << clFuchsia << 0 << true;
    QTest::addRow("critical ray at step 183") << 3 << 184 << 381 << 363 << clFuchsia << 0 << true;
    QTest::addRow("along the boundary over the normal")
        << 3 << 186 << 385 << 365 << clFuchsia << 0 << true;
    QTest::addRow("along the boundary at step 299")
        << 3 << 300 << 613 << 365 << clFuchsia << 0 << true;
    QTest::addRow("right angle arc to the lower right")
        << 3 << 220 << 420 << 400 << clFuchsia << 2 << true;
    QTest::addRow("right angle arc not to the lower left")
        << 3 << 220 << 350 << 400 << clFuchsia << 2 << false;
    QTest::addRow("boundary ray's last pixel") << 3 << 383 << 780 << 365 << clFuchsia << 0 << true;
    QTest::addRow("boundary ray stops before x 781")
        << 3 << 383 << 781 << 365 << clSilver << 0 << true;

    // Timer4: the green ray and its reflection.
    QTest::addRow("green ray starts at (15, 242)") << 4 << 1 << 15 << 242 << clGreen << 0 << true;
    QTest::addRow("reflection starts at (387, 364)")
        << 4 << 125 << 387 << 364 << clGreen << 0 << true;
    QTest::addRow("reflected ray's last start point")
        << 4 << 255 << 777 << 234 << clGreen << 0 << true;
    QTest::addRow("reflected ray stops before (780, 233)")
        << 4 << 255 << 780 << 233 << clSilver << 0 << true;
}

void TestKord1Refraction::pixelsAtTheirTick() {
    QFETCH(int, timer);
    QFETCH(int, value);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(Colour, colour);
    QFETCH(int, radius);
    QFETCH(bool, present);
    Chapter1 ch;
    QVERIFY(playTo(ch, timer, value));
    if (radius == 0) {
        QCOMPARE(ch.pixel(x, y) == colour, present);
    } else {
        QCOMPARE(colourNear(ch.canvas(), x, y, colour, radius), present);
    }
}

// The normal appears with the refracted ray's first segment, and neither of the later rays
// draws it again: where they cross it at the point of incidence, their colour stays.
void TestKord1Refraction::normalDrawnOnceUnderTheRays() {
    Chapter1 ch;
    QVERIFY(playTo(ch, 2, 100));
    for (int y = 166; y < 365; ++y) {
        QVERIFY2(ch.pixel(385, y) != clBlack, qPrintable(QString::number(y)));
    }
    QVERIFY(ch.runThroughTick(ch.bild->Timer2, UnitKord1::Zaehler, 101));
    QCOMPARE(ch.pixel(385, 365), clBlack);
    QCOMPARE(ch.pixel(385, 250), clBlack);

    QVERIFY(ch.runThroughTick(ch.bild->Timer3, UnitKord1::Zaehler, 384));
    QCOMPARE(ch.pixel(385, 365), clFuchsia);
    QVERIFY(ch.playToEnd());
    QVERIFY(ch.pixel(385, 365) != clBlack);
    QCOMPARE(ch.pixel(385, 250), clBlack);
    QCOMPARE(ch.pixel(385, 450), clBlack);
}

void TestKord1Refraction::textsOfTheFinishedPicture_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("points");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<Colour>("background");
    QTest::addColumn<bool>("shown");
    // sin α = n2/n1: the condition for the critical angle when n1 > n2.
    QTest::addRow("numerator subscript 2") << 149 << 70 << "2"
                                           << "Arial" << 8 << clBlack << clSilver << true;
    QTest::addRow("denominator subscript 1") << 169 << 70 << "1"
                                             << "Arial" << 8 << clBlack << clSilver << true;
    QTest::addRow("not n1 over n2") << 149 << 70 << "1"
                                    << "Arial" << 8 << clBlack << clSilver << false;
    QTest::addRow("Totalreflexion in quotes, green")
        << 470 << 125 << "\"Totalreflexion\"."
        << "Arial" << 10 << clGreen << clSilver << true;
    QTest::addRow("Grenzwinkel in fuchsia") << 275 << 85 << "Grenzwinkel"
                                            << "Arial" << 10 << clFuchsia << clSilver << true;
    QTest::addRow("reflection angle named in green on aqua")
        << 400 << 230 << "Reflexionsswinkel"
        << "arial" << 10 << clGreen << clAqua << true;
}

void TestKord1Refraction::textsOfTheFinishedPicture() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, text);
    QFETCH(QString, font);
    QFETCH(int, points);
    QFETCH(Colour, colour);
    QFETCH(Colour, background);
    QFETCH(bool, shown);
    Chapter1 ch;
    ch.bild->Button1->click();
    QVERIFY(ch.playToEnd());
    QCOMPARE(showsText(ch.canvas(), x, y, text.toUtf8().constData(), font.toLatin1().constData(),
                       points, colour, background),
             shown);
}

QTEST_MAIN(TestKord1Refraction)
#include "tst_kord1_refraction.moc"
