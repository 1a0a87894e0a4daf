// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HandoutPdf.h"

#include "desktop/frontend/Fonts.h"

#include <QPageLayout>
#include <QPageSize>
#include <algorithm>
#include <cstring>

namespace kord::handout {

namespace {

// The writer's device unit is 1/600 inch; layout is given in points (1/72 inch).
constexpr int kResolution = 600;
constexpr double kUnitsPerPoint = kResolution / 72.0;

// A surface pixel is 4 units (1/150 inch): a whole number of device pixels at 150 dpi and its
// multiples. Renderers smooth a bitmap they enlarge less than 4 times, so the picture is
// embedded enlarged twice with every pixel copied: at 300 dpi it is copied one to one, at 150
// dpi reduced by squares of identical pixels, at 1200 dpi and its multiples enlarged without
// smoothing.
// (Enlarged 4 times, it would be exact at 600 dpi too, but takes twice as long to write.)
constexpr int kPixelUnits = 4;
constexpr int kEnlargement = 2;
// The picture's top left corner, in units: on a whole device pixel at 150 dpi and its
// multiples. Centred on the page, under the titles.
constexpr int kPictureLeft = 896;
constexpr int kPictureTop = 1000;
// Renderers cover every device pixel an image touches: with an edge exactly on a pixel
// boundary the picture would grow by a column and a row and be resampled. Its edges are
// therefore drawn a hair inside.
constexpr double kEdgeInset = 0.05;

// The text page: the window's client area at 0.65 points per pixel, placed so that text at the
// usual left edge of a page (50 pixels) stands 60 points from the paper's edge. The title lines
// up with the leftmost text.
constexpr double kTextScale = 0.65;
constexpr double kTextLeftPt = 27.5;
constexpr double kTextTopPt = 72;
constexpr double kPictureTitleLeftPt = kPictureLeft / kUnitsPerPoint;
constexpr double kFirstBaselinePt = 60;
constexpr double kSecondBaselinePt = 84;

QFont printFont(const QFont& screenFont, double points) {
    QFont font(screenFont);
    font.setPointSizeF(points);
    // Outlines in the PDF, as the font designs them; no screen hinting.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferDefault);
    return font;
}

QFont titleFont(double points, bool bold) {
    return printFont(desktop::resolveFont(QStringLiteral("Arial"), 16, bold), points);
}

// `picture` with every pixel copied into a square of `factor` × `factor` pixels.
QImage enlarged(const QImage& picture, int factor) {
    const QImage source = picture.convertToFormat(QImage::Format_RGB32);
    QImage result(source.width() * factor, source.height() * factor, QImage::Format_RGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        auto* firstRow = reinterpret_cast<QRgb*>(result.scanLine(y * factor));
        for (int x = 0; x < source.width(); ++x) {
            std::fill_n(firstRow + x * factor, factor, in[x]);
        }
        for (int copy = 1; copy < factor; ++copy) {
            std::memcpy(result.scanLine(y * factor + copy), firstRow,
                        static_cast<std::size_t>(result.bytesPerLine()));
        }
    }
    return result;
}

} // namespace

HandoutPdf::HandoutPdf(QIODevice& device) : writer_(&device) {
    writer_.setResolution(kResolution);
    writer_.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    writer_.setCreator(QStringLiteral("Kordalin"));
    writer_.setTitle(QStringLiteral("Kordalin"));
    if (painter_.begin(&writer_)) {
        // Bitmaps stay lossless (no JPEG) and are not smoothed.
        painter_.setRenderHint(QPainter::LosslessImageRendering);
        painter_.setRenderHint(QPainter::SmoothPixmapTransform, false);
    }
}

void HandoutPdf::startPage() {
    if (!firstPage_) {
        writer_.newPage();
    }
    firstPage_ = false;
}

void HandoutPdf::drawText(const QString& text, const QFont& font, const QColor& colour,
                          double leftPt, double baselinePt) {
    painter_.setFont(font);
    painter_.setPen(colour);
    painter_.drawText(QPointF(leftPt * kUnitsPerPoint, baselinePt * kUnitsPerPoint), text);
}

void HandoutPdf::textPage(const QString& chapterTitle, const std::vector<TextBlock>& text) {
    startPage();
    int leftmost = 0;
    if (!text.empty()) {
        leftmost = std::min_element(text.begin(), text.end(), [](const auto& a, const auto& b) {
                       return a.topLeft.x() < b.topLeft.x();
                   })->topLeft.x();
    }
    drawText(chapterTitle, titleFont(14, true), Qt::black, kTextLeftPt + leftmost * kTextScale,
             kFirstBaselinePt);
    for (const TextBlock& block : text) {
        const QFont font = printFont(block.font, block.font.pixelSize() * kTextScale);
        const double left = kTextLeftPt + block.topLeft.x() * kTextScale;
        for (qsizetype i = 0; i < block.lines.size(); ++i) {
            const double baseline =
                kTextTopPt + (block.topLeft.y() + i * block.lineHeight + block.ascent) * kTextScale;
            drawText(block.lines[i], font, block.colour, left, baseline);
        }
    }
}

void HandoutPdf::diagramPage(const QString& chapterTitle, const QString& diagramTitle,
                             const QImage& picture) {
    startPage();
    drawText(chapterTitle, titleFont(10, false), Qt::black, kPictureTitleLeftPt, kFirstBaselinePt);
    drawText(diagramTitle, titleFont(14, true), Qt::black, kPictureTitleLeftPt, kSecondBaselinePt);
    const QRectF place(kPictureLeft + kEdgeInset, kPictureTop + kEdgeInset,
                       picture.width() * kPixelUnits - 2 * kEdgeInset,
                       picture.height() * kPixelUnits - 2 * kEdgeInset);
    painter_.drawImage(place, enlarged(picture, kEnlargement));
}

bool HandoutPdf::finish() {
    return painter_.end();
}

QRect HandoutPdf::pictureArea(QSize pictureSize, int dpi) {
    const int devicePixels = dpi * kPixelUnits / kResolution;
    return {kPictureLeft * dpi / kResolution, kPictureTop * dpi / kResolution,
            pictureSize.width() * devicePixels, pictureSize.height() * devicePixels};
}

} // namespace kord::handout
