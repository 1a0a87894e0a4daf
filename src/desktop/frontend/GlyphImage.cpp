// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GlyphImage.h"

namespace kord::desktop {

// Cuts one half out of a double-width glyph and clears its background: for a 32x16 glyph, index 1
// copies columns 16 to 31, while the key colour comes from pixel (0, 15) for either half.
QImage glyphImage(const QImage& glyph, int index) {
    const int width = glyph.width() / 2;
    const QRgb transparent = glyph.pixel(0, glyph.height() - 1);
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

} // namespace kord::desktop
