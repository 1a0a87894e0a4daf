// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SurfaceFile.h"

namespace kord::tools {

// Builds the image in one string, reserved up front for the header plus three bytes a pixel, so
// the loops append without regrowing it.
std::string portablePixmap(const draw::PixelBuffer& pixels) {
    std::string bytes =
        "P6\n" + std::to_string(pixels.width()) + ' ' + std::to_string(pixels.height()) + "\n255\n";
    bytes.reserve(bytes.size() + static_cast<std::size_t>(pixels.width()) *
                                     static_cast<std::size_t>(pixels.height()) * 3);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const Colour colour = pixels.at(x, y);
            // The cast keeps the low eight bits, so 0x123456 gives 0x12, 0x34, 0x56 and bits above
            // 23 drop out.
            bytes += static_cast<char>(colour >> 16);
            bytes += static_cast<char>(colour >> 8);
            bytes += static_cast<char>(colour);
        }
    }
    return bytes;
}

} // namespace kord::tools
