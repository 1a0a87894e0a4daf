// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The diagrams on a machine without the program's fonts: they write from the glyph table, never
// from an installed font, so every Greek letter the diagrams write in the Symbol font must come
// out as a real letter whatever fonts there are. (What the desktop's labels do without their
// fonts is tested with the front end, in tests/desktop/frontend/tst_fontfallback.cpp.)

#include "GlyphPicture.h"
#include "core/DrawTest.h"
#include "draw/GlyphText.h"
#include "draw/SymbolLetters.h"
#include "draw/Utf8.h"

#include <cstdio>
#include <string>
#include <vector>

using namespace kord;
using drawtest::glyphPicture;

namespace {

using kordtest::PrintTo;

struct GreekLetterRow {
    std::string name;
    char code;
    char32_t letter;
};

// Every printable code that the Symbol font shows as a Greek letter.
std::vector<GreekLetterRow> greekLetters() {
    std::vector<GreekLetterRow> rows;
    for (char code = ' '; code <= '~'; ++code) {
        const char32_t letter = draw::symbolToUnicode(static_cast<unsigned char>(code));
        if (letter >= 0x0370 && letter <= 0x03FF) {
            char name[16];
            std::snprintf(name, sizeof name, "%c as U+%04X", code, static_cast<unsigned>(letter));
            rows.push_back({name, code, letter});
        }
    }
    return rows;
}

class EveryGreekLetterIsDrawn : public ::testing::TestWithParam<GreekLetterRow> {};

TEST_P(EveryGreekLetterIsDrawn, Row) {
    const GreekLetterRow& row = GetParam();
    const std::string code(1, row.code);
    const std::u32string read = draw::decodeUtf8(draw::symbolTextToUnicode(code));
    EXPECT_EQ(std::vector<char32_t>(read.begin(), read.end()), std::vector<char32_t>{row.letter});
    const draw::GlyphFace& face =
        draw::faceFor({draw::FontFamily::Symbol, draw::pointsToPixels(14)});
    EXPECT_TRUE(face.find(static_cast<unsigned char>(row.code)))
        << "the glyph table has no such letter";

    // Drawn through the diagrams' own text path: ink, from the table (a letter outside the
    // Symbol face would draw nothing at all).
    EXPECT_NE(glyphPicture("Symbol", code), glyphPicture("Symbol", " "))
        << "the letter drew nothing";
}
INSTANTIATE_TEST_SUITE_P(Rows, EveryGreekLetterIsDrawn, ::testing::ValuesIn(greekLetters()),
                         kordtest::rowName<GreekLetterRow>);

} // namespace
