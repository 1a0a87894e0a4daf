// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 6, fault location: the principle page and the endless pulse-echo example with its
// clock Z, the pulses in the fibre, the recording on the oscillograph, the repetition of the
// cycle, and stopping and resuming.

#include "Kord6Fixture.h"
#include "chapters/framework/SharedProgress.h"
#include "core/chapters/SurfaceChecks.h"

#include <QTest>

using namespace kord;
namespace U6 = chapters::UnitKord6;
using chapters::UnitKord4::Zaehler;
using chaptertest::Expect;
using chaptertest::holds;
using chaptertest::Kord6Fixture;

namespace {

// The moment, after the example's press, of the tick with clock value z in cycle `cycle`
// (1, 2, ...): the first cycle waits two 200 ms ticks (Z = -2 and the launch at Z = 0), the
// ticks from Z = 2 to Z = 1120 come every 10 ms, and each later launch 500 ms after that.
int momentOf(int cycle, int z) {
    const int launch = cycle == 1 ? 400 : 6500 + (cycle - 2) * 6100;
    return launch + 5 * z;
}

struct Fixture : Kord6Fixture {
    int elapsed = 0;
    Fixture() { perform({"3", "3"}); }
    // Plays on to the tick with clock value z of the given cycle.
    void playTo(int cycle, int z) {
        const int moment = momentOf(cycle, z);
        clock.advance(moment - elapsed);
        elapsed = moment;
    }
    // The x of the fuchsia 2 x 2 blocks in the fibre's core.
    QList<int> pulses() const {
        QList<int> found;
        for (int x = 140; x <= 705; ++x) {
            if (surface().pixel(x, 350) == clFuchsia && surface().pixel(x + 1, 350) == clFuchsia &&
                surface().pixel(x, 351) == clFuchsia && surface().pixel(x + 1, 351) == clFuchsia) {
                found << x;
                ++x;
            }
        }
        return found;
    }
    int fuchsiaInCore() const {
        return chaptertest::countPixels(surface(), QRect(140, 350, 570, 2), clFuchsia);
    }
    // The rightmost black pixel of the recording's baseline.
    int recordedUpTo() const {
        int last = 0;
        for (int x = 31; x <= 78; ++x) { // inside the screen's outline
            if (surface().pixel(x, 360) == clBlack) {
                last = x;
            }
        }
        return last;
    }
};

} // namespace

class TestKord6FaultLocation : public QObject {
    Q_OBJECT
private slots:
    void principlePage_data();
    void principlePage();
    void firstTickDrawsNothing();
    void clockAndIntervals_data();
    void clockAndIntervals();
    void pulsesInTheFibre_data();
    void pulsesInTheFibre();
    void inhomogeneityMarkRestored_data();
    void inhomogeneityMarkRestored();
    void recordingDots_data();
    void recordingDots();
    void recordingColumnsAndFade();
    void labelsAlongTheCycle_data();
    void labelsAlongTheCycle();
    void laterLaunchOutlinesThePortInGrey();
    void cycleRepeats();
    void stopFreezesAndResumeContinues_data();
    void stopFreezesAndResumeContinues();
    void anHourOfPlayKeepsTheCycle();
    void exampleStartsAgainAtTwoHundred();
};

void TestKord6FaultLocation::principlePage_data() {
    QTest::addColumn<QRect>("area");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<Expect>("expect");
    using E = Expect;
    QTest::addRow("underline") << QRect(30, 40, 190, 1) << clNavy << E::All;
    QTest::addRow("underline ends at 219") << QRect(220, 40, 20, 1) << clNavy << E::None;
    QTest::addRow("formula box outline navy") << QRect(350, 152, 115, 1) << clNavy << E::All;
    QTest::addRow("formula's fraction bar") << QRect(400, 173, 40, 1) << clRed << E::All;
    QTest::addRow("white panel") << QRect(5, 240, 783, 50) << clWhite << E::All;
    QTest::addRow("oscillograph screen teal") << QRect(51, 386, 9, 40) << clTeal << E::All;
    QTest::addRow("screen picture in aqua") << QRect(60, 435, 5, 1) << clAqua << E::All;
    QTest::addRow("trigger box") << QRect(175, 325, 50, 1) << clBlack << E::All;
    QTest::addRow("fibre from the laser to the joint")
        << QRect(325, 350, 45, 1) << clTeal << E::All;
    QTest::addRow("joint") << QRect(599, 348, 1, 4) << clBlack << E::All;
    QTest::addRow("fibre behind the joint") << QRect(602, 350, 98, 1) << clTeal << E::All;
    QTest::addRow("beam splitter two pixels wide")
        << QRect(370, 345, 11, 11) << clFuchsia << E::Contains;
    QTest::addRow("outgoing power in red") << QRect(420, 314, 45, 30) << clRed << E::Contains;
    QTest::addRow("returning power in blue") << QRect(545, 350, 50, 35) << clBlue << E::Contains;
    QTest::addRow("closing text in blue") << QRect(30, 500, 700, 36) << clBlue << E::Contains;
    QTest::addRow("rows below 540 untouched") << QRect(0, 540, 792, 33) << clSilver << E::All;
}

void TestKord6FaultLocation::principlePage() {
    QFETCH(QRect, area);
    QFETCH(Colour, colour);
    QFETCH(Expect, expect);
    Kord6Fixture f;
    f.bild->Button3->click();
    QCOMPARE(f.bild->enabledTimers(), 0);
    QVERIFY(holds(f.surface(), area, colour, expect));
}

void TestKord6FaultLocation::firstTickDrawsNothing() {
    Fixture f;
    const QImage pressed = f.picture();
    QVERIFY(holds(f.surface(), QRect(5, 240, 783, 50), clWhite, Expect::All));
    QCOMPARE(f.surface().pixel(350, 350), clBlack); // the inhomogeneity mark
    QCOMPARE(f.bild->Timer1->interval(), 200);
    f.clock.advance(200);
    QCOMPARE(Zaehler, 0);
    QCOMPARE(f.picture(), pressed);
    f.clock.advance(200);
    QCOMPARE(Zaehler, 2);
    QVERIFY(f.picture() != pressed); // the laser fires on the second tick
}

void TestKord6FaultLocation::clockAndIntervals_data() {
    QTest::addColumn<int>("cycle");
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("interval"); // after the tick
    QTest::addRow("launch") << 1 << 0 << 10;
    QTest::addRow("outgoing pulse at the inhomogeneity") << 1 << 200 << 10;
    QTest::addRow("first echo recorded") << 1 << 402 << 10;
    QTest::addRow("second echo recorded") << 1 << 1102 << 10;
    QTest::addRow("fade") << 1 << 1120 << 500;
    QTest::addRow("second launch") << 2 << 0 << 10;
    QTest::addRow("second fade") << 2 << 1120 << 500;
    QTest::addRow("fifth cycle") << 5 << 550 << 10;
}

void TestKord6FaultLocation::clockAndIntervals() {
    QFETCH(int, cycle);
    QFETCH(int, z);
    QFETCH(int, interval);
    Fixture f;
    f.playTo(cycle, z);
    QCOMPARE(Zaehler, z == 1120 ? 0 : z + 2);
    QCOMPARE(f.bild->Timer1->interval(), interval);
    // No tick comes before the next one is due.
    f.clock.advance(interval - 1);
    QCOMPARE(Zaehler, z == 1120 ? 0 : z + 2);
    f.clock.advance(1);
    QCOMPARE(Zaehler, z == 1120 ? 2 : z + 4);
}

void TestKord6FaultLocation::pulsesInTheFibre_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<QList<int>>("blocks");
    QTest::addRow("departure") << 2 << QList<int>{152};
    QTest::addRow("outgoing") << 100 << QList<int>{250};
    QTest::addRow("at the inhomogeneity") << 200 << QList<int>{350};
    QTest::addRow("first echo starts back") << 202 << QList<int>{347, 352};
    QTest::addRow("both moving") << 300 << QList<int>{249, 450};
    QTest::addRow("first echo at the port") << 400 << QList<int>{149, 550};
    QTest::addRow("first echo arrived") << 402 << QList<int>{552};
    QTest::addRow("outgoing at the fibre end") << 550 << QList<int>{700};
    QTest::addRow("second echo starts back") << 552 << QList<int>{698};
    QTest::addRow("second echo passing the mark") << 900 << QList<int>{350};
    QTest::addRow("second echo at the port") << 1100 << QList<int>{150};
    QTest::addRow("second echo arrived") << 1102 << QList<int>{};
}

void TestKord6FaultLocation::pulsesInTheFibre() {
    QFETCH(int, z);
    QFETCH(QList<int>, blocks);
    for (int cycle : {1, 2}) {
        Fixture f;
        f.playTo(cycle, z);
        QCOMPARE(f.pulses(), blocks);
        QCOMPARE(f.fuchsiaInCore(), 4 * int(blocks.size()));
    }
}

void TestKord6FaultLocation::inhomogeneityMarkRestored_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<Colour>("core"); // the mark's pixels in the core rows
    QTest::addRow("before the pulse") << 196 << clBlack;
    QTest::addRow("outgoing pulse over the mark") << 200 << clFuchsia;
    QTest::addRow("restored at 202") << 202 << clBlack;
    QTest::addRow("second echo over it") << 900 << clFuchsia;
    QTest::addRow("erased behind it at 902") << 902 << clWhite;
    QTest::addRow("restored at 904") << 904 << clBlack;
}

void TestKord6FaultLocation::inhomogeneityMarkRestored() {
    QFETCH(int, z);
    QFETCH(Colour, core);
    Fixture f;
    f.playTo(1, z);
    QCOMPARE(f.surface().pixel(350, 350), core);
    QCOMPARE(f.surface().pixel(350, 351), core);
    QVERIFY(holds(f.surface(), QRect(348, 347, 4, 1), clBlack, Expect::All));
}

void TestKord6FaultLocation::recordingDots_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<int>("upTo"); // in the second cycle, over the grey recording
    QTest::addRow("launch") << 0 << 32;
    QTest::addRow("departure draws no dot") << 2 << 32;
    QTest::addRow("Z 36 at 33") << 36 << 33;
    QTest::addRow("Z 38 at 34") << 38 << 34;
    QTest::addRow("Z 200 at 40") << 200 << 40;
    QTest::addRow("Z 400 at 48") << 400 << 48;
    QTest::addRow("Z 402 with the echo") << 402 << 48;
    QTest::addRow("Z 412 at 48") << 412 << 48;
    QTest::addRow("Z 414 at 49") << 414 << 49;
    QTest::addRow("Z 1100 at 76") << 1100 << 76;
    QTest::addRow("Z 1102 with the echo") << 1102 << 76;
}

void TestKord6FaultLocation::recordingDots() {
    QFETCH(int, z);
    QFETCH(int, upTo);
    Fixture f;
    f.playTo(2, z);
    QCOMPARE(f.recordedUpTo(), upTo);
    // Beyond the last dot the recording of the first cycle is still grey.
    if (upTo < 76) {
        QVERIFY(holds(f.surface(), QRect(upTo + 1, 360, 76 - upTo, 1), clGray, Expect::All));
    }
}

// The launch pulse at x 32 (25 pixels high), the first echo at 48 (15), the second at 76 (10)
// and the baseline between them; then the whole recording fades to grey, and nothing is
// recorded at Z = 1120 (x 77).
void TestKord6FaultLocation::recordingColumnsAndFade() {
    Fixture f;
    const QRect screen(31, 331, 48, 38);
    f.playTo(1, 1102);
    QVERIFY(holds(f.surface(), QRect(32, 336, 1, 25), clBlack, Expect::All));
    QVERIFY(holds(f.surface(), QRect(48, 346, 1, 15), clBlack, Expect::All));
    QVERIFY(holds(f.surface(), QRect(76, 351, 1, 10), clBlack, Expect::All));
    QVERIFY(holds(f.surface(), QRect(32, 360, 45, 1), clBlack, Expect::All));
    QCOMPARE(chaptertest::countPixels(f.surface(), screen, clBlack), 45 + 24 + 14 + 9);
    f.playTo(1, 1120);
    QCOMPARE(chaptertest::countPixels(f.surface(), screen, clBlack), 0);
    QCOMPARE(chaptertest::countPixels(f.surface(), screen, clGray), 45 + 24 + 14 + 9);
    QCOMPARE(f.surface().pixel(77, 360), clSilver);
}

void TestKord6FaultLocation::labelsAlongTheCycle_data() {
    QTest::addColumn<int>("z");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<Expect>("expect");
    using E = Expect;
    QTest::addRow("0: Laserimpuls in fuchsia")
        << 0 << QRect(125, 390, 70, 14) << clFuchsia << E::Contains;
    QTest::addRow("0: port lit") << 0 << QRect(147, 349, 3, 3) << clFuchsia << E::All;
    QTest::addRow("2: Laserimpuls pale") << 2 << QRect(125, 390, 70, 14) << clSilver << E::Contains;
    QTest::addRow("2: port dark") << 2 << QRect(147, 349, 3, 3) << clWhite << E::All;
    QTest::addRow("2: recording caption pale")
        << 2 << QRect(5, 380, 100, 44) << clSilver << E::Contains;
    QTest::addRow("2: hinlaufender Impuls")
        << 2 << QRect(250, 390, 120, 14) << clFuchsia << E::Contains;
    QTest::addRow("2: propagation heading")
        << 2 << QRect(300, 420, 230, 14) << clNavy << E::Contains;
    QTest::addRow("202: relabelled") << 202 << QRect(500, 390, 120, 14) << clFuchsia << E::Contains;
    QTest::addRow("402: label removed") << 402 << QRect(250, 390, 240, 14) << clFuchsia << E::None;
    QTest::addRow("402: caption navy") << 402 << QRect(5, 380, 100, 44) << clNavy << E::Contains;
    QTest::addRow("552: far label removed")
        << 552 << QRect(520, 390, 100, 14) << clFuchsia << E::None;
    QTest::addRow("552: fibre-end echo label")
        << 552 << QRect(300, 390, 200, 14) << clFuchsia << E::Contains;
    QTest::addRow("1102: label removed")
        << 1102 << QRect(250, 390, 400, 14) << clFuchsia << E::None;
    QTest::addRow("1120: caption pale again")
        << 1120 << QRect(5, 380, 100, 44) << clNavy << E::None;
    QTest::addRow("1120: closing sentence")
        << 1120 << QRect(30, 465, 700, 16) << clNavy << E::Contains;
    QTest::addRow("1118: no closing sentence yet")
        << 1118 << QRect(30, 465, 700, 16) << clNavy << E::None;
}

void TestKord6FaultLocation::labelsAlongTheCycle() {
    QFETCH(int, z);
    QFETCH(QRect, area);
    QFETCH(Colour, colour);
    QFETCH(Expect, expect);
    Fixture f;
    f.playTo(1, z);
    QVERIFY(holds(f.surface(), area, colour, expect));
}

// The fade leaves the pen grey, so every later launch outlines the lit port in grey; the
// first launch outlines it in black.
void TestKord6FaultLocation::laterLaunchOutlinesThePortInGrey() {
    Fixture f;
    const QRect port(146, 348, 5, 5);
    f.playTo(1, 0);
    QVERIFY(holds(f.surface(), port, clBlack, Expect::Contains));
    QVERIFY(holds(f.surface(), port, clGray, Expect::None));
    f.playTo(2, 0);
    QVERIFY(holds(f.surface(), port, clGray, Expect::Contains));
    QVERIFY(holds(f.surface(), port, clBlack, Expect::None));
    QVERIFY(holds(f.surface(), QRect(147, 349, 3, 3), clFuchsia, Expect::All));
    f.playTo(2, 2);
    QVERIFY(holds(f.surface(), port, clBlack, Expect::Contains));
    QVERIFY(holds(f.surface(), port, clGray, Expect::None));
}

// The laser fires again after every fade, and each cycle leaves the same picture.
void TestKord6FaultLocation::cycleRepeats() {
    Fixture f;
    f.playTo(2, 1120);
    const QImage endOfCycle = f.picture();
    f.playTo(2, 600);
    for (int cycle = 3; cycle <= 6; ++cycle) {
        f.playTo(cycle, 0);
        QCOMPARE(f.bild->Timer1->interval(), 10);
        f.playTo(cycle, 402);
        QVERIFY(holds(f.surface(), QRect(48, 346, 1, 15), clBlack, Expect::All));
        QCOMPARE(f.pulses(), QList<int>{552});
        f.playTo(cycle, 1120);
        QCOMPARE(f.picture(), endOfCycle);
    }
}

void TestKord6FaultLocation::stopFreezesAndResumeContinues_data() {
    QTest::addColumn<int>("cycle");
    QTest::addColumn<int>("z"); // the last tick before Stop
    QTest::addRow("before the launch") << 1 << -2;
    QTest::addRow("outgoing pulse mid-fibre") << 1 << 300;
    QTest::addRow("echo mid-fibre") << 1 << 700;
    QTest::addRow("waiting for the next launch") << 2 << 1120;
}

// Stop freezes the picture; Fortsetzen goes on with the same clock value and interval, so that
// the run ends exactly as an uninterrupted one, only later.
void TestKord6FaultLocation::stopFreezesAndResumeContinues() {
    QFETCH(int, cycle);
    QFETCH(int, z);
    const int moment = z < 0 ? 200 : momentOf(cycle, z);
    const int later = momentOf(cycle + 1, 500);
    QImage uninterrupted;
    {
        Fixture d;
        d.clock.advance(later);
        uninterrupted = d.picture();
    }
    Fixture f;
    f.clock.advance(moment);
    const int interval = f.bild->Timer1->interval();
    const QImage stopped = f.picture();
    f.bild->Button3->click();
    QCOMPARE(f.bild->Button3->caption(), QStringLiteral("Fortsetzen"));
    f.clock.advance(20000);
    QCOMPARE(f.picture(), stopped);
    f.bild->Button3->click();
    QCOMPARE(f.bild->Button3->caption(), QStringLiteral("Fehlerortung"));
    QCOMPARE(f.bild->Timer1->interval(), interval);
    f.clock.advance(later - moment);
    QCOMPARE(f.picture(), uninterrupted);
}

// An hour of the endless example: the clock still runs through the same cycle, and the
// picture at a given point of the cycle is the one of the second cycle.
void TestKord6FaultLocation::anHourOfPlayKeepsTheCycle() {
    const int lastCycle = 2 + 3600000 / 6100;
    QImage second;
    {
        Fixture d;
        d.playTo(2, 750);
        second = d.picture();
    }
    Fixture f;
    f.playTo(lastCycle, 750);
    QCOMPARE(Zaehler, 752);
    QCOMPARE(f.bild->Timer1->interval(), 10);
    QCOMPARE(f.picture(), second);
}

// Unlike the other sections' timers, the example's press sets its interval afresh, whatever
// the interrupted example had left.
void TestKord6FaultLocation::exampleStartsAgainAtTwoHundred() {
    Fixture f;
    f.clock.advance(1000);
    QCOMPARE(f.bild->Timer1->interval(), 10);
    f.perform({"3", "3", "3", "3"}); // stop, resume, principle page, example
    QCOMPARE(f.bild->Button3->caption(), QStringLiteral("Stop"));
    QCOMPARE(f.bild->Timer1->interval(), 200);
    QCOMPARE(Zaehler, -2);
    f.clock.advance(399);
    QCOMPARE(Zaehler, 0);
    f.clock.advance(1);
    QCOMPARE(Zaehler, 2);
}

QTEST_MAIN(TestKord6FaultLocation)
#include "tst_kord6_faultlocation.moc"
