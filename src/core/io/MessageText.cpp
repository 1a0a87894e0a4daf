// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MessageText.h"

#include "draw/Utf8.h"

#include <algorithm>

namespace kord::io {

namespace {

// Turns arbitrary bytes into text that stays on one line. The input is taken one UTF-8 sequence at
// a time, and each sequence is either copied whole or handed to appendEscaped(). A sequence length
// of 0 marks a bad byte, which is escaped alone so that the scan resumes at the very next byte.
// quoted() cuts the raw text before it is escaped, so its limit counts input characters and not
// the longer output.
bool isControl(std::string_view sequence) {
    const auto lead = static_cast<unsigned char>(sequence[0]);
    if (sequence.size() == 1) {
        return lead < 0x20 || lead == 0x7F;
    }
    // U+0080 to U+009F: C2 80 to C2 9F.
    return sequence.size() == 2 && lead == 0xC2 && static_cast<unsigned char>(sequence[1]) < 0xA0;
}

void appendEscaped(std::string& out, std::string_view bytes) {
    constexpr char kHex[] = "0123456789abcdef";
    for (const char c : bytes) {
        switch (c) {
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\\':
            out += "\\\\";
            break;
        default: {
            // As a plain char, a byte from 0x80 up could be negative and index outside kHex. The
            // high half goes first: 0x1B gives \x1b.
            const auto byte = static_cast<unsigned char>(c);
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
        }
    }
}

} // namespace

std::string printable(std::string_view message) {
    std::string out;
    out.reserve(message.size());
    while (!message.empty()) {
        const std::size_t length = draw::utf8SequenceLength(message);
        const std::string_view sequence = message.substr(0, length == 0 ? 1 : length);
        if (length == 0 || sequence == "\\" || isControl(sequence)) {
            appendEscaped(out, sequence);
        } else {
            out += sequence;
        }
        message.remove_prefix(sequence.size());
    }
    return out;
}

std::string quoted(std::string_view text) {
    std::size_t end = 0;
    for (std::size_t characters = 0; end < text.size() && characters < kMaxQuoted; ++characters) {
        // The minimum of 1 counts a bad byte as one character and keeps the loop moving.
        end += std::max<std::size_t>(draw::utf8SequenceLength(text.substr(end)), 1);
    }
    return end < text.size() ? printable(text.substr(0, end)) + "..." : printable(text);
}

} // namespace kord::io
