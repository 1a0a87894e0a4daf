// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SurfaceFile.h"

#include <fstream>
#include <vector>

namespace kord::tools {

bool writePortablePixmap(const draw::PixelBuffer& pixels, const std::string& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << "P6\n" << pixels.width() << ' ' << pixels.height() << "\n255\n";
    std::vector<char> row(static_cast<std::size_t>(pixels.width()) * 3);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            const Colour colour = pixels.at(x, y);
            const auto at = static_cast<std::size_t>(x) * 3;
            row[at] = static_cast<char>(colour >> 16);
            row[at + 1] = static_cast<char>(colour >> 8);
            row[at + 2] = static_cast<char>(colour);
        }
        file.write(row.data(), static_cast<std::streamsize>(row.size()));
    }
    file.close();
    return static_cast<bool>(file);
}

bool writeTextFile(const std::string& text, const std::string& path) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    file.close();
    return static_cast<bool>(file);
}

} // namespace kord::tools
