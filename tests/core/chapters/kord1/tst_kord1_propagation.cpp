// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The propagation diagram, checked at the counter values where its facts arise: the computed
// ray positions with their rounding, the gap between the first ray and its reflection, the
// styled lines and their gap colours, the cladding reflection, the dotted continuations at
// the fibre end, and the summary box.

#include "Kord1TestSupport.h"
#include "core/chapters/SurfaceChecks.h"
#include "forms/Button.h"

#include <QTest>
#include <set>

using namespace kord1test;
using chaptertest::colourName;
using chaptertest::countPixels;
using namespace kord;

namespace {

// Plays the second diagram up to the end of the tick of timer `timer` (5 ... 11) that began
// with its counter at `value`; timer 0 stops right after the press of "Weiter".
bool playTo(Chapter1& ch, int timer, int value) {
    ch.bild->Button1->click();
    ch.bild->Button1->click();
    return timer == 0 || ch.runThroughTick(timer, value);
}

} // namespace

class TestKord1Propagation : public QObject {
    Q_OBJECT
private slots:
    void pixelsAtTheirTick_data();
    void pixelsAtTheirTick();
    void fibreEdgeWidths_data();
    void fibreEdgeWidths();
    void styledLinesTakeTheirGapColour_data();
    void styledLinesTakeTheirGapColour();
    void blueRayRoundsHalvesToEven_data();
    void blueRayRoundsHalvesToEven();
    void claddingReflectionIsSinglePixels();
    void dottedContinuationsOnlyNearTheEndFace();
    void textsOfTheFinishedPicture_data();
    void textsOfTheFinishedPicture();
};

void TestKord1Propagation::pixelsAtTheirTick_data() {
    QTest::addColumn<int>("timer");
    QTest::addColumn<int>("value");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<Colour>("colour");

    // Timer5 and Timer6: the red ray stops two pixels short of its reflection, so the black
    // core boundary shows between them.
    QTest::addRow("first ray starts on the axis") << 5 << 1 << 15 << 200 << clRed;
    QTest::addRow("first ray's last start point") << 5 << 149 << 311 << 235 << clRed;
    QTest::addRow("first ray's last pixel") << 6 << 151 << 312 << 235 << clRed;
    QTest::addRow("boundary black at 313") << 6 << 151 << 313 << 235 << clBlack;
    QTest::addRow("boundary black at 314") << 6 << 151 << 314 << 235 << clBlack;
    QTest::addRow("reflection starts at 315") << 6 << 151 << 315 << 235 << clRed;
    QTest::addRow("reflected ray's last start point") << 6 << 383 << 779 << 181 << clRed;
    QTest::addRow("reflected ray stops before x 781") << 6 << 383 << 781 << 181 << clSilver;

    // Timer10: the rays at the acceptance angle; the fuchsia one is drawn second each tick.
    QTest::addRow("red ray comes from (250, 300)") << 10 << 1 << 250 << 300 << clRed;
    QTest::addRow("fuchsia ray comes from (250, 400)") << 10 << 1 << 250 << 400 << clFuchsia;
    QTest::addRow("red ray meets the core edge on the end face") << 10 << 51 << 300 << 320 << clRed;
    QTest::addRow("fuchsia ray meets the core edge on the end face")
        << 10 << 51 << 300 << 380 << clFuchsia;
    QTest::addRow("rays cross on the axis at 450, fuchsia on top")
        << 10 << 201 << 450 << 350 << clFuchsia;
    QTest::addRow("red ray reaches the lower core boundary") << 10 << 351 << 600 << 380 << clRed;
    QTest::addRow("fuchsia ray reaches the upper core boundary")
        << 10 << 351 << 600 << 320 << clFuchsia;
    QTest::addRow("red reflection's last start point") << 10 << 380 << 629 << 374 << clRed;
    QTest::addRow("fuchsia reflection's last start point") << 10 << 380 << 629 << 326 << clFuchsia;

    // Timer11: the yellow box with its red outline and the root sign.
    QTest::addRow("box outline left") << 11 << 3 << 280 << 450 << clRed;
    QTest::addRow("box outline right") << 11 << 3 << 489 << 450 << clRed;
    QTest::addRow("box ends before 490") << 11 << 3 << 490 << 450 << clSilver;
    QTest::addRow("box filled yellow") << 11 << 3 << 285 << 435 << clYellow;
    QTest::addRow("root sign's tick") << 11 << 3 << 393 << 445 << clRed;
    QTest::addRow("root sign's stem") << 11 << 3 << 395 << 452 << clRed;
    QTest::addRow("root sign's bar") << 11 << 3 << 430 << 440 << clRed;
    QTest::addRow("root sign's bar ends before 460") << 11 << 3 << 460 << 440 << clYellow;
}

void TestKord1Propagation::pixelsAtTheirTick() {
    QFETCH(int, timer);
    QFETCH(int, value);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(Colour, colour);
    Chapter1 ch;
    QVERIFY(playTo(ch, timer, value));
    QCOMPARE(colourName(ch.pixel(x, y)), colourName(colour));
}

void TestKord1Propagation::fibreEdgeWidths_data() {
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("width");
    QTest::addRow("upper cladding edge two wide") << 150 << 2;
    QTest::addRow("lower cladding edge two wide") << 250 << 2;
    QTest::addRow("upper core boundary one wide") << 165 << 1;
    QTest::addRow("lower core boundary one wide") << 235 << 1;
}

void TestKord1Propagation::fibreEdgeWidths() {
    QFETCH(int, y);
    QFETCH(int, width);
    Chapter1 ch;
    QVERIFY(playTo(ch, 0, 0));
    const int black = countPixels(ch.canvas(), QRect(400, y - 3, 1, 7), clBlack);
    QCOMPARE(black, width);
    QCOMPARE(ch.pixel(400, y), clBlack);
}

void TestKord1Propagation::styledLinesTakeTheirGapColour_data() {
    QTest::addColumn<int>("timer");
    QTest::addColumn<int>("value");
    QTest::addColumn<QRect>("pixels"); // a row or column of the line, away from its ends
    QTest::addColumn<Colour>("ink");
    QTest::addColumn<Colour>("gap");
    QTest::addRow("fibre axis dashed, aqua gaps")
        << 0 << 0 << QRect(20, 200, 750, 1) << clBlack << clAqua;
    QTest::addRow("normal at the reflection dotted, aqua gaps")
        << 5 << 150 << QRect(315, 208, 1, 26) << clRed << clAqua;
    QTest::addRow("normal at the refraction dotted, aqua gaps")
        << 8 << 100 << QRect(215, 208, 1, 26) << clBlue << clAqua;
    QTest::addRow("axis in the fibre piece dash-dotted, aqua gaps")
        << 9 << 1 << QRect(302, 350, 326, 1) << clBlack << clAqua;
    QTest::addRow("axis before the end face dash-dotted, silver gaps")
        << 9 << 1 << QRect(266, 350, 33, 1) << clBlack << clSilver;
    QTest::addRow("cut at the right dotted, silver gaps")
        << 9 << 1 << QRect(630, 311, 1, 78) << clBlack << clSilver;
    QTest::addRow("normal on the fibre piece dotted, aqua gaps")
        << 10 << 381 << QRect(600, 322, 1, 26) << clRed << clAqua;
}

void TestKord1Propagation::styledLinesTakeTheirGapColour() {
    QFETCH(int, timer);
    QFETCH(int, value);
    QFETCH(QRect, pixels);
    QFETCH(Colour, ink);
    QFETCH(Colour, gap);
    Chapter1 ch;
    QVERIFY(playTo(ch, timer, value));
    QCOMPARE(chaptertest::coloursIn(ch.surface(), pixels), (std::set<Colour>{ink, gap}));
}

void TestKord1Propagation::blueRayRoundsHalvesToEven_data() {
    QTest::addColumn<int>("step");
    QTest::addColumn<int>("expectedY");
    // The point of step P is the first pixel of the segment of step P + 1, at x = 2P + 15.
    QTest::addRow("P 10: 3.5 up to 4") << 10 << 204;
    QTest::addRow("P 30: 10.5 down to 10") << 30 << 210;
    QTest::addRow("P 50: 17.5 up to 18") << 50 << 218;
    QTest::addRow("P 70: 24.5 down to 24") << 70 << 224;
    QTest::addRow("P 90: 31.5 up to 32") << 90 << 232;
    QTest::addRow("P 140 in the cladding: 3.5 up to 4") << 140 << 239;
    QTest::addRow("P 220 in the cladding: 10.5 down to 10") << 220 << 245;
}

void TestKord1Propagation::blueRayRoundsHalvesToEven() {
    QFETCH(int, step);
    QFETCH(int, expectedY);
    Chapter1 ch;
    QVERIFY(playTo(ch, 8, step + 1));
    const int x = 2 * step + 15;
    QList<int> blueRows;
    for (int y = 150; y <= 252; ++y) {
        if (ch.pixel(x, y) == clBlue) {
            blueRows << y;
        }
    }
    QCOMPARE(blueRows, QList<int>{expectedY});
}

// The light reflected at the cladding's outer edge: single blue pixels in every other column,
// from (559, 249) up to (779, 239), never falling back.
void TestKord1Propagation::claddingReflectionIsSinglePixels() {
    Chapter1 ch;
    QVERIFY(playTo(ch, 8, 383));
    QCOMPARE(ch.pixel(559, 249), clBlue);
    QCOMPARE(ch.pixel(779, 239), clBlue);
    int previous = 249;
    for (int x = 557; x <= 781; ++x) {
        QList<int> blueRows;
        for (int y = 236; y <= 252; ++y) {
            if (ch.pixel(x, y) == clBlue) {
                blueRows << y;
            }
        }
        const bool dotColumn = x >= 559 && x <= 779 && x % 2 == 1;
        QVERIFY2(blueRows.size() == (dotColumn ? 1 : 0), qPrintable(QString::number(x)));
        if (dotColumn) {
            QVERIFY2(blueRows.front() <= previous, qPrintable(QString::number(x)));
            previous = blueRows.front();
        }
    }
    QCOMPARE(previous, 239);
}

// Every third step from 51 to 123 marks where the entering rays would run on without the end
// face; the marks stop where the rays are well inside the fibre. The marks of steps 51 and 53
// fall on the rays themselves, so the check starts at 54. The marks are looked at before step
// 126 writes its texts and arcs over some of them.
void TestKord1Propagation::dottedContinuationsOnlyNearTheEndFace() {
    Chapter1 ch;
    const auto checkSteps = [&ch](int first, int last) {
        for (int p = first; p <= last; ++p) {
            const int x = p + 250;
            const int dy = (2 * (p - 50) + 2) / 5; // nearest row; 2(P - 50)/5 is never a half
            const bool dotted = p % 3 == 0 && p <= 123;
            if ((ch.pixel(x, 320 + dy) == clRed) != dotted ||
                (ch.pixel(x, 380 - dy) == clFuchsia) != dotted) {
                return p;
            }
        }
        return 0;
    };
    QVERIFY(playTo(ch, 10, 125));
    QCOMPARE(checkSteps(54, 125), 0);
    QVERIFY(ch.runThroughTick(ch.bild->Timer10, UnitKord1::Phase, 150));
    QCOMPARE(checkSteps(126, 150), 0);
}

void TestKord1Propagation::textsOfTheFinishedPicture_data() {
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("points");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<bool>("shown");
    // arcsin 0.1712 is 9.86°.
    QTest::addRow("acceptance angle 9.9 degrees")
        << 677 << 483 << "= 9.9°" << 10 << clBlack << true;
    QTest::addRow("not 9.8 degrees") << 677 << 483 << "= 9.8°" << 10 << clBlack << false;
    QTest::addRow("cladding modes in blue") << 205 << 110 << "Mantelmoden" << 10 << clBlue << true;
    QTest::addRow("values heading in red")
        << 655 << 430 << "für o.a. Brechzahlen:" << 10 << clRed << true;
    QTest::addRow("summary heading 12 pt")
        << 50 << 425 << "Zusammenhänge:" << 12 << clBlack << true;
}

void TestKord1Propagation::textsOfTheFinishedPicture() {
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, text);
    QFETCH(int, points);
    QFETCH(Colour, colour);
    QFETCH(bool, shown);
    Chapter1 ch;
    QVERIFY(playTo(ch, 0, 0));
    QVERIFY(ch.playToEnd());
    QCOMPARE(
        showsText(ch.canvas(), x, y, text.toUtf8().constData(), "Arial", points, colour, clSilver),
        shown);
}

QTEST_MAIN(TestKord1Propagation)
#include "tst_kord1_propagation.moc"
