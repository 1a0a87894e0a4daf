// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Surface.h"

#include "Fonts.h"
#include "SymbolLetters.h"

#include <QFontMetrics>
#include <QPainter>
#include <utility>
#include <vector>

namespace kord::draw {

namespace {

// Shapes are passed to a rasteriser together with the current pen and brush, while text is painted
// by QPainter on an image laid over the same pixel buffer. Pen, brush, font and position are kept
// between calls, so a setter affects only what is drawn after it, and a line or text moves the
// position on for the next one. Text is also reported to texts_ before and after it is painted,
// which keeps a record of the wording beside the pixels.
QColor toQColor(Colour c) {
    return QColor::fromRgb(static_cast<QRgb>(c));
}

} // namespace

// view_ refers to the buffer's own memory and copies nothing, so it is valid only while those
// pixels stay at the same address.
Surface::Surface(int width, int height)
    : buffer_(width, height, clWhite),
      view_(reinterpret_cast<const uchar*>(std::as_const(buffer_).data()), buffer_.width(),
            buffer_.height(), buffer_.bytesPerLine(), QImage::Format_RGB32) {}

// A colour turns a Clear brush Solid, so a caller who wants text without its box has to set Clear
// after the colour.
void Surface::setBrushColour(Colour colour) {
    brush_.colour = colour;
    if (brush_.style == BrushStyle::Clear) {
        brush_.style = BrushStyle::Solid;
    }
}

void Surface::setFontName(const QString& name) {
    if (name != fontName_) {
        fontName_ = name;
        fontValid_ = false;
    }
}

void Surface::setFontSize(int points) {
    if (points != fontSize_) {
        fontSize_ = points;
        fontValid_ = false;
    }
}

// The setters only clear fontValid_, so changing name and size together costs one lookup, made
// here on the next use.
const QFont& Surface::font() const {
    if (!fontValid_) {
        font_ = resolveFont(fontName_, pointsToPixels(fontSize_));
        fontValid_ = true;
    }
    return font_;
}

void Surface::FillRect(int x1, int y1, int x2, int y2) {
    rasteriser_.fillRect(x1, y1, x2, y2, brush_);
}

void Surface::Rectangle(int x1, int y1, int x2, int y2) {
    rasteriser_.rectangle(x1, y1, x2, y2, pen_, brush_);
}

void Surface::Ellipse(int x1, int y1, int x2, int y2) {
    rasteriser_.ellipse(x1, y1, x2, y2, pen_, brush_);
}

void Surface::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    rasteriser_.arc(x1, y1, x2, y2, x3, y3, x4, y4, pen_, brush_);
}

void Surface::Polygon(std::initializer_list<Point> points) {
    const std::vector<Point> corners(points);
    rasteriser_.polygon(corners, pen_, brush_);
}

void Surface::LineTo(int x, int y) {
    rasteriser_.line(position_, {x, y}, pen_, brush_);
    position_ = {x, y};
}

void Surface::Linie(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void Surface::Pixels(int x, int y, Colour colour) {
    rasteriser_.setPixel(x, y, colour);
}

int Surface::textWidth(const QString& text) const {
    return QFontMetrics(font()).horizontalAdvance(textForFont(fontName_, text));
}

void Surface::TextOut(int x, int y, const QString& text) {
    if (text.isEmpty()) {
        return;
    }
    const QString shown = textForFont(fontName_, text);
    const QFontMetrics metrics(font());
    const int width = metrics.horizontalAdvance(shown);
    const int height = metrics.ascent() + metrics.descent();

    // The character cells stand on an opaque box in the brush colour while the brush is
    // solid; this is how a text overwrites the previous one in the same band.
    if (brush_.style == BrushStyle::Solid) {
        buffer_.fill(x, y, x + width, y + height, brush_.colour);
    }
    // By now the box is filled but no glyph is painted, so the buffer passed here differs from the
    // one passed to after() by the letters alone.
    texts_.before(buffer_, {x, y}, QRect(x, y, width, height));
    QImage view = writableImage();
    {
        QPainter painter(&view);
        painter.setFont(font());
        painter.setPen(toQColor(fontColour_));
        // drawText() expects the baseline while y is the top of the cells: with y 20 and an ascent
        // of 12 the baseline is 32.
        painter.drawText(x, y + metrics.ascent(), shown);
    }
    texts_.after(buffer_, isSymbolFontName(fontName_) ? symbolTextToUnicode(text) : text);
    // Glyphs may overhang their advance a little (italic-like tails, accents above).
    buffer_.markDirty(x - height, y - height, x + width + height, y + 2 * height);
    MoveTo(x + width, y);
}

void Surface::TextOut(int x, int y, const char* utf8) {
    TextOut(x, y, QString::fromUtf8(utf8));
}

// The image borrows the buffer's pixels and must not outlive them. Painting through it bypasses
// the buffer's own methods, which is why TextOut() calls markDirty() itself.
QImage Surface::writableImage() {
    return QImage(reinterpret_cast<uchar*>(buffer_.data()), buffer_.width(), buffer_.height(),
                  buffer_.bytesPerLine(), QImage::Format_RGB32);
}

} // namespace kord::draw
