// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the desktop makes of a drawing surface: the image control paints from a view of its
// pixels, and the labels that write Symbol letters find the symbol-encoded font with Symbol's
// metrics.

#include "desktop/frontend/Fonts.h"
#include "desktop/frontend/PixelView.h"
#include "draw/Surface.h"

#include <QColor>
#include <QFontInfo>
#include <QTest>

using namespace kord;
using draw::Surface;

class TestSurfaceView : public QObject {
    Q_OBJECT
private slots:
    void imageIsAViewThatFollowsTheDrawing();
    void symbolResolvesToTheSymbolEncodedFont();
};

// The image control paints from a view of the pixels after every handler, so the view must show
// shapes and text drawn after it was taken, without copying the pixels.
void TestSurfaceView::imageIsAViewThatFollowsTheDrawing() {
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

void TestSurfaceView::symbolResolvesToTheSymbolEncodedFont() {
    // Where it is installed, Symbol is the font that has Symbol's metrics.
    if (!desktop::symbolFontIsInstalled()) {
        QSKIP("no symbol-encoded font installed; the Unicode fallback is in use");
    }
    const QFont font = desktop::resolveFont(QStringLiteral("Symbol"), 19);
    QVERIFY(QFontInfo(font).family().startsWith(QStringLiteral("Standard Symbols PS")));
}

QTEST_MAIN(TestSurfaceView)
#include "tst_surfaceview.moc"
