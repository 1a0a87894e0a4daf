// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SymbolLetters.h"

#include "Utf8.h"

#include <array>

namespace kord::draw {

namespace {

// Translates text written for the Symbol font into the Unicode letters it shows. A text is decoded
// from UTF-8, its ASCII letters are looked up one by one in a constant table, and the result is
// encoded again, so "Dd" becomes "Δδ" and the number of letters stays the same.
struct Letter {
    unsigned char code;
    char32_t unicode;
};

// The letters of the Symbol encoding in the ASCII range; everything else maps to itself.
constexpr std::array<Letter, 61> kLetters{{
    {'"', U'\u2200'}, {'$', U'\u2203'}, {'\'', U'\u220B'}, {'*', U'\u2217'}, {'-', U'\u2212'},
    {'@', U'\u2245'}, {'A', U'\u0391'}, {'B', U'\u0392'},  {'C', U'\u03A7'}, {'D', U'\u0394'},
    {'E', U'\u0395'}, {'F', U'\u03A6'}, {'G', U'\u0393'},  {'H', U'\u0397'}, {'I', U'\u0399'},
    {'J', U'\u03D1'}, {'K', U'\u039A'}, {'L', U'\u039B'},  {'M', U'\u039C'}, {'N', U'\u039D'},
    {'O', U'\u039F'}, {'P', U'\u03A0'}, {'Q', U'\u0398'},  {'R', U'\u03A1'}, {'S', U'\u03A3'},
    {'T', U'\u03A4'}, {'U', U'\u03A5'}, {'V', U'\u03C2'},  {'W', U'\u03A9'}, {'X', U'\u039E'},
    {'Y', U'\u03A8'}, {'Z', U'\u0396'}, {'\\', U'\u2234'}, {'^', U'\u22A5'}, {'`', U'\uF8E5'},
    {'a', U'\u03B1'}, {'b', U'\u03B2'}, {'c', U'\u03C7'},  {'d', U'\u03B4'}, {'e', U'\u03B5'},
    {'f', U'\u03C6'}, {'g', U'\u03B3'}, {'h', U'\u03B7'},  {'i', U'\u03B9'}, {'j', U'\u03D5'},
    {'k', U'\u03BA'}, {'l', U'\u03BB'}, {'m', U'\u03BC'},  {'n', U'\u03BD'}, {'o', U'\u03BF'},
    {'p', U'\u03C0'}, {'q', U'\u03B8'}, {'r', U'\u03C1'},  {'s', U'\u03C3'}, {'t', U'\u03C4'},
    {'u', U'\u03C5'}, {'v', U'\u03D6'}, {'w', U'\u03C9'},  {'x', U'\u03BE'}, {'y', U'\u03C8'},
    {'z', U'\u03B6'},
}};

} // namespace

// A linear search through the table, whose order therefore does not matter as long as each code
// appears once.
char32_t symbolToUnicode(unsigned char code) {
    for (const Letter& letter : kLetters) {
        if (letter.code == code) {
            return letter.unicode;
        }
    }
    // Codes without an entry keep their value, so '5' stays '5'.
    return code;
}

std::string symbolTextToUnicode(std::string_view text) {
    std::u32string letters = decodeUtf8(text);
    for (char32_t& letter : letters) {
        // Letters beyond ASCII pass through unchanged. The test must come before the cast, which
        // keeps only the low byte: U+0141 would shrink to 0x41, the code of 'A', and come out as a
        // Greek capital alpha.
        if (letter < 0x80) {
            letter = symbolToUnicode(static_cast<unsigned char>(letter));
        }
    }
    return encodeUtf8(letters);
}

} // namespace kord::draw
