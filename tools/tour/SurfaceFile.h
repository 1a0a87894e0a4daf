// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "draw/PixelBuffer.h"

#include <string>

namespace kord::tools {

// Writes `pixels` to `path` as a binary portable pixmap (P6: a short header, then the red,
// green and blue bytes of every pixel, row by row): the same bytes wherever it is written, and
// read by every image tool. Returns false where the file cannot be written.
bool writePortablePixmap(const draw::PixelBuffer& pixels, const std::string& path);

// Writes `text` to `path` as it is; returns false where the file cannot be written.
bool writeTextFile(const std::string& text, const std::string& path);

} // namespace kord::tools
