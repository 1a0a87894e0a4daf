// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>

namespace kord::tools {

// The limits of a text file that a tool reads: far above any real case file or script, far
// below what would let a wrong file (a device, a disk image) fill the memory.
constexpr std::size_t kMaxInputBytes = 1024 * 1024;
constexpr std::size_t kMaxLineBytes = 4096;

struct TextInput {
    std::string text;  // without a leading UTF-8 byte-order mark
    std::string error; // why the file cannot be used, without the tool's name; empty if it can
};

// Reads the text file at `path` ("-" for standard input), refusing a folder, a file larger than
// kMaxInputBytes and a line longer than kMaxLineBytes with a message that says so.
TextInput readTextInput(const std::string& path);

} // namespace kord::tools
