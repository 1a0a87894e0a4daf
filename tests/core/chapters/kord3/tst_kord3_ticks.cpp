// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The three diagrams tick by tick: on which tick each launch and arrival line appears and in
// which column, the beeps and their ticks, the ticks that draw nothing, the distances of the
// step-index rays, and where the counter stands at the end.

#include "Kord3TestSupport.h"
#include "core/chapters/SurfaceChecks.h"

#include <QTest>

using namespace kord3test;
using namespace kord;

namespace {

// The bounding box of the pixels in which two pictures differ; empty if none.
QRect changedArea(const QImage& before, const QImage& after) {
    QRect changed;
    for (int y = 0; y < before.height(); ++y) {
        for (int x = 0; x < before.width(); ++x) {
            if (before.pixel(x, y) != after.pixel(x, y)) {
                changed |= QRect(x, y, 1, 1);
            }
        }
    }
    return changed;
}

} // namespace

class TestKord3Ticks : public QObject {
    Q_OBJECT
private slots:
    void instantLinesAppearOnTheirTick_data();
    void instantLinesAppearOnTheirTick();
    void beepsAndTheirTicks_data();
    void beepsAndTheirTicks();
    void quietTicks_data();
    void quietTicks();
    void whatOneTickChanges_data();
    void whatOneTickChanges();
    void stepIndexDistances_data();
    void stepIndexDistances();
    void counterAtTheEnd_data();
    void counterAtTheEnd();
    void gradedIndexClosingTextOneSecondAfterTheBracket();
};

void TestKord3Ticks::instantLinesAppearOnTheirTick_data() {
    QTest::addColumn<int>("diagram");
    QTest::addColumn<int>("tick");
    QTest::addColumn<int>("x");
    QTest::addColumn<Colour>("colour");
    QTest::addRow("step-index launch red") << int(StepIndex) << 50 << 99 << clRed;
    QTest::addRow("step-index launch blue") << int(StepIndex) << 50 << 100 << clBlue;
    QTest::addRow("step-index launch lime") << int(StepIndex) << 50 << 101 << clLime;
    QTest::addRow("step-index lime arrival") << int(StepIndex) << 506 << 627 << clLime;
    QTest::addRow("step-index blue arrival") << int(StepIndex) << 558 << 687 << clBlue;
    QTest::addRow("step-index red arrival") << int(StepIndex) << 576 << 707 << clRed;
    QTest::addRow("graded-index launch red") << int(GradedIndex) << 50 << 99 << clRed;
    QTest::addRow("graded-index launch blue") << int(GradedIndex) << 50 << 100 << clBlue;
    QTest::addRow("graded-index launch lime") << int(GradedIndex) << 50 << 101 << clLime;
    QTest::addRow("graded-index lime arrival") << int(GradedIndex) << 563 << 626 << clLime;
    QTest::addRow("graded-index red arrival") << int(GradedIndex) << 569 << 632 << clRed;
    QTest::addRow("graded-index blue arrival") << int(GradedIndex) << 576 << 639 << clBlue;
    QTest::addRow("monomode launch") << int(Monomode) << 50 << 100 << clFuchsia;
    QTest::addRow("monomode arrival") << int(Monomode) << 576 << 625 << clFuchsia;
}

// A line from the time axis (row 350) up to row 311 in the ray's colour, which the tick
// before has not drawn yet.
void TestKord3Ticks::instantLinesAppearOnTheirTick() {
    QFETCH(int, diagram);
    QFETCH(int, tick);
    QFETCH(int, x);
    QFETCH(Colour, colour);
    const QRect line(x, 311, 1, 40);
    Chapter3 ch;
    QVERIFY(ch.startAndRunThrough(diagram, tick - 1));
    QVERIFY(!chaptertest::holds(ch.surface(), line, colour, chaptertest::Expect::Contains));
    QVERIFY(ch.runThroughTick(diagram, tick));
    QVERIFY(chaptertest::holds(ch.surface(), line, colour, chaptertest::Expect::All));
    QVERIFY(ch.surface().pixel(x, 310) != colour);
    // Nothing later draws over it.
    QVERIFY(ch.playToEnd());
    QVERIFY(chaptertest::holds(ch.surface(), line, colour, chaptertest::Expect::All));
}

void TestKord3Ticks::beepsAndTheirTicks_data() {
    QTest::addColumn<int>("diagram");
    QTest::addColumn<QList<int>>("ticks");
    QTest::addRow("step-index: launch, lime, blue, red")
        << int(StepIndex) << QList<int>{50, 506, 558, 576};
    QTest::addRow("graded-index: launch, lime, red, blue")
        << int(GradedIndex) << QList<int>{50, 563, 569, 576};
    QTest::addRow("monomode: launch, arrival") << int(Monomode) << QList<int>{50, 576};
}

void TestKord3Ticks::beepsAndTheirTicks() {
    QFETCH(int, diagram);
    QFETCH(QList<int>, ticks);
    Chapter3 ch;
    ch.start(diagram);
    QVERIFY(ch.playToEnd());
    QCOMPARE(ch.beepTicks, ticks);
    QCOMPARE(ch.beeps(), int(ticks.size()));
}

void TestKord3Ticks::quietTicks_data() {
    QTest::addColumn<int>("diagram");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("last");
    QTest::addRow("step-index between red arrival and closing text")
        << int(StepIndex) << 577 << 599;
    QTest::addRow("graded-index between blue arrival and bracket")
        << int(GradedIndex) << 577 << 599;
    QTest::addRow("monomode between arrival line and marks") << int(Monomode) << 577 << 599;
    QTest::addRow("monomode between marks and closing text") << int(Monomode) << 601 << 649;
}

// The ticks first ... last draw nothing; the tick after them does.
void TestKord3Ticks::quietTicks() {
    QFETCH(int, diagram);
    QFETCH(int, first);
    QFETCH(int, last);
    Chapter3 ch;
    QVERIFY(ch.startAndRunThrough(diagram, first - 1));
    const QImage before = ch.picture();
    QVERIFY(ch.runThroughTick(diagram, last));
    QCOMPARE(ch.picture(), before);
    QVERIFY(ch.runThroughTick(diagram, last + 1));
    QVERIFY(ch.picture() != before);
}

void TestKord3Ticks::whatOneTickChanges_data() {
    QTest::addColumn<int>("diagram");
    QTest::addColumn<int>("tick");
    QTest::addColumn<QRect>("area"); // the bounding box of the pixels the tick changes
    QTest::addRow("monomode: one pixel before the fibre")
        << int(Monomode) << 10 << QRect(60, 200, 1, 1);
    QTest::addRow("monomode: one pixel at the receiving end face")
        << int(Monomode) << 575 << QRect(625, 200, 1, 1);
    QTest::addRow("monomode: only the arrival line at 576")
        << int(Monomode) << 576 << QRect(625, 311, 1, 40);
    QTest::addRow("step-index: red pixel only after the blue arrival")
        << int(StepIndex) << 560 << QRect(610, 191, 1, 1);
    QTest::addRow("step-index: red ray's last pixel")
        << int(StepIndex) << 575 << QRect(625, 194, 1, 1);
    QTest::addRow("graded-index: nothing in the bracket's tick but the bracket")
        << int(GradedIndex) << 600 << QRect(616, 355, 40, 40);
}

void TestKord3Ticks::whatOneTickChanges() {
    QFETCH(int, diagram);
    QFETCH(int, tick);
    QFETCH(QRect, area);
    Chapter3 ch;
    QVERIFY(ch.startAndRunThrough(diagram, tick - 1));
    const QImage before = ch.picture();
    QVERIFY(ch.runThroughTick(diagram, tick));
    const QRect changed = changedArea(before, ch.picture());
    QVERIFY(!changed.isEmpty());
    QVERIFY2(area.contains(changed), qPrintable(QStringLiteral("changed %1,%2 %3x%4")
                                                    .arg(changed.x())
                                                    .arg(changed.y())
                                                    .arg(changed.width())
                                                    .arg(changed.height())));
}

void TestKord3Ticks::stepIndexDistances_data() {
    QTest::addColumn<bool>("lime"); // WegGruen, else WegBlau
    QTest::addColumn<int>("value");
    QTest::addColumn<QList<int>>("ticks"); // every tick that ends with that value
    QTest::addRow("lime still in the fibre") << true << 525 << QList<int>{505};
    QTest::addRow("lime never at 526") << true << 526 << QList<int>{};
    QTest::addRow("lime arrival once") << true << 527 << QList<int>{506};
    QTest::addRow("lime at the end") << true << 635 << QList<int>{600};
    QTest::addRow("blue at the end face") << false << 525 << QList<int>{557};
    QTest::addRow("blue arrival once") << false << 526 << QList<int>{558};
    QList<int> untilLaunch;
    for (int tick = 0; tick <= 50; ++tick) {
        untilLaunch << tick;
    }
    QTest::addRow("lime 0 until the launch") << true << 0 << untilLaunch;
    QTest::addRow("blue 0 until the launch") << false << 0 << untilLaunch;
}

void TestKord3Ticks::stepIndexDistances() {
    QFETCH(bool, lime);
    QFETCH(int, value);
    QFETCH(QList<int>, ticks);
    Chapter3 ch;
    // Left over from an earlier diagram: the start delay resets both.
    UnitKord3::WegGruen = 526;
    UnitKord3::WegBlau = 526;
    ch.start(StepIndex);
    QList<int> seen;
    QVERIFY(ch.watchTicks(StepIndex, [&](int began) {
        if ((lime ? UnitKord3::WegGruen : UnitKord3::WegBlau) == value) {
            seen << began;
        }
        return began == 600;
    }));
    QCOMPARE(seen, ticks);
}

void TestKord3Ticks::counterAtTheEnd_data() {
    QTest::addColumn<int>("diagram");
    QTest::addColumn<int>("zaehler");
    QTest::addRow("step-index") << int(StepIndex) << 601;
    QTest::addRow("graded-index") << int(GradedIndex) << 601;
    QTest::addRow("monomode") << int(Monomode) << 651;
}

void TestKord3Ticks::counterAtTheEnd() {
    QFETCH(int, diagram);
    QFETCH(int, zaehler);
    Chapter3 ch;
    ch.start(diagram);
    QVERIFY(ch.playToEnd());
    QCOMPARE(UnitKord4::Zaehler, zaehler);
}

void TestKord3Ticks::gradedIndexClosingTextOneSecondAfterTheBracket() {
    Chapter3 ch;
    QVERIFY(ch.startAndRunThrough(GradedIndex, 600));
    QVERIFY(ch.bild->Timer5->enabled());
    const QImage bracket = ch.picture();
    ch.play(999);
    QCOMPARE(ch.picture(), bracket);
    ch.play(1);
    const QRect changed = changedArea(bracket, ch.picture());
    QVERIFY(!changed.isEmpty());
    QVERIFY(QRect(50, 400, 730, 115).contains(changed));
    QCOMPARE(ch.bild->enabledTimers(), 0);
    QVERIFY(ch.bild->Button2->isEnabled());
}

QTEST_MAIN(TestKord3Ticks)
#include "tst_kord3_ticks.moc"
