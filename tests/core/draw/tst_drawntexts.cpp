// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/accessibility/SurfaceTexts.h"
#include "draw/Surface.h"

#include <QTest>
#include <functional>

using namespace kord;
using draw::Surface;

namespace {

struct Writing {
    int x, y;
    const char* text;
};
using Writings = QList<Writing>;

// A text in a font of its own, as a diagram writes its letters into the gaps of a sentence.
struct FontWriting {
    int x, y;
    const char* text;
    const char* font;
    int points;
};
using FontWritings = QList<FontWriting>;

void useLabelFont(Surface& s) {
    s.setFontName("Arial");
    s.setFontSize(10);
    s.setFontColour(clBlack);
    s.setBrushColour(clWhite);
}

// Two labels in 10 pt Arial on white, one above the other.
void writeCoreAndCladding(Surface& s) {
    useLabelFont(s);
    s.TextOut(20, 20, "Kern");
    s.TextOut(20, 60, "Mantel");
}

} // namespace

Q_DECLARE_METATYPE(Writings)
Q_DECLARE_METATYPE(FontWritings)

class TestDrawnTexts : public QObject {
    Q_OBJECT
private slots:
    void readingOrderIsLineByLineLeftToRight_data();
    void readingOrderIsLineByLineLeftToRight();
    void formulasReadAsFormulas_data();
    void formulasReadAsFormulas();
    void textsStayWhileTheirPixelsDo();
    void symbolLettersReadAsGreek();
    void aLongAnimationKeepsAShortList();
    void aLaterTextWrittenWhereATextStoodHidesIt();
};

void TestDrawnTexts::readingOrderIsLineByLineLeftToRight_data() {
    QTest::addColumn<Writings>("writings");
    QTest::addColumn<QStringList>("order");
    QTest::addRow("top to bottom")
        << Writings{{20, 100, "unten"}, {20, 20, "oben"}, {20, 60, "Mitte"}}
        << QStringList{"oben", "Mitte", "unten"};
    QTest::addRow("left to right in a line")
        << Writings{{200, 20, "rechts"}, {20, 20, "links"}, {100, 20, "Mitte"}}
        << QStringList{"links", "Mitte", "rechts"};
    QTest::addRow("a label a few pixels lower reads with its line")
        << Writings{{100, 20, "Einfallswinkel"}, {10, 23, "Lot"}}
        << QStringList{"Lot", "Einfallswinkel"};
    QTest::addRow("a label most of a line lower starts the next line")
        << Writings{{100, 20, "eins"}, {10, 32, "zwei"}} << QStringList{"eins", "zwei"};
    QTest::addRow("two lines of two")
        << Writings{{150, 80, "n2"}, {150, 40, "n1"}, {20, 81, "Mantel"}, {20, 40, "Kern"}}
        << QStringList{"Kern", "n1", "Mantel", "n2"};
}

void TestDrawnTexts::readingOrderIsLineByLineLeftToRight() {
    QFETCH(Writings, writings);
    QFETCH(QStringList, order);
    Surface s(300, 200);
    useLabelFont(s);
    for (const Writing& w : writings) {
        s.TextOut(w.x, w.y, w.text);
    }
    QCOMPARE(desktop::visibleTexts(s), order);
}

void TestDrawnTexts::formulasReadAsFormulas_data() {
    QTest::addColumn<FontWritings>("writings");
    QTest::addColumn<QStringList>("reading");
    QTest::addRow("subscripts written into the gaps of a sentence read as separate lines")
        << FontWritings{{50, 390, "Voraussetzung: n  > n", "Arial", 10},
                        {155, 395, "1", "Arial", 8},
                        {182, 395, "2", "Arial", 8}}
        << QStringList{"Voraussetzung: n₁ > n₂"};
    QTest::addRow("Greek letters in the gaps were read after the sentence")
        << FontWritings{{50, 65,
                         "2. Wird sin    = n  /n   (     ) , so wird sin    = 1 bzw.     = 90°.",
                         "Arial", 10},
                        {115, 65, "a", "Symbol", 10},
                        {285, 65, "b", "Symbol", 10},
                        {355, 65, "b", "Symbol", 10},
                        {149, 70, "2", "Arial", 8},
                        {169, 70, "1", "Arial", 8}}
        << QStringList{"2. Wird sin α = n₂ /n₁ ( ) , so wird sin β = 1 bzw. β = 90°."};
    QTest::addRow("a fraction beside a sentence broke into it")
        << FontWritings{{50, 25, "1. Auftreffen eines Lichtstrahles auf die Grenze", "Arial", 10},
                        {50, 45, "    Lichtstrahles nach Snellius:", "Arial", 10},
                        {620, 25, "sin       n", "Arial", 10},
                        {620, 45, "sin       n", "Arial", 10},
                        {640, 25, "a", "Symbol", 10},
                        {640, 45, "b", "Symbol", 10},
                        {650, 36, " = ", "Symbol", 10},
                        {675, 30, "2", "Arial", 8},
                        {675, 50, "1", "Arial", 8}}
        << QStringList{"1. Auftreffen eines Lichtstrahles auf die Grenze",
                       "Lichtstrahles nach Snellius:", "sin α / sin β = n₂ / n₁"};
    QTest::addRow("a subscript just after the end of its sentence")
        << FontWritings{{50, 320, "Medium 1, Brechzahl: n", "Arial", 10},
                        {190, 325, "1", "Arial", 8}}
        << QStringList{"Medium 1, Brechzahl: n₁"};
    QTest::addRow("a subscript letter without a subscript form keeps its letter")
        << FontWritings{{582, 354, "j", "Symbol", 10}, {592, 364, "g", "Arial", 8}}
        << QStringList{"ϕg"};
    QTest::addRow("texts side by side were read as lines of their own")
        << FontWritings{{65, 85, "Diesen Winkel nennt man auch den", "Arial", 10},
                        {275, 85, "Grenzwinkel", "Arial", 10}}
        << QStringList{"Diesen Winkel nennt man auch den Grenzwinkel"};
    QTest::addRow("a label far beside a sentence stays a line of its own")
        << FontWritings{{50, 320, "Medium 1", "Arial", 10}, {368, 330, "a", "Symbol", 14}}
        << QStringList{"Medium 1", "α"};
    QTest::addRow("a fraction in the gap of a formula read as loose letters")
        << FontWritings{{340, 490, "a     = 10*lg(     )", "Arial", 11},
                        {420, 480, "P", "Arial", 11},
                        {420, 500, "P", "Arial", 11},
                        {350, 495, "dBr", "Arial", 8},
                        {430, 485, "1", "Arial", 8},
                        {430, 505, "2", "Arial", 8}}
        << QStringList{"adBr = 10*lg( P₁ / P₂ )"};
    QTest::addRow("a numerator of two texts lost its second")
        << FontWritings{{460, 500, "a     = -10lg(1 -        )", "Arial", 11},
                        {570, 490, "d", "Arial", 11},
                        {560, 510, "d", "Arial", 11},
                        {560, 489, "D", "Symbol", 11},
                        {570, 515, "k", "Arial", 10}}
        << QStringList{"a = -10lg(1 - Δd / dₖ )"};
    QTest::addRow("a subscript in its base's own font read as a word of its own")
        << FontWritings{{30, 200, "Verhältnis   d/d   = 0 ... 0.5", "Arial", 11},
                        {127, 205, "k", "Arial", 11},
                        {97, 199, "D", "Symbol", 11}}
        << QStringList{"Verhältnis Δ d/dₖ = 0 ... 0.5"};
    QTest::addRow("a small text over the letters of a word is not put into it")
        << FontWritings{{20, 20, "Kern", "Arial", 10}, {24, 22, "x", "Arial", 8}}
        << QStringList{"Kern x"};
}

void TestDrawnTexts::formulasReadAsFormulas() {
    QFETCH(FontWritings, writings);
    QFETCH(QStringList, reading);
    Surface s(800, 600);
    useLabelFont(s);
    s.setBrushStyle(bsClear);
    for (const FontWriting& w : writings) {
        s.setFontName(w.font);
        s.setFontSize(w.points);
        s.TextOut(w.x, w.y, w.text);
    }
    QCOMPARE(desktop::visibleTexts(s), reading);
}

void TestDrawnTexts::textsStayWhileTheirPixelsDo() {
    struct Case {
        const char* name;
        std::function<void(Surface&)> then;
        QStringList visible;
    };
    const QList<Case> cases{
        {"nothing more drawn", [](Surface&) {}, {"Kern", "Mantel"}},
        {"the upper label erased with a fill",
         [](Surface& s) { s.FillRect(10, 10, 200, 45); },
         {"Mantel"}},
        {"the whole surface cleared",
         [](Surface& s) {
             s.setBrushColour(clSilver);
             s.FillRect(0, 0, 300, 200);
         },
         {}},
        {"a line drawn across a label",
         [](Surface& s) {
             s.setPenColour(clRed);
             s.Linie(0, 27, 300, 27);
         },
         {"Kern", "Mantel"}},
        {"an opaque text a little lower covers the label",
         [](Surface& s) { s.TextOut(15, 23, "Überdeckung"); },
         {"Überdeckung", "Mantel"}},
        {"a newer text at the same place wins, even on a clear brush",
         [](Surface& s) {
             s.setBrushStyle(bsClear);
             s.TextOut(20, 20, "Kabel");
         },
         {"Kabel", "Mantel"}},
        {"the same text written again counts once",
         [](Surface& s) { s.TextOut(20, 20, "Kern"); },
         {"Kern", "Mantel"}},
        {"a text in the colour it stands on shows nothing",
         [](Surface& s) {
             s.setBrushStyle(bsClear);
             s.setFontColour(clWhite);
             s.TextOut(20, 100, "unsichtbar");
         },
         {"Kern", "Mantel"}},
        {"a text beyond the surface shows nothing",
         [](Surface& s) { s.TextOut(400, 100, "draußen"); },
         {"Kern", "Mantel"}},
        {"a text running off the edge still shows",
         [](Surface& s) { s.TextOut(250, 100, "Lichtwellenleiter"); },
         {"Kern", "Mantel", "Lichtwellenleiter"}},
    };
    for (const Case& c : cases) {
        Surface s(300, 200);
        writeCoreAndCladding(s);
        c.then(s);
        const QStringList visible = desktop::visibleTexts(s);
        QVERIFY2(visible == c.visible,
                 qPrintable(QStringLiteral("%1: got \"%2\"")
                                .arg(c.name, visible.join(QStringLiteral("\", \"")))));
    }
}

void TestDrawnTexts::symbolLettersReadAsGreek() {
    Surface s(300, 100);
    useLabelFont(s);
    s.setFontName("Symbol");
    s.TextOut(20, 20, "a");
    s.TextOut(60, 20, "Q");
    s.setFontName("Arial");
    s.TextOut(100, 20, "= 90°");
    QCOMPARE(desktop::visibleTexts(s), (QStringList{"α", "Θ", "= 90°"}));
}

void TestDrawnTexts::aLongAnimationKeepsAShortList() {
    // A counter written at wandering places, each time on a freshly cleared surface: every
    // text but the last is gone, and the list must not grow with the number written.
    Surface s(300, 200);
    useLabelFont(s);
    constexpr int kWritten = 5000;
    for (int i = 0; i < kWritten; ++i) {
        s.FillRect(0, 0, 300, 200);
        s.TextOut(10 + (i % 9) * 30, 10 + (i / 9 % 10) * 18, std::to_string(i));
    }
    QVERIFY2(s.drawnTexts().kept() < 200, qPrintable(QString::number(s.drawnTexts().kept())));
    QCOMPARE(desktop::visibleTexts(s), QStringList{QString::number(kWritten - 1)});
    QCOMPARE(s.drawnTexts().kept(), std::size_t{1});
}

void TestDrawnTexts::aLaterTextWrittenWhereATextStoodHidesIt() {
    // Chapter 1's second page is written over the first page's subscript "2": the page is
    // cleared, and the new line's letters happen to fall on most of the subscript's pixels.
    Surface s(800, 600);
    s.setBrushStyle(bsClear);
    s.setFontName("Arial");
    s.setFontColour(clBlack);
    s.setFontSize(8);
    s.TextOut(149, 70, "2");
    s.setBrushColour(clSilver);
    s.FillRect(0, 0, 800, 600);
    s.setFontSize(10);
    s.TextOut(50, 67, "    reflektiert und pflanzt sich weiter im Kern des LWL fort.");
    QCOMPARE(desktop::visibleTexts(s),
             QStringList{"reflektiert und pflanzt sich weiter im Kern des LWL fort."});
}

QTEST_MAIN(TestDrawnTexts)
#include "tst_drawntexts.moc"
