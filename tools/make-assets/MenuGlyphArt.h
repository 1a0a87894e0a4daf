// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QRgb>

namespace kord::tools {

// The menu glyph as a 4-bit indexed picture: a palette of 16 colours and one palette index
// per pixel, rows top to bottom.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    QList<QRgb> palette;
    QByteArray indices;
};

// The "next" arrow of the menu: the enabled button at columns 0..18, the disabled one at
// columns 19..37, on the yellow that the program makes transparent.
IndexedPicture menuGlyphArt();

} // namespace kord::tools
