// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The PDF writer on its own, with fixture pages: a text page and two diagram pages whose
// pictures are full of one-pixel detail in every colour of the program, the hardest case for a
// renderer that smooths.

#include "PopplerTools.h"
#include "desktop/frontend/Fonts.h"
#include "desktop/handout/HandoutPdf.h"
#include "draw/Colour.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <array>

using namespace kord;
using handout::HandoutPdf;
using handout::TextBlock;

namespace {

// Writes one small PDF in initTestCase and lets the tests read it back in two ways: by searching
// its raw bytes, and through poppler, where the tests skip if the tools are missing. The file path
// and the two source pictures are shared by the tests and do not change after the setup. Page 1
// holds text and pages 2 and 3 hold the pictures, so a page number less two gives the picture's
// index. The rendering test compares those pages with the pictures in memory.
constexpr std::array kColours{clBlack,  clMaroon, clGreen,   clOlive, clNavy,
                              clTeal,   clGray,   clSilver,  clRed,   clLime,
                              clYellow, clBlue,   clFuchsia, clAqua,  clWhite};

// A surface-sized picture in which nearly every pixel differs from its neighbours.
QImage detailPicture(int seed) {
    QImage picture(792, 573, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // With seed 0 the pixel at 0,0 gets index 0, its right neighbour 5 and the one below
            // 3: black, teal and olive. The product term shifts the pattern from tile to tile of 7
            // by 11 pixels, so it does not simply repeat. At a few tile borders the steps add up
            // to 15 and two neighbours match.
            const auto index = static_cast<std::size_t>(x * 5 + y * 3 + (x / 7) * (y / 11) + seed);
            // The top byte is set because Format_RGB32 expects 0xFF there.
            picture.setPixel(x, y, 0xFF000000 | kColours[index % kColours.size()]);
        }
    }
    return picture;
}

TextBlock block(int left, int top, QColor colour, QStringList lines) {
    // The blocks share one font and the same two measures; only place, colour and lines differ
    // from block to block.
    const QFont font = desktop::resolveFont(QStringLiteral("Arial"), 19);
    return TextBlock{QPoint(left, top), font, 22, 17, colour, std::move(lines)};
}

} // namespace

class TestHandoutPdf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void bitmapsAreLosslessInTheFile();
    void pagesComeInTheOrderGiven();
    void bitmapsAreListedAtFullResolutionUnsmoothed();
    void picturesRenderPixelExact_data();
    void picturesRenderPixelExact();

private:
    // Holds the PDF for the whole run and removes it when the test object is destroyed.
    QTemporaryDir dir_;
    QString pdf_;
    // The seeds are 7 apart and there are 15 different colours, so the two pictures differ in
    // every pixel and a swap of the pages would show.
    std::array<QImage, 2> pictures_{detailPicture(0), detailPicture(7)};
};

void TestHandoutPdf::initTestCase() {
    QVERIFY(dir_.isValid());
    pdf_ = dir_.filePath(QStringLiteral("fixture.pdf"));
    QFile file(pdf_);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // Declared after the file, so the writer is destroyed first and never outlives the device it
    // writes to.
    HandoutPdf pdf(file);
    QVERIFY(pdf.isActive());
    pdf.textPage(QStringLiteral("Kapitel Eins"),
                 {block(50, 25, Qt::blue, {QStringLiteral("Erste Zeile oben")}),
                  block(50, 100, Qt::black,
                        {QStringLiteral("Zweiter Block, Zeile eins"),
                         QStringLiteral("Zweiter Block, Zeile zwei")})});
    pdf.diagramPage(QStringLiteral("Kapitel Eins"), QStringLiteral("1.1. Erstes Bild"),
                    pictures_[0]);
    pdf.diagramPage(QStringLiteral("Kapitel Eins"),
                    QStringLiteral("1.2. Zweites Bild – Fortsetzung"), pictures_[1]);
    // The document has to be finished before anything reads it; the file itself is closed when
    // this function returns.
    QVERIFY(pdf.finish());
}

void TestHandoutPdf::bitmapsAreLosslessInTheFile() {
    // Readable without any PDF tool: two image objects at twice the surface size, and no JPEG
    // anywhere.
    QFile file(pdf_);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // Exactly two: a soft mask would be an image object of its own in PDF and would raise the
    // count.
    QCOMPARE(bytes.count("/Subtype /Image"), 2);
    QCOMPARE(bytes.count("/Width 1584"), 2);
    QCOMPARE(bytes.count("/Height 1146"), 2);
    // DCTDecode is the name PDF gives its JPEG filter, so its absence shows that no picture was
    // stored with JPEG losses.
    QVERIFY(!bytes.contains("/DCTDecode"));
    QVERIFY(!bytes.contains("/Interpolate true"));
}

void TestHandoutPdf::pagesComeInTheOrderGiven() {
    if (!handouttest::popplerInstalled()) {
        QSKIP("poppler's PDF tools are not installed");
    }
    QCOMPARE(handouttest::pageCount(pdf_), 3);
    const QString text = handouttest::pageText(pdf_, 1);
    const QStringList inOrder{QStringLiteral("Kapitel Eins"), QStringLiteral("Erste Zeile oben"),
                              QStringLiteral("Zweiter Block, Zeile eins"),
                              QStringLiteral("Zweiter Block, Zeile zwei")};
    qsizetype at = 0;
    for (const QString& piece : inOrder) {
        // Each search starts where the piece before was found, so a line that stands too early in
        // the text gives -1 and fails.
        at = text.indexOf(piece, at);
        QVERIFY2(at >= 0, qPrintable(piece + QStringLiteral(" in: ") + text));
    }
    QVERIFY(handouttest::pageText(pdf_, 2).contains(QStringLiteral("1.1. Erstes Bild")));
    QVERIFY(
        handouttest::pageText(pdf_, 3).contains(QStringLiteral("1.2. Zweites Bild – Fortsetzung")));
    // The chapter title was passed again with each picture and has to appear on the diagram pages
    // too.
    QVERIFY(handouttest::pageText(pdf_, 3).contains(QStringLiteral("Kapitel Eins")));
}

void TestHandoutPdf::bitmapsAreListedAtFullResolutionUnsmoothed() {
    if (!handouttest::popplerInstalled()) {
        QSKIP("poppler's PDF tools are not installed");
    }
    const auto images = handouttest::listImages(pdf_);
    QCOMPARE(images.size(), std::size_t{2});
    for (std::size_t i = 0; i < images.size(); ++i) {
        // The first image is on page 2, since page 1 has only text.
        QCOMPARE(images[i].page, static_cast<int>(i) + 2);
        QCOMPARE(QSize(images[i].width, images[i].height), QSize(1584, 1146));
        QCOMPARE(images[i].encoding, QStringLiteral("image"));
        // With interpolation on, a viewer would be allowed to blend neighbouring pixels when it
        // scales the picture.
        QCOMPARE(images[i].interpolate, QStringLiteral("no"));
    }
}

void TestHandoutPdf::picturesRenderPixelExact_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<int>("dpi");
    // At 300 dpi one pixel of the stored bitmap falls on one device pixel; at 150 dpi the renderer
    // has to halve it and still give back the original colours.
    for (const int dpi : {150, 300}) {
        for (const int page : {2, 3}) {
            QTest::addRow("page %d at %d dpi", page, dpi) << page << dpi;
        }
    }
}

void TestHandoutPdf::picturesRenderPixelExact() {
    QFETCH(int, page);
    QFETCH(int, dpi);
    if (!handouttest::popplerInstalled()) {
        QSKIP("poppler's PDF tools are not installed");
    }
    const QImage& picture = pictures_[static_cast<std::size_t>(page - 2)];
    const QRect area = HandoutPdf::pictureArea(picture.size(), dpi);
    // A picture pixel is one device pixel at 150 dpi and a block of 2 × 2 at 300, where the area
    // becomes 1584 × 1146. The whole-number division suits only multiples of 150.
    const int scale = dpi / 150;
    QCOMPARE(area.size(), picture.size() * scale);
    const QImage rendered = handouttest::render(pdf_, page, dpi, area);
    QCOMPARE(rendered.size(), area.size());
    QString first;
    const qint64 wrong = handouttest::mismatches(rendered, picture, scale, first);
    QVERIFY2(wrong == 0,
             qPrintable(QStringLiteral("%1 pixels differ, first %2").arg(wrong).arg(first)));
    // The frame of device pixels around the picture is white paper: the picture neither grew
    // nor moved.
    const QImage around = handouttest::render(pdf_, page, dpi, area.adjusted(-1, -1, 1, 1));
    QCOMPARE(around.size(), area.size() + QSize(2, 2));
    for (int y = 0; y < around.height(); ++y) {
        for (int x = 0; x < around.width(); ++x) {
            const bool onFrame =
                x == 0 || y == 0 || x == around.width() - 1 || y == around.height() - 1;
            // The mask drops the alpha byte, so only the colour is compared with white.
            if (onFrame && (around.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF) {
                QFAIL(qPrintable(QStringLiteral("paper not white at %1,%2").arg(x).arg(y)));
            }
        }
    }
}

QTEST_MAIN(TestHandoutPdf)
#include "tst_handoutpdf.moc"
