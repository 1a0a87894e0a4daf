// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "MenuGlyphArt.h"

#include <QByteArray>
#include <QImage>
#include <optional>

namespace kord::tools {

// A baseline JFIF JPEG (YCbCr, three components, sequential Huffman coding) made with
// libjpeg's defaults at the given quality. Empty on failure; *error then says why.
QByteArray encodeBaselineJpeg(const QImage& image, int quality, QString* error);

// A Windows BMP with BITMAPINFOHEADER, a 16-entry palette and 4 bits per pixel, rows stored
// bottom-up and padded to 4 bytes. Empty if the picture is not 4-bit material.
QByteArray encode4BitBmp(const IndexedPicture& picture, QString* error);

} // namespace kord::tools
