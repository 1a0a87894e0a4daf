// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Utf8.h"

namespace kord::draw {

namespace {

// Converts between UTF-8 bytes and code points, putting a replacement character where input is
// malformed instead of failing. decodeUtf8 asks utf8SequenceLength at each position whether a
// sequence starts there, and only then lets codeOf, which checks nothing itself, assemble the code
// point. encodeUtf8 goes the other way, choosing the byte count by the range of the code point.
constexpr char32_t kReplacement = 0xFFFD;

// The code point of the well-formed sequence of `length` bytes at the start of `text`.
char32_t codeOf(std::string_view text, std::size_t length) {
    // Masks for the payload bits of the lead byte, indexed by sequence length; entry 0 is filler,
    // as callers pass 1 to 4.
    constexpr unsigned char kLeadBits[] = {0, 0x7F, 0x1F, 0x0F, 0x07};
    char32_t code = static_cast<unsigned char>(text[0]) & kLeadBits[length];
    for (std::size_t k = 1; k < length; ++k) {
        // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
        code = (code << 6) | (static_cast<unsigned char>(text[k]) & 0x3F);
    }
    return code;
}

} // namespace

std::size_t utf8SequenceLength(std::string_view text) {
    if (text.empty()) {
        return 0;
    }
    const auto lead = static_cast<unsigned char>(text[0]);
    std::size_t length = 0;
    // The least code point that needs this many bytes; C0 80 decodes to 0, below 0x80, and is
    // refused as overlong.
    char32_t smallest = 0;
    if (lead < 0x80) {
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, smallest = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, smallest = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, smallest = 0x10000;
    } else {
        return 0;
    }
    // Must come before the loop and codeOf, which both read up to text[length - 1].
    if (text.size() < length) {
        return 0;
    }
    for (std::size_t k = 1; k < length; ++k) {
        if ((static_cast<unsigned char>(text[k]) & 0xC0) != 0x80) {
            return 0;
        }
    }
    const char32_t code = codeOf(text, length);
    if (code < smallest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    return length;
}

std::u32string decodeUtf8(std::string_view text) {
    std::u32string codes;
    codes.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::string_view rest = text.substr(i);
        const std::size_t length = utf8SequenceLength(rest);
        if (length == 0) {
            codes.push_back(kReplacement);
            // Skips a single byte, so that a character right after a broken sequence survives: E2
            // 82 41 gives two U+FFFD and then "A".
            ++i;
        } else {
            codes.push_back(codeOf(rest, length));
            i += length;
        }
    }
    return codes;
}

std::string encodeUtf8(std::u32string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (char32_t code : text) {
        if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
            // Replaced before the length is chosen, so it goes out as an ordinary three-byte
            // character.
            code = kReplacement;
        }
        if (code < 0x80) {
            bytes.push_back(static_cast<char>(code));
        } else if (code < 0x800) {
            bytes.push_back(static_cast<char>(0xC0 | (code >> 6)));
            bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else if (code < 0x10000) {
            bytes.push_back(static_cast<char>(0xE0 | (code >> 12)));
            bytes.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        } else {
            bytes.push_back(static_cast<char>(0xF0 | (code >> 18)));
            bytes.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
            bytes.push_back(static_cast<char>(0x80 | (code & 0x3F)));
        }
    }
    return bytes;
}

} // namespace kord::draw
