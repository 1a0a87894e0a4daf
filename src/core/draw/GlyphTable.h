// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace kord::draw {

// The two typefaces the program writes with: a sans-serif one (Arial, and the system font of
// the controls) and the Symbol font, whose Latin codes show Greek letters and signs.
enum class FontFamily : std::uint8_t { Sans, Symbol };

// One character of a face as the font engine draws it in black and white with full hinting:
// its ink as rows of bits (leftmost pixel in the top bit, each row padded to whole bytes), where
// that ink lies from the pen position on the baseline, and how far the pen then moves on.
struct Glyph {
    char32_t code;
    std::int8_t advance;
    std::int8_t left; // first ink column, right of the pen position
    std::int8_t top;  // first ink row, above the baseline
    std::uint8_t width;
    std::uint8_t height;
    std::uint32_t bits; // offset into the table's bit rows
};

// A typeface at one character height: its glyphs sorted by code, the box drawn for a character
// it lacks, its line metrics and where an underline runs.
struct GlyphFace {
    FontFamily family;
    std::int8_t pixelHeight;
    bool bold;
    std::int8_t ascent;
    std::int8_t descent;
    std::int8_t underlineTop; // first underline row, counted down from the baseline
    std::int8_t underlineRows;
    std::span<const Glyph> glyphs;
    Glyph missing;

    // The glyph of `code`, or nullptr where the face has none.
    const Glyph* find(char32_t code) const;
};

// The faces the program draws with, made from the installed fonts by tools/make-glyphs.
std::span<const GlyphFace> glyphFaces();
// The bit rows of every glyph of every face.
const std::uint8_t* glyphBits();

} // namespace kord::draw
