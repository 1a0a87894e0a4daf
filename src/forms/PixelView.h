// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "draw/PixelBuffer.h"

#include <QImage>

namespace kord::forms {

// The pixels of `buffer` as a read-only image, without a copy: it follows every drawing
// operation and is valid as long as the buffer. Copy it (QImage::copy) to keep a picture.
inline QImage pixelView(const draw::PixelBuffer& buffer) {
    return QImage(reinterpret_cast<const uchar*>(buffer.data()), buffer.width(), buffer.height(),
                  buffer.bytesPerLine(), QImage::Format_RGB32);
}

} // namespace kord::forms
