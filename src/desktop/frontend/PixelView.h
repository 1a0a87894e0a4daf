// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "draw/PixelBuffer.h"

#include <QImage>
#include <cstring>
#include <memory>

namespace kord::desktop {

// The pixels of `buffer` as a read-only image, without a copy: it follows every drawing
// operation and is valid as long as the buffer. Copy it (QImage::copy) to keep a picture.
inline QImage pixelView(const draw::PixelBuffer& buffer) {
    return QImage(reinterpret_cast<const uchar*>(buffer.data()), buffer.width(), buffer.height(),
                  buffer.bytesPerLine(), QImage::Format_RGB32);
}

// A picture for the forms (an image control's, a button's glyph) from a decoded image; null
// for a null image.
inline std::shared_ptr<const draw::PixelBuffer> pixelBufferOf(const QImage& image) {
    if (image.isNull()) {
        return nullptr;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    auto buffer = std::make_shared<draw::PixelBuffer>(rgb.width(), rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        std::memcpy(buffer->data() + static_cast<std::ptrdiff_t>(y) * rgb.width(),
                    rgb.constScanLine(y), static_cast<std::size_t>(buffer->bytesPerLine()));
    }
    return buffer;
}

} // namespace kord::desktop
