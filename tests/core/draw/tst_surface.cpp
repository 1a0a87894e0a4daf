// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GlyphPicture.h"
#include "desktop/frontend/Fonts.h"
#include "desktop/frontend/PixelView.h"
#include "draw/GlyphText.h"
#include "draw/Rounding.h"
#include "draw/Surface.h"
#include "draw/SymbolLetters.h"

#include <QFontInfo>
#include <QTest>

using namespace kord;
using draw::Surface;
using drawtest::glyphPicture;

namespace {

// The bounding box of the pixels that differ from `background` in the rectangle given.
QRect inkBox(const Surface& s, Colour background, QRect area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (s.pixel(x, y) != background) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

} // namespace

class TestSurface : public QObject {
    Q_OBJECT
private slots:
    void newSurfaceIsWhiteWithInitialState();
    void adjacentFillsMeetWithoutGapOrOverlap();
    void chainedLinesJoinWithoutGapOrDoublePixel();
    void dottedGapsTakeTheSolidBrushColour();
    void brushColourAfterClearMakesItSolidAgain();
    void textStandsOnBoxInBrushColourAndMovesPosition();
    void clearBrushTextLeavesBackground();
    void imageIsAViewThatFollowsTheDrawing();
    void roundingHalvesGoToEven_data();
    void roundingHalvesGoToEven();
    void pointSizesToPixelHeights_data();
    void pointSizesToPixelHeights();
    void symbolCodesMapToGreek_data();
    void symbolCodesMapToGreek();
    void symbolFontShowsGreekNotLatin_data();
    void symbolFontShowsGreekNotLatin();
    void fontNamesIgnoreCase();
    void charactersAdvanceByWholePixels_data();
    void charactersAdvanceByWholePixels();
};

void TestSurface::newSurfaceIsWhiteWithInitialState() {
    Surface s(792, 573);
    QCOMPARE(s.pixel(0, 0), clWhite);
    QCOMPARE(s.pixel(791, 572), clWhite);
    QCOMPARE(s.pen().colour, clBlack);
    QCOMPARE(s.pen().style, psSolid);
    QCOMPARE(s.pen().width, 1);
    QCOMPARE(s.brush().colour, clWhite);
    QCOMPARE(s.brush().style, bsSolid);
    QCOMPARE(s.fontSize(), 8);
    QCOMPARE(s.penPos(), (draw::Point{0, 0}));
}

void TestSurface::adjacentFillsMeetWithoutGapOrOverlap() {
    Surface s(792, 573);
    s.setBrushColour(clAqua);
    s.FillRect(15, 165, 780, 365);
    s.setBrushColour(clSilver);
    s.FillRect(15, 365, 780, 515);
    QCOMPARE(s.pixel(400, 364), clAqua);
    QCOMPARE(s.pixel(400, 365), clSilver);
    QCOMPARE(s.pixel(779, 514), clSilver);
    QCOMPARE(s.pixel(780, 514), clWhite);
    QCOMPARE(s.pixel(400, 515), clWhite);
    QCOMPARE(s.pixel(14, 200), clWhite);
}

void TestSurface::chainedLinesJoinWithoutGapOrDoublePixel() {
    Surface s(64, 20);
    s.Linie(10, 10, 20, 10);
    for (int x = 10; x < 20; ++x) {
        QCOMPARE(s.pixel(x, 10), clBlack);
    }
    QCOMPARE(s.pixel(20, 10), clWhite); // the end pixel is left out
    QCOMPARE(s.penPos(), (draw::Point{20, 10}));
    s.setPenColour(clRed);
    s.Linie(20, 10, 30, 10);
    QCOMPARE(s.pixel(19, 10), clBlack);
    QCOMPARE(s.pixel(20, 10), clRed);
    QCOMPARE(s.pixel(29, 10), clRed);
    QCOMPARE(s.pixel(30, 10), clWhite);
}

void TestSurface::dottedGapsTakeTheSolidBrushColour() {
    Surface s(64, 10);
    s.setBrushColour(clAqua);
    s.setPenStyle(psDot);
    s.Linie(0, 5, 60, 5); // over white: the gaps still come out aqua
    int black = 0, aqua = 0;
    for (int x = 0; x < 60; ++x) {
        black += s.pixel(x, 5) == clBlack;
        aqua += s.pixel(x, 5) == clAqua;
    }
    QCOMPARE(black + aqua, 60);
    QVERIFY(black >= 27 && aqua >= 27);
    s.setBrushStyle(bsClear);
    s.Linie(0, 7, 60, 7);
    for (int x = 0; x < 60; ++x) {
        QVERIFY(s.pixel(x, 7) != clAqua);
    }
}

void TestSurface::brushColourAfterClearMakesItSolidAgain() {
    Surface s(100, 40);
    s.setBrushStyle(bsClear);
    s.setBrushColour(clSilver);
    QCOMPARE(s.brush().style, bsSolid);
    s.setFontName("Arial");
    s.setFontSize(10);
    s.TextOut(5, 5, "i");
    QCOMPARE(s.pixel(5, 5), clSilver); // the top-left of the character cell
}

void TestSurface::textStandsOnBoxInBrushColourAndMovesPosition() {
    Surface s(300, 60);
    s.setBrushColour(clSilver);
    s.setFontName("Arial");
    s.setFontSize(10);
    s.setFontColour(clRed);
    const std::string text = "Medium 1, Brechzahl: n";
    const int width = s.textWidth(text);
    s.TextOut(50, 20, text);
    QCOMPARE(s.penPos(), (draw::Point{50 + width, 20}));
    // Above the glyphs the box is plain brush colour; outside it the surface is untouched.
    QCOMPARE(s.pixel(50, 20), clSilver);
    QCOMPARE(s.pixel(50 + width - 1, 20), clSilver);
    QCOMPARE(s.pixel(49, 20), clWhite);
    QCOMPARE(s.pixel(50 + width, 20), clWhite);
    QCOMPARE(s.pixel(50, 19), clWhite);
    const QRect ink = inkBox(s, clSilver, QRect(50, 20, width, 16));
    QVERIFY(!ink.isEmpty());
    // A 13 px Arial line of this length is about 150 px wide.
    QVERIFY2(width > 120 && width < 170, qPrintable(QString::number(width)));
}

void TestSurface::clearBrushTextLeavesBackground() {
    Surface s(100, 40);
    s.setBrushColour(clAqua);
    s.FillRect(0, 0, 100, 40);
    s.setBrushStyle(bsClear);
    s.setFontName("arial");
    s.setFontSize(10);
    s.setFontColour(clBlack);
    s.TextOut(5, 5, "ab");
    QCOMPARE(s.pixel(5, 5), clAqua);
    QVERIFY(!inkBox(s, clAqua, QRect(0, 0, 100, 40)).isEmpty());
}

// The image control paints from a view of the pixels after every handler, so the view must show
// shapes and text drawn after it was taken, without copying the pixels.
void TestSurface::imageIsAViewThatFollowsTheDrawing() {
    Surface s(100, 40);
    const QImage view = desktop::pixelView(s.buffer());
    QCOMPARE(view.size(), QSize(100, 40));
    QCOMPARE(view.constBits(), reinterpret_cast<const uchar*>(s.buffer().data()));
    s.setPenColour(clRed);
    s.Linie(0, 2, 50, 2);
    QCOMPARE(view.pixel(10, 2), QColor(Qt::red).rgb());
    s.setBrushColour(clAqua);
    s.setFontName("Arial");
    s.setFontSize(10);
    s.setFontColour(clBlack);
    s.TextOut(5, 10, "ab");
    QCOMPARE(view.pixel(5, 10), QColor(Qt::cyan).rgb()); // the text's box
    bool glyphs = false;
    for (int y = 10; y < 30; ++y) {
        for (int x = 5; x < 30; ++x) {
            glyphs = glyphs || view.pixel(x, y) != QColor(Qt::cyan).rgb();
        }
    }
    QVERIFY(glyphs);
    QCOMPARE(view.constBits(), reinterpret_cast<const uchar*>(s.buffer().data()));
}

void TestSurface::roundingHalvesGoToEven_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<int>("rounded");
    QTest::addRow("2.5") << 2.5 << 2;
    QTest::addRow("3.5") << 3.5 << 4;
    QTest::addRow("10.5") << 10.5 << 10;
    QTest::addRow("17.5") << 17.5 << 18;
    QTest::addRow("24.5") << 24.5 << 24;
    QTest::addRow("-1.5") << -1.5 << -2;
    QTest::addRow("35*10/100") << 35.0 * 10 / 100 << 4;
    QTest::addRow("not a half") << 2.51 << 3;
    QTest::addRow("below a half") << 7.49 << 7;
}

void TestSurface::roundingHalvesGoToEven() {
    QFETCH(double, x);
    QFETCH(int, rounded);
    QCOMPARE(R(x), rounded);
}

void TestSurface::pointSizesToPixelHeights_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("pixels");
    const int table[][2] = {{7, 9},   {8, 11},  {9, 12},  {10, 13}, {11, 15},
                            {12, 16}, {13, 17}, {14, 19}, {16, 21}};
    for (const auto& row : table) {
        QTest::addRow("%d pt", row[0]) << row[0] << row[1];
    }
}

void TestSurface::pointSizesToPixelHeights() {
    QFETCH(int, points);
    QFETCH(int, pixels);
    QCOMPARE(draw::pointsToPixels(points), pixels);
}

void TestSurface::symbolCodesMapToGreek_data() {
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("letter");
    QTest::addRow("a alpha") << "a" << QStringLiteral("α");
    QTest::addRow("b beta") << "b" << QStringLiteral("β");
    QTest::addRow("j open phi") << "j" << QStringLiteral("\u03D5");
    QTest::addRow("D Delta") << "D" << QStringLiteral("Δ");
    QTest::addRow("Q Theta") << "Q" << QStringLiteral("Θ");
    QTest::addRow("l lambda") << "l" << QStringLiteral("λ");
    QTest::addRow("m micro") << "m" << QStringLiteral("μ");
    QTest::addRow("t tau") << "t" << QStringLiteral("τ");
    QTest::addRow("p pi") << "p" << QStringLiteral("π");
    QTest::addRow("W Omega") << "W" << QStringLiteral("Ω");
    QTest::addRow("signs stay") << "a=j  .>" << QStringLiteral("α=\u03D5  .>");
}

void TestSurface::symbolCodesMapToGreek() {
    QFETCH(QString, code);
    QFETCH(QString, letter);
    QCOMPARE(QString::fromStdString(draw::symbolTextToUnicode(code.toStdString())), letter);
}

void TestSurface::symbolFontShowsGreekNotLatin_data() {
    QTest::addColumn<QString>("code");
    for (const char* code : {"a", "b", "j", "D", "Q", "l", "m", "t", "p", "W"}) {
        QTest::addRow("%s", code) << QString::fromLatin1(code);
    }
}

void TestSurface::symbolFontShowsGreekNotLatin() {
    // The Symbol font must draw a letter of its own at each code, not the Latin letter and
    // not a blank, and must come from the symbol-encoded font that has Symbol's metrics.
    QFETCH(QString, code);
    const QImage symbol = glyphPicture(QStringLiteral("Symbol"), code);
    const QImage latin = glyphPicture(QStringLiteral("Arial"), code);
    QVERIFY(symbol != latin);
    const QImage blank = glyphPicture(QStringLiteral("Symbol"), QStringLiteral(" "));
    QVERIFY2(symbol != blank, "the Symbol letter drew nothing");
    if (!desktop::symbolFontIsInstalled()) {
        QSKIP("no symbol-encoded font installed; the Unicode fallback is in use");
    }
    const QFont font = desktop::resolveFont(QStringLiteral("Symbol"), 19);
    QVERIFY(QFontInfo(font).family().startsWith(QStringLiteral("Standard Symbols PS")));
}

void TestSurface::fontNamesIgnoreCase() {
    QCOMPARE(glyphPicture(QStringLiteral("symbol"), QStringLiteral("j")),
             glyphPicture(QStringLiteral("Symbol"), QStringLiteral("j")));
    QCOMPARE(glyphPicture(QStringLiteral("arial"), QStringLiteral("Ab")),
             glyphPicture(QStringLiteral("Arial"), QStringLiteral("Ab")));
}

void TestSurface::charactersAdvanceByWholePixels_data() {
    QTest::addColumn<int>("points");
    QTest::addColumn<int>("blankWidth");
    // A run of blanks is as wide as its blanks at their whole-pixel width; fractional widths
    // would push letters drawn into the run onto the following characters.
    QTest::addRow("8 pt") << 8 << 3;
    QTest::addRow("10 pt") << 10 << 4;
    QTest::addRow("12 pt") << 12 << 4;
}

void TestSurface::charactersAdvanceByWholePixels() {
    QFETCH(int, points);
    QFETCH(int, blankWidth);
    Surface s(10, 10);
    s.setFontName("Arial");
    s.setFontSize(points);
    QCOMPARE(s.textWidth(std::string(17, ' ')), 17 * blankWidth);
    QCOMPARE(s.textWidth("n  = 1.46"), s.textWidth("n") + 2 * blankWidth + s.textWidth("= 1.46"));
}

QTEST_MAIN(TestSurface)
#include "tst_surface.moc"
