// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 5, fibre gap: the set-up with the track bar, a run tick by tick on the stepped clock
// with its telling values per angle, the collection of up to five curves with their value
// table, and the sixth run that starts a new diagram.

#include "Kord5Fixture.h"
#include "core/chapters/SurfaceChecks.h"
#include "draw/Rounding.h"

#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>

using namespace kord;
using namespace kord5test;
using chaptertest::countPixels;
using chaptertest::Expect;
using chaptertest::holds;

namespace {

constexpr int kTick = 75;
constexpr int kDrawingTicks = 60; // the tick after these ends the run
constexpr std::array<Colour, 5> kColours{clNavy, clRed, clGreen, clFuchsia, clBlue};

// The curves right of the y axis and above the x axis, and the value table.
const QRect kCurveArea(561, 310, 179, 90);
const QRect kTable(475, 435, 300, 45);
QRect tableColumn(int kurve) {
    return {510 + 50 * kurve, 435, 48, 35};
}

// The pixels of `r` in `colour` or close to it: text is smoothed at its edges, so only the
// cores of its strokes have the font colour itself.
int inkOf(const draw::Surface& s, const QRect& r, Colour colour) {
    const QColor want = QColor::fromRgb(static_cast<QRgb>(colour));
    int found = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor have = QColor::fromRgb(static_cast<QRgb>(s.pixel(x, y)));
            const int distance =
                std::max({std::abs(have.red() - want.red()), std::abs(have.green() - want.green()),
                          std::abs(have.blue() - want.blue())});
            found += distance <= 48 ? 1 : 0;
        }
    }
    return found;
}

} // namespace

class TestKord5Gap : public QObject {
    Q_OBJECT
private slots:
    void setupDrawsFibresTouching();
    void startReadsTheAngleOnce();
    void runTellingValues_data();
    void runTellingValues();
    void firstPieceEndsAt565AndSecondStartsAt562();
    void receivingFibreMovesOneColumnPerTick_data();
    void receivingFibreMovesOneColumnPerTick();
    void coneEdgesAndAxisAreDotted();
    void gapLabelAppearsOnceWideEnough();
    void fiveCurvesCollectWithTheirTable();
    void sixthRunStartsANewDiagram();
    void nextCurveRedrawsTheFibres();
};

void TestKord5Gap::setupDrawsFibresTouching() {
    Fixture f;
    f.press(2);
    QCOMPARE(f.bild->Button2->caption(), QStringLiteral("Start Beispiel"));
    QCOMPARE(U5::Kurve, 0);
    QVERIFY(f.bild->TrackBar1->isVisible());
    QVERIFY(f.bild->StaticText1->isVisible());
    // The cores from x 50 to 150 between y 320 and 380, both end faces at x 100.
    QVERIFY(holds(f.surface(), QRect(50, 320, 101, 1), clBlack, Expect::All));
    QVERIFY(holds(f.surface(), QRect(50, 380, 101, 1), clBlack, Expect::All));
    QVERIFY(holds(f.surface(), QRect(100, 320, 1, 60), clBlack, Expect::All));
    QVERIFY(holds(f.surface(), QRect(120, 360, 30, 19), clAqua, Expect::All));
    // The cross-section: aqua inside a black outline of diameter 60 about (369, 350).
    QCOMPARE(f.pixel(369, 350), clAqua);
    QCOMPARE(f.pixel(339, 350), clBlack);
    QCOMPARE(f.pixel(338, 350), clWhite);
    // The axes, and no curve yet.
    QVERIFY(holds(f.surface(), QRect(560, 301, 1, 99), clBlack, Expect::All));
    QVERIFY(holds(f.surface(), QRect(560, 400, 190, 1), clBlack, Expect::All));
    for (Colour colour : kColours) {
        if (colour != clNavy) {
            QVERIFY(holds(f.surface(), kCurveArea, colour, Expect::None));
        }
    }
    QVERIFY(holds(f.surface(), kTable, clBlack, Expect::None));
    QCOMPARE(f.bild->enabledTimers(), 0);
}

void TestKord5Gap::startReadsTheAngleOnce() {
    Fixture f;
    f.perform({"2", "t17", "2"});
    QCOMPARE(U5::Winkel, 17);
    QCOMPARE(U5::Apertur, static_cast<float>(std::sin(17 * M_PI / 180)));
    QCOMPARE(U5::Zaehler, 0);
    QVERIFY(!f.bild->Button2->isEnabled());
    QCOMPARE(f.enabledTimer(), 2);
    // "Bitte zuerst auswählen:" is gone, the table heads stand in black.
    QVERIFY(holds(f.surface(), QRect(50, 450, 160, 25), clBlack, Expect::None));
    QVERIFY(holds(f.surface(), QRect(475, 432, 30, 40), clBlack, Expect::Contains));
    // Setting the position during the run changes the shown angle only.
    f.bild->TrackBar1->setPosition(25);
    QCOMPARE(f.bild->StaticText1->caption(), QStringLiteral("25°"));
    f.play(kTick);
    QCOMPARE(U5::Winkel, 17);
}

// After the 60 drawing ticks: the curve's end point (the pen stands there, its pixel left
// out), the light spot's outer rim, the value table's aperture text.
void TestKord5Gap::runTellingValues_data() {
    QTest::addColumn<int>("angle");
    QTest::addColumn<int>("endY");
    QTest::addColumn<int>("radius");
    QTest::addColumn<QString>("aperture");
    QTest::addRow("5°") << 5 << 394 << 37 << "0.0872";
    QTest::addRow("15°") << 15 << 381 << 48 << "0.2588";
    QTest::addRow("30°") << 30 << 356 << 67 << "0.5000";
}

void TestKord5Gap::runTellingValues() {
    QFETCH(int, angle);
    QFETCH(int, endY);
    QFETCH(int, radius);
    QFETCH(QString, aperture);
    Fixture f;
    f.perform({"2", "t" + QString::number(angle), "2"});
    QCOMPARE(QString::fromStdString(U5::Zahltext), aperture);
    f.play(kDrawingTicks * kTick);
    QVERIFY(f.bild->Timer2->enabled());
    QCOMPARE(f.surface().penPos(), (draw::Point{710, endY}));
    QCOMPARE(f.pixel(710, endY), clWhite);
    QVERIFY(chaptertest::colourNear(f.surface(), 709, endY, clNavy, 1));
    // The rim: a black circle of the radius about (369, 350), yellow just inside it.
    QCOMPARE(f.pixel(369 - radius, 350), clBlack);
    QCOMPARE(f.pixel(368 - radius, 350), clWhite);
    QCOMPARE(f.pixel(370 - radius, 350), clYellow);
    QVERIFY(holds(f.surface(), QRect(360, 350 - radius, 18, 1), clBlack, Expect::Contains));
    QVERIFY(holds(f.surface(), QRect(340, 349 - radius, 58, 1), clBlack, Expect::None));
    // The cone at the receiving end face, and the table column in navy.
    QCOMPARE(f.pixel(159, 350), clYellow);
    QVERIFY(inkOf(f.surface(), tableColumn(0), clNavy) > 20);

    f.play(kTick);
    QVERIFY(!f.bild->Timer2->enabled());
    QCOMPARE(U5::Zaehler, kDrawingTicks + 1);
    QCOMPARE(U5::Abstandsstufe, 1);
    QVERIFY(f.bild->Button2->isEnabled());
    QCOMPARE(f.bild->Button2->caption(), QStringLiteral("noch einmal"));
    QCOMPARE(f.bild->Timer2->interval(), kTick);
}

void TestKord5Gap::firstPieceEndsAt565AndSecondStartsAt562() {
    Fixture f;
    f.perform({"2", "t30", "2"});
    f.play(kTick);
    QCOMPARE(f.surface().penPos(), (draw::Point{565, 399}));
    // The first piece runs from (560, 400): it passes x 562 on row 400.
    QCOMPARE(f.pixel(562, 400), clNavy);
    QCOMPARE(f.pixel(562, 399), clWhite);
    f.play(kTick);
    // The second piece starts again at x 562, one row up.
    QCOMPARE(f.surface().penPos(), (draw::Point{565, 399}));
    QCOMPARE(f.pixel(562, 399), clNavy);
    QCOMPARE(f.pixel(561, 399), clWhite);
    f.play(kTick);
    QCOMPARE(f.surface().penPos().x, 568);
}

void TestKord5Gap::receivingFibreMovesOneColumnPerTick_data() {
    QTest::addColumn<int>("ticks");
    QTest::addRow("1") << 1;
    QTest::addRow("9, last arrowhead pointing at the joint") << 9;
    QTest::addRow("10, arrowheads point outwards") << 10;
    QTest::addRow("60") << 60;
}

void TestKord5Gap::receivingFibreMovesOneColumnPerTick() {
    QFETCH(int, ticks);
    Fixture f;
    f.perform({"2", "t10", "2"});
    f.play(ticks * kTick);
    const int face = 100 + ticks; // the receiving end face
    const int end = 150 + ticks;  // the last column of its core
    QVERIFY(holds(f.surface(), QRect(face, 321, 1, 59), clBlack, Expect::All));
    QVERIFY(holds(f.surface(), QRect(face + 6, 330, end - face - 5, 10), clAqua, Expect::All));
    QCOMPARE(f.pixel(end, 320), clBlack);
    QCOMPARE(f.pixel(end, 380), clBlack);
    QCOMPARE(f.pixel(end + 1, 330), clWhite);
    // The light cone fills the gap (at first just the old end face's column).
    QCOMPARE(f.pixel(face - 1, 330), ticks > 1 ? clYellow : clBlack);
    // The arrowheads at the joint: pointing at it from both sides while the gap is narrow,
    // then pointing outwards from inside the gap, the right one riding on the end face.
    if (ticks < 10) {
        QCOMPARE(f.pixel(face + 5, 346), clBlack);
        QCOMPARE(f.pixel(98, 349), clBlack);
    } else {
        QCOMPARE(f.pixel(face - 4, 346), clBlack);
        QCOMPARE(f.pixel(98, 349), clAqua);
        QCOMPARE(f.pixel(104, 347), clBlack);
        // No left-pointing head is left over on the receiving side (row 350 is the axis).
        QVERIFY(holds(f.surface(), QRect(face + 1, 345, 5, 5), clBlack, Expect::None));
        QVERIFY(holds(f.surface(), QRect(face + 1, 351, 5, 5), clBlack, Expect::None));
    }
}

void TestKord5Gap::coneEdgesAndAxisAreDotted() {
    Fixture f;
    f.perform({"2", "t30", "2"});
    f.play(61 * kTick);
    // Columns x = d + 100 with e = d + 1 odd carry black dots on the axis and the cone edges.
    const float t = static_cast<float>(std::sin(M_PI / 6) / std::cos(M_PI / 6));
    for (int d = 2; d < 40; ++d) {
        const int g = R((d + 1) * static_cast<double>(t));
        const Colour expected = (d + 1) % 2 == 1 ? clBlack : clYellow;
        QCOMPARE(f.pixel(d + 100, 350), expected);
        QCOMPARE(f.pixel(d + 100, 320 - g), expected);
    }
    // Every fourth column the receiving core grew by carries a dot of its axis.
    QCOMPARE(f.pixel(162, 350), clBlack);
    QCOMPARE(f.pixel(163, 350), clAqua);
    QCOMPARE(f.pixel(166, 350), clBlack);
}

void TestKord5Gap::gapLabelAppearsOnceWideEnough() {
    Fixture f;
    f.perform({"2", "t10", "2"});
    const QRect label(113, 356, 22, 14);
    f.play(35 * kTick);
    QVERIFY(holds(f.surface(), label, clBlack, Expect::None));
    f.play(kTick);
    QVERIFY(holds(f.surface(), label, clBlack, Expect::Contains));
    QVERIFY(holds(f.surface(), label, clYellow, Expect::Contains)); // transparent text
}

void TestKord5Gap::fiveCurvesCollectWithTheirTable() {
    Fixture f;
    f.press(2);
    const int angles[] = {5, 10, 15, 20, 30};
    const QStringList apertures{"0.0872", "0.1736", "0.2588", "0.3420", "0.5000"};
    for (int kurve = 0; kurve < 5; ++kurve) {
        if (kurve > 0) {
            f.press(2); // "noch einmal"
        }
        QCOMPARE(U5::Kurve, kurve);
        f.perform({"t" + QString::number(angles[kurve]), "2"});
        QCOMPARE(QString::fromStdString(U5::Zahltext), apertures[kurve]);
        QVERIFY(f.playToEnd());
        QVERIFY(inkOf(f.surface(), tableColumn(kurve), kColours[std::size_t(kurve)]) > 20);
        QVERIFY(countPixels(f.surface(), kCurveArea, kColours[std::size_t(kurve)]) > 100);
    }
    // Each column holds only its own colour (and the white brush).
    for (int kurve = 0; kurve < 5; ++kurve) {
        for (int other = 0; other < 5; ++other) {
            if (other != kurve) {
                QCOMPARE(inkOf(f.surface(), tableColumn(kurve), kColours[std::size_t(other)]), 0);
            }
        }
    }
    // The steeper the angle, the higher the curve ends: 30° in blue far above 5° in navy.
    QVERIFY(chaptertest::colourNear(f.surface(), 709, 394, clNavy, 1));
    QVERIFY(chaptertest::colourNear(f.surface(), 709, 356, clBlue, 1));
}

void TestKord5Gap::sixthRunStartsANewDiagram() {
    Fixture f;
    f.press(2);
    for (int run = 0; run < 5; ++run) {
        f.perform({"t" + QString::number(5 + 5 * run), "2"});
        QVERIFY(f.playToEnd());
        f.press(2);
    }
    // The sixth preparation clears the table and the curves; axes and labels stay.
    QCOMPARE(U5::Kurve, 0);
    QVERIFY(holds(f.surface(), kTable, clWhite, Expect::All));
    QVERIFY(holds(f.surface(), kCurveArea, clWhite, Expect::All));
    QVERIFY(holds(f.surface(), QRect(560, 301, 1, 99), clBlack, Expect::All));
    QVERIFY(holds(f.surface(), QRect(560, 400, 190, 1), clBlack, Expect::All));
    QVERIFY(holds(f.surface(), QRect(520, 300, 35, 100), clBlack, Expect::Contains));
    f.perform({"t30", "2"});
    QVERIFY(f.playToEnd());
    QVERIFY(inkOf(f.surface(), tableColumn(0), clNavy) > 20);
    QVERIFY(holds(f.surface(), QRect(560, 435, 215, 45), clBlack, Expect::None));
    for (Colour colour : {clRed, clGreen, clFuchsia, clBlue}) {
        QVERIFY(holds(f.surface(), kCurveArea, colour, Expect::None));
        QCOMPARE(inkOf(f.surface(), kTable, colour), 0);
    }
    QVERIFY(chaptertest::colourNear(f.surface(), 709, 356, clNavy, 1));
}

void TestKord5Gap::nextCurveRedrawsTheFibres() {
    Fixture f;
    f.perform({"2", "t30", "2"});
    QVERIFY(f.playToEnd());
    f.press(2);
    QCOMPARE(U5::Abstandsstufe, 2);
    QCOMPARE(f.bild->Button2->caption(), QStringLiteral("Start Beispiel"));
    QVERIFY(f.bild->TrackBar1->isEnabled());
    // The cone and the light spot are gone; the fibres touch again.
    QVERIFY(holds(f.surface(), QRect(5, 280, 445, 169), clYellow, Expect::None));
    QVERIFY(holds(f.surface(), QRect(100, 320, 1, 60), clBlack, Expect::All));
    QCOMPARE(f.pixel(369, 350), clAqua);
    // The curve and its table column stay; "Bitte zuerst auswählen:" is back.
    QVERIFY(chaptertest::colourNear(f.surface(), 709, 356, clNavy, 1));
    QVERIFY(inkOf(f.surface(), tableColumn(0), clNavy) > 20);
    QVERIFY(holds(f.surface(), QRect(50, 455, 150, 20), clBlack, Expect::Contains));
}

QTEST_MAIN(TestKord5Gap)
#include "tst_kord5_gap.moc"
