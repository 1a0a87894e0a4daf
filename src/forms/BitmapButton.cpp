// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BitmapButton.h"

#include <QIcon>
#include <QPixmap>

namespace kord::forms {

// Cuts a glyph into its two halves, clears the background colour in each and gives them to Qt as
// the button's normal and disabled icons.
QImage glyphImage(const QImage& glyph, int index) {
    const int width = glyph.width() / 2;
    // Read from the whole glyph, so the second half is cleared by the first half's corner colour
    // too.
    const QRgb transparent = glyph.pixel(0, glyph.height() - 1);
    // With a glyph 32 pixels wide, index 1 copies columns 16 to 31.
    QImage image =
        glyph.copy(index * width, 0, width, glyph.height()).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == (transparent | 0xFF000000)) {
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
            }
        }
    }
    return image;
}

BitmapButton::BitmapButton(QWidget* parent, const QString& name) : Button(parent, name) {}

void BitmapButton::setGlyph(const QImage& glyph) {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(glyphImage(glyph, 0)), QIcon::Normal);
    icon.addPixmap(QPixmap::fromImage(glyphImage(glyph, 1)), QIcon::Disabled);
    setIcon(icon);
    setIconSize(QSize(glyph.width() / 2, glyph.height()));
}

} // namespace kord::forms
