// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace kord::web {

// A file built into the program (the intro photograph, the menu glyph), as it is on disk.
struct EmbeddedFile {
    std::string_view name;
    std::span<const unsigned char> bytes;
};

// The built-in files; made at build time from the assets folder.
std::span<const EmbeddedFile> embeddedFiles();

} // namespace kord::web
