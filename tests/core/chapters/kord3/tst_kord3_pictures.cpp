// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of the three diagrams: the frame as a start button draws it, the paths of the
// finished rays, and the texts where they stand, in their font, colour and background.

#include "Kord3TestSupport.h"
#include "core/chapters/SurfaceChecks.h"

#include <QTest>
#include <set>

using namespace kord3test;
using namespace kord;
using chaptertest::colourName;
using chaptertest::coloursIn;
using chaptertest::Expect;
using chaptertest::holds;

namespace {

// Plays the diagram to its end on a fresh screen.
struct Finished : Chapter3 {
    explicit Finished(int diagram) {
        start(diagram);
        playToEnd();
    }
};

} // namespace

class TestKord3Pictures : public QObject {
    Q_OBJECT
private slots:
    void framePixels_data();
    void framePixels();
    void frameAreas_data();
    void frameAreas();
    void finishedRayPixels_data();
    void finishedRayPixels();
    void gradedIndexWaveRows_data();
    void gradedIndexWaveRows();
    void monomodeRayIsOnePixelPerColumn();
    void headings_data();
    void headings();
    void texts_data();
    void texts();
};

void TestKord3Pictures::framePixels_data() {
    QTest::addColumn<int>("diagram");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<Colour>("colour");
    const struct {
        const char* name;
        Diagram diagram;
        int underlineEnd, panelTop, panelBottom, coreTop, coreBottom;
    } frames[] = {{"step-index", StepIndex, 500, 40, 515, 165, 235},
                  {"graded-index", GradedIndex, 535, 45, 515, 175, 225},
                  {"monomode", Monomode, 500, 45, 525, 199, 201}};
    for (const auto& f : frames) {
        const auto row = [&f](const char* what, int x, int y, Colour colour) {
            QTest::addRow("%s: %s", f.name, what) << int(f.diagram) << x << y << colour;
        };
        row("silver corner", 3, 3, clSilver);
        row("silver below the panel", 400, f.panelBottom, clSilver);
        row("underline starts at 30", 30, 35, clBlue);
        row("underline's last pixel", f.underlineEnd - 1, 35, clBlue);
        row("underline ends", f.underlineEnd, 35, clSilver);
        row("panel's top row", 10, f.panelTop, clWhite);
        row("silver above the panel", 10, f.panelTop - 1, clSilver);
        row("panel's bottom row", 779, f.panelBottom - 1, clWhite);
        row("silver right of the panel", 780, 300, clSilver);
        row("upper cladding edge", 300, 150, clBlack);
        row("lower cladding edge", 300, 250, clBlack);
        row("cladding edge ends before 625", 625, 250, clWhite);
        row("upper core boundary", 300, f.coreTop, clBlack);
        row("lower core boundary", 300, f.coreBottom, clBlack);
        row("core boundary's last pixel", 624, f.coreTop, clBlack);
        row("core boundary starts at 100", 99, f.coreTop, clWhite);
        row("vertical time axis from 300", 30, 300, clBlack);
        row("vertical time axis above 300", 30, 299, clWhite);
        row("time axis solid before 300", 299, 350, clBlack);
        row("time axis solid from 450", 450, 350, clBlack);
        row("tip of the time axis", 765, 350, clBlack);
        row("time axis ends at its tip", 766, 350, clWhite);
    }
}

void TestKord3Pictures::framePixels() {
    QFETCH(int, diagram);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(Colour, colour);
    Chapter3 ch;
    ch.start(diagram);
    QCOMPARE(colourName(ch.surface().pixel(x, y)), colourName(colour));
}

void TestKord3Pictures::frameAreas_data() {
    QTest::addColumn<int>("diagram");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QList<Colour>>("colours"); // exactly these colours in the area
    const QList<Colour> styled{clBlack, clWhite};
    const QList<Colour> white{clWhite};
    const QList<Colour> black{clBlack};
    QTest::addRow("step-index: dash-dotted axis through the fibre")
        << int(StepIndex) << QRect(80, 200, 630, 1) << styled;
    QTest::addRow("graded-index: dash-dotted axis through the fibre")
        << int(GradedIndex) << QRect(80, 200, 630, 1) << styled;
    QTest::addRow("graded-index: axis ends before 710")
        << int(GradedIndex) << QRect(710, 200, 70, 1) << white;
    QTest::addRow("monomode: axis before the fibre")
        << int(Monomode) << QRect(50, 200, 50, 1) << styled;
    QTest::addRow("monomode: no axis in the core")
        << int(Monomode) << QRect(101, 200, 524, 1) << white;
    QTest::addRow("monomode: axis after the fibre")
        << int(Monomode) << QRect(626, 200, 84, 1) << styled;
    QTest::addRow("monomode: nothing before 50") << int(Monomode) << QRect(10, 200, 40, 1) << white;
    QTest::addRow("sending end face dotted") << int(StepIndex) << QRect(100, 151, 1, 99) << styled;
    QTest::addRow("receiving end face dotted")
        << int(GradedIndex) << QRect(625, 151, 1, 99) << styled;
    QTest::addRow("time axis dotted from 300 to 449")
        << int(Monomode) << QRect(300, 350, 150, 1) << styled;
    QTest::addRow("time axis solid from 450 to 765")
        << int(StepIndex) << QRect(450, 350, 316, 1) << black;
    QTest::addRow("arrow head of the vertical axis")
        << int(GradedIndex) << QRect(27, 301, 3, 5) << styled;
    QTest::addRow("arrow head of the time axis")
        << int(Monomode) << QRect(759, 351, 6, 2) << styled;
    QTest::addRow("vertical time axis solid") << int(StepIndex) << QRect(30, 300, 1, 51) << black;
}

void TestKord3Pictures::frameAreas() {
    QFETCH(int, diagram);
    QFETCH(QRect, area);
    QFETCH(QList<Colour>, colours);
    Chapter3 ch;
    ch.start(diagram);
    QCOMPARE(coloursIn(ch.surface(), area), std::set<Colour>(colours.begin(), colours.end()));
}

void TestKord3Pictures::finishedRayPixels_data() {
    QTest::addColumn<int>("diagram");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<Colour>("colour");
    // The blue ray is set last at the sending point.
    QTest::addRow("step-index: sending point") << int(StepIndex) << 50 << 200 << clBlue;
    // Before the fibre the blue ray climbs one row per 10 columns; halves go to the even row.
    QTest::addRow("step-index: blue at x 75, 2.5 rows up to 198")
        << int(StepIndex) << 75 << 198 << clBlue;
    QTest::addRow("step-index: blue at x 75 not at 197") << int(StepIndex) << 75 << 197 << clWhite;
    QTest::addRow("step-index: blue at x 95, 4.5 rows up to 196")
        << int(StepIndex) << 95 << 196 << clBlue;
    QTest::addRow("step-index: red enters at 212") << int(StepIndex) << 100 << 212 << clRed;
    QTest::addRow("step-index: blue enters at 195") << int(StepIndex) << 100 << 195 << clBlue;
    QTest::addRow("step-index: red meets the lower core boundary at 200")
        << int(StepIndex) << 200 << 235 << clRed;
    QTest::addRow("step-index: red meets the upper core boundary at 500")
        << int(StepIndex) << 500 << 165 << clRed;
    QTest::addRow("step-index: red arrives at 194") << int(StepIndex) << 625 << 194 << clRed;
    QTest::addRow("step-index: blue meets the upper core boundary at 400")
        << int(StepIndex) << 400 << 165 << clBlue;
    QTest::addRow("step-index: blue arrives at 187") << int(StepIndex) << 625 << 187 << clBlue;
    QTest::addRow("step-index: lime arrives on the axis") << int(StepIndex) << 625 << 200 << clLime;
    QTest::addRow("step-index: red stops at the end face")
        << int(StepIndex) << 626 << 194 << clWhite;
    QTest::addRow("graded-index: red enters at 212") << int(GradedIndex) << 100 << 212 << clRed;
    QTest::addRow("graded-index: blue enters at 182") << int(GradedIndex) << 100 << 182 << clBlue;
    QTest::addRow("graded-index: lime enters at 194") << int(GradedIndex) << 100 << 194 << clLime;
    QTest::addRow("graded-index: red arrives at 216") << int(GradedIndex) << 625 << 216 << clRed;
    QTest::addRow("graded-index: blue arrives at 193") << int(GradedIndex) << 625 << 193 << clBlue;
    QTest::addRow("graded-index: lime arrives at 209") << int(GradedIndex) << 625 << 209 << clLime;
    QTest::addRow("monomode: arrives on the axis") << int(Monomode) << 625 << 200 << clFuchsia;
}

void TestKord3Pictures::finishedRayPixels() {
    QFETCH(int, diagram);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(Colour, colour);
    Finished ch(diagram);
    QCOMPARE(colourName(ch.surface().pixel(x, y)), colourName(colour));
}

void TestKord3Pictures::gradedIndexWaveRows_data() {
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("bottom");
    QTest::addRow("red: amplitude 20") << clRed << 180 << 220;
    QTest::addRow("blue: amplitude 23") << clBlue << 177 << 223;
    QTest::addRow("lime: amplitude 14") << clLime << 186 << 214;
}

// Inside the fibre each wave keeps to its band of rows and reaches both edges of it.
void TestKord3Pictures::gradedIndexWaveRows() {
    QFETCH(Colour, colour);
    QFETCH(int, top);
    QFETCH(int, bottom);
    Finished ch(GradedIndex);
    const QRect fibre(101, 151, 525, 99);
    const QRect band(101, top, 525, bottom - top + 1);
    QCOMPARE(chaptertest::countPixels(ch.surface(), band, colour),
             chaptertest::countPixels(ch.surface(), fibre, colour));
    QVERIFY(holds(ch.surface(), QRect(101, top, 525, 1), colour, Expect::Contains));
    QVERIFY(holds(ch.surface(), QRect(101, bottom, 525, 1), colour, Expect::Contains));
}

void TestKord3Pictures::monomodeRayIsOnePixelPerColumn() {
    Finished ch(Monomode);
    QVERIFY(holds(ch.surface(), QRect(50, 200, 576, 1), clFuchsia, Expect::All));
    QCOMPARE(chaptertest::countPixels(ch.surface(), QRect(10, 151, 770, 99), clFuchsia), 576);
}

void TestKord3Pictures::headings_data() {
    QTest::addColumn<int>("diagram");
    QTest::addColumn<QString>("heading");
    QTest::addRow("step-index") << int(StepIndex)
                                << "3.1. Ausbreitung der Lichtstrahlen in Stufenindexfasern";
    QTest::addRow("graded-index") << int(GradedIndex)
                                  << "3.2. Ausbreitung der Lichtstrahlen in Gradientenindexfasern";
    QTest::addRow("monomode") << int(Monomode)
                              << "3.3. Ausbreitung der Lichtstrahlen in Monomodefasern";
}

// Arial 14 pt in blue on silver; the underline in row 35 runs through the descenders.
void TestKord3Pictures::headings() {
    QFETCH(int, diagram);
    QFETCH(QString, heading);
    Chapter3 ch;
    ch.start(diagram);
    QVERIFY(showsText(ch.surface(), 30, 15, heading, QStringLiteral("Arial"), 14, clBlue, clSilver,
                      34));
}

void TestKord3Pictures::texts_data() {
    QTest::addColumn<int>("diagram");
    QTest::addColumn<int>("x");
    QTest::addColumn<int>("y");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("font");
    QTest::addColumn<int>("points");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<Colour>("background");
    const QString arial = QStringLiteral("Arial");
    const QString symbol = QStringLiteral("Symbol");

    // On the white panel.
    QTest::addRow("sending end") << int(StepIndex) << 50 << 265 << "Sendeort" << arial << 11
                                 << clBlue << clWhite;
    QTest::addRow("receiving end")
        << int(Monomode) << 625 << 265 << "Empfangsort" << arial << 11 << clBlue << clWhite;
    QTest::addRow("t at the time axis")
        << int(GradedIndex) << 760 << 355 << "t" << arial << 10 << clBlack << clWhite;
    QTest::addRow("launch marks") << int(StepIndex) << 92 << 360 << ">|<" << arial << 10 << clBlack
                                  << clWhite;
    QTest::addRow("launch subscript 1")
        << int(Monomode) << 106 << 380 << "1" << arial << 8 << clBlack << clWhite;

    QTest::addRow("step-index: Modendispersion 11 pt")
        << int(StepIndex) << 50 << 40 << "Modendispersion:" << arial << 11 << clBlack << clWhite;
    QTest::addRow("step-index: T1 in the text")
        << int(StepIndex) << 590 << 85 << "1" << arial << 8 << clBlack << clWhite;
    QTest::addRow("step-index: T2 in the text")
        << int(StepIndex) << 115 << 105 << "2" << arial << 8 << clBlack << clWhite;
    QTest::addRow("step-index: t max in the text")
        << int(StepIndex) << 141 << 105 << "max" << arial << 8 << clBlack << clWhite;
    QTest::addRow("step-index: t min in the text")
        << int(StepIndex) << 177 << 105 << "min" << arial << 8 << clBlack << clWhite;
    QTest::addRow("step-index: example sentence")
        << int(StepIndex) << 50 << 125
        << "Das soll folgendes Beispiel mit drei ausgewählten Moden deutlich machen:" << arial << 10
        << clBlack << clWhite;
    QTest::addRow("step-index: t of the lime arrival")
        << int(StepIndex) << 625 << 355 << "t" << arial << 10 << clBlack << clWhite;
    QTest::addRow("step-index: min of the lime arrival")
        << int(StepIndex) << 632 << 360 << "min" << arial << 8 << clBlack << clWhite;
    QTest::addRow("step-index: max of the red arrival")
        << int(StepIndex) << 712 << 360 << "max" << arial << 8 << clBlack << clWhite;
    QTest::addRow("step-index: widened pulse")
        << int(StepIndex) << 652 << 355 << "<-------->" << arial << 10 << clBlack << clWhite;
    QTest::addRow("step-index: T2 under it")
        << int(StepIndex) << 681 << 380 << "2" << arial << 8 << clBlack << clWhite;
    QTest::addRow("step-index: first closing line")
        << int(StepIndex) << 50 << 410
        << "Die Dispersion bestimmt wesentlich die relativ geringe Reichweite bzw. "
           "Übertragungsbandbreite der Stufenindex-LWL."
        << arial << 10 << clBlack << clWhite;
    QTest::addRow("step-index: pointer to the other fibres in blue")
        << int(StepIndex) << 150 << 490 << "(-->) Gradientenindex- oder (-->) Monomode-Fasern."
        << arial << 10 << clBlue << clWhite;

    QTest::addRow("graded-index: last line of the introduction")
        << int(GradedIndex) << 50 << 110 << "(optische Dichte) kleiner wird." << arial << 10
        << clBlack << clWhite;
    QTest::addRow("graded-index: bracket left")
        << int(GradedIndex) << 616 << 355 << ">|" << arial << 10 << clBlack << clWhite;
    QTest::addRow("graded-index: bracket right")
        << int(GradedIndex) << 639 << 355 << "|<" << arial << 10 << clBlack << clWhite;
    QTest::addRow("graded-index: T2")
        << int(GradedIndex) << 635 << 380 << "2" << arial << 8 << clBlack << clWhite;
    QTest::addRow("graded-index: last closing line")
        << int(GradedIndex) << 50 << 480
        << "nach außen hin immer geringer. Insgesamt ist sie um einiges niedriger als die der "
           "Stufenindexfaser."
        << arial << 10 << clBlack << clWhite;

    QTest::addRow("monomode: 6 µm")
        << int(Monomode) << 333 << 68 << "m" << symbol << 11 << clBlack << clWhite;
    QTest::addRow("monomode: 10 µm")
        << int(Monomode) << 475 << 68 << "m" << symbol << 11 << clBlack << clWhite;
    QTest::addRow("monomode: arrival marks as wide as the launch")
        << int(Monomode) << 617 << 360 << ">|<" << arial << 10 << clBlack << clWhite;
    QTest::addRow("monomode: T2") << int(Monomode) << 631 << 380 << "2" << arial << 8 << clBlack
                                  << clWhite;
    QTest::addRow("monomode: chromatic dispersion in red")
        << int(Monomode) << 50 << 390 << "Chromatische Dispersion:" << arial << 11 << clRed
        << clWhite;
    QTest::addRow("monomode: last line in the taller panel")
        << int(Monomode) << 50 << 510
        << "nungen von Bedeutung. Sie wird physikalisch in Materialdispersion und "
           "Wellenleiterdispersion unterschieden."
        << arial << 10 << clBlack << clWhite;
}

void TestKord3Pictures::texts() {
    QFETCH(int, diagram);
    QFETCH(int, x);
    QFETCH(int, y);
    QFETCH(QString, text);
    QFETCH(QString, font);
    QFETCH(int, points);
    QFETCH(Colour, colour);
    QFETCH(Colour, background);
    Finished ch(diagram);
    QVERIFY(showsText(ch.surface(), x, y, text, font, points, colour, background));
}

QTEST_MAIN(TestKord3Pictures)
#include "tst_kord3_pictures.moc"
