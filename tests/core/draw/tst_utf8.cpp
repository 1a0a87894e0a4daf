// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts reach the surface as UTF-8; bytes that are not UTF-8 must become replacement
// characters, never letters they only look like and never a read past the end.

#include "core/DrawTest.h"
#include "draw/Utf8.h"

#include <string>
#include <vector>

using namespace kord::draw;

namespace {

using kordtest::PrintTo;

struct DecodeRow {
    const char* name;
    std::string bytes;
    std::u32string codes;
};

const DecodeRow kDecodes[] = {
    {"ASCII", "n = 1,46", U"n = 1,46"},
    {"two, three and four bytes", "\xC3\xA4\xE2\x80\x9E\xF0\x9F\x94\xA6", U"ä„🔦"},
    {"a stray continuation byte",
     "a\x80"
     "b",
     U"a\uFFFDb"},
    {"an overlong slash is not a slash", "\xC0\xAF", U"\uFFFD\uFFFD"},
    {"a surrogate", "\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},
    {"cut off at the end", "x\xE2\x82", U"x\uFFFD\uFFFD"},
    {"beyond U+10FFFF", "\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},
    {"a lead byte no sequence has",
     "\xFF"
     "a",
     U"\uFFFDa"},
};

class Decodes : public ::testing::TestWithParam<DecodeRow> {};

TEST_P(Decodes, Row) {
    const DecodeRow& row = GetParam();
    // As code points, so that a failure prints numbers rather than bytes of a wide string.
    const std::u32string decoded = decodeUtf8(row.bytes);
    EXPECT_EQ(std::vector<char32_t>(decoded.begin(), decoded.end()),
              std::vector<char32_t>(row.codes.begin(), row.codes.end()));
}
KORD_ROWS(Decodes, kDecodes);

struct EncodeRow {
    const char* name;
    char32_t code;
    std::string bytes;
};

// The bytes of the standard encoding at each boundary of the encoding lengths.
const EncodeRow kBoundaries[] = {
    {"last of one byte", U'\x7F', "\x7F"},
    {"first of two bytes", U'\x80', "\xC2\x80"},
    {"last of two bytes", U'\x7FF', "\xDF\xBF"},
    {"first of three bytes", U'\x800', "\xE0\xA0\x80"},
    {"last of three bytes", U'\xFFFF', "\xEF\xBF\xBF"},
    {"first of four bytes", U'\x10000', "\xF0\x90\x80\x80"},
    {"last of four bytes", U'\x10FFFF', "\xF4\x8F\xBF\xBF"},
};

class EncodesEachLengthAsTheStandardDoes : public ::testing::TestWithParam<EncodeRow> {};

TEST_P(EncodesEachLengthAsTheStandardDoes, Row) {
    const EncodeRow& row = GetParam();
    EXPECT_EQ(encodeUtf8(std::u32string(1, row.code)), row.bytes);
}
KORD_ROWS(EncodesEachLengthAsTheStandardDoes, kBoundaries);

TEST(Utf8, EncodesWhatItDecodes) {
    const std::string text = "Einfügedämpfung 5° µm α „LWL“ 🔦";
    EXPECT_EQ(encodeUtf8(decodeUtf8(text)), text);
}

TEST(Utf8, EncodesNoSurrogateOrOutOfRangeCode) {
    EXPECT_EQ(encodeUtf8(U"\xD800"), std::string("\xEF\xBF\xBD"));
    EXPECT_EQ(encodeUtf8(std::u32string(1, char32_t(0x110000))), std::string("\xEF\xBF\xBD"));
}

} // namespace
