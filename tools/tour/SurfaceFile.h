// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "draw/PixelBuffer.h"

#include <string>

namespace kord::tools {

// `pixels` as a binary portable pixmap (P6: a short header, then the red, green and blue bytes of
// every pixel, row by row): the same bytes wherever it is made, and read by every image tool.
std::string portablePixmap(const draw::PixelBuffer& pixels);

} // namespace kord::tools
