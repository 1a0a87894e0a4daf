// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// A label's lines and width come from the glyph table's advances, so that every front end
// breaks a caption at the same blanks and widens the label alike; no word may be lost.

#include "core/CoreTest.h"
#include "draw/GlyphText.h"
#include "forms/LabelLayout.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace kord;

namespace {

using kordtest::PrintTo;

using Lines = std::vector<std::string>;

const draw::GlyphFace& sans(int pixelHeight) {
    return draw::faceFor({draw::FontFamily::Sans, pixelHeight});
}

// Widths in the tables come from the same measure as the layout's face, so rows may ask for an
// exact fit without fixed pixel numbers. Blanks at either end of `text` add nothing.
int advance(int pixelHeight, const char* text) {
    return forms::trimmedAdvance(sans(pixelHeight), text);
}

// Puts back one blank per break: {"Ein- und", "Auskopplung"} gives "Ein- und Auskopplung". It
// restores a caption only if each break took exactly one blank.
std::string joined(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += (text.empty() ? "" : " ") + line;
    }
    return text;
}

struct WrapRow {
    const char* name;
    std::string text;
    int width;
    Lines lines;
};

// Built when the tests run, since some widths come from the glyph table.
std::vector<WrapRow> wraps() {
    // Widths taken from advance() are exact fits, so they hold only for the 16 pixel face the test
    // wraps with. "Brechzahl  n" has two blanks: the break takes one, the other stays at the end
    // of "Brechzahl " and must not push the word past the limit.
    return {
        {"fits on one line", "ab cd", 1000, {"ab cd"}},
        {"hyphen-blank is a break", "Stufen- indexfaser", 60, {"Stufen-", "indexfaser"}},
        {"hyphen without blank is not", "Ein- und Auskopplung", 120, {"Ein- und", "Auskopplung"}},
        {"overlong word stands alone",
         "x Donaudampfschifffahrt y",
         20,
         {"x", "Donaudampfschifffahrt", "y"}},
        {"a blank at a line's end is not measured",
         "Brechzahl  n",
         advance(16, "Brechzahl"),
         {"Brechzahl ", "n"}},
        {"umlauts count as one letter each",
         "Länge Dämpfung",
         advance(16, "Länge Dämpfung"),
         {"Länge Dämpfung"}},
    };
}

class WrapBreaksAtBlanksOnly : public ::testing::TestWithParam<WrapRow> {};

TEST_P(WrapBreaksAtBlanksOnly, Row) {
    const WrapRow& row = GetParam();
    EXPECT_EQ(forms::wrapText(row.text, sans(16), row.width), row.lines);
}
// ValuesIn copies the rows, so the vector that wraps() returns need not outlive this call.
INSTANTIATE_TEST_SUITE_P(Rows, WrapBreaksAtBlanksOnly, ::testing::ValuesIn(wraps()),
                         kordtest::rowName<WrapRow>);

TEST(LabelLayout, MeasureLeavesOutBlanksAtTheEnds) {
    EXPECT_EQ(advance(16, "  Kern  "), advance(16, "Kern"));
    // The blank between the words does count, so the whole is wider than the two words added up.
    EXPECT_GT(advance(16, "Kern Mantel"), advance(16, "Kern") + advance(16, "Mantel"));
    EXPECT_EQ(advance(16, ""), 0);
}

// The width the label is shown in.
enum class Shown { Bounds, Text, Room };

struct KeepRow {
    const char* name;
    bool wordWrap;
    bool centred;
    int width;
    int height;
    int room;
    std::size_t lineCount;
    Shown shown; // its bounds, its text (the widest line) or the room it has
};

// Single blanks only and none at the ends, or joined() could not give the caption back.
const std::string kCaption = "mit unterschiedlicher Brechzahl (Dichte).";

std::vector<KeepRow> keeps() {
    // The caption's width on one line; the rows are set against it. At text - 40 it does not fit
    // its bounds, and a room of text - 20 is too narrow as well. With word wrap, height 45 shows
    // the second line and two lines stay; height 25 would hide it, so one line of full width is
    // expected if the room allows.
    const int text = advance(19, kCaption.c_str());
    return {
        {"one line that fits", false, false, text + 10, 25, 742, 1, Shown::Bounds},
        {"one line past the edge", false, false, text - 40, 25, 742, 1, Shown::Text},
        {"one line past the room", false, false, text - 40, 25, text - 20, 1, Shown::Room},
        {"centred keeps its bounds", false, true, text - 40, 25, 742, 1, Shown::Bounds},
        {"wrapped, second line shown", true, false, text - 40, 45, 742, 2, Shown::Bounds},
        {"wrapped, second line hidden: runs on", true, false, text - 40, 25, 742, 1, Shown::Text},
        {"wrapped, too long even for the room: wrapped there", true, false, text - 40, 25,
         text - 20, 2, Shown::Bounds},
    };
}

class LabelKeepsEveryWord : public ::testing::TestWithParam<KeepRow> {};

TEST_P(LabelKeepsEveryWord, Row) {
    const KeepRow& row = GetParam();
    const forms::LabelLayout layout = forms::layOutLabel(
        {kCaption, sans(19), row.wordWrap, row.centred}, {row.width, row.height, row.room});

    EXPECT_EQ(layout.lines.size(), row.lineCount);
    EXPECT_EQ(joined(layout.lines), kCaption);
    // front() on an empty vector is undefined, so the test has to stop here.
    ASSERT_FALSE(layout.lines.empty());
    // The first line stands for the widest: rows that expect Shown::Text have a single line.
    const int widest = advance(19, layout.lines.front().c_str());
    const int expected = row.shown == Shown::Bounds ? row.width
                         : row.shown == Shown::Text ? widest
                                                    : row.room;
    EXPECT_EQ(layout.width, expected);
}
INSTANTIATE_TEST_SUITE_P(Rows, LabelKeepsEveryWord, ::testing::ValuesIn(keeps()),
                         kordtest::rowName<KeepRow>);

TEST(LabelLayout, LineHeightAndVisibleLinesComeFromTheFace) {
    const draw::GlyphFace& face = sans(16);
    const int lineHeight = face.ascent + face.descent;
    // With a line height of 20, the heights 0, 19, 20 and 41 give 1, 1, 1 and 2 visible lines:
    // part of a line is not counted, but one line is the least.
    for (const int height : {0, lineHeight - 1, lineHeight, 2 * lineHeight + 1}) {
        SCOPED_TRACE("height " + std::to_string(height));
        const forms::LabelLayout layout =
            forms::layOutLabel({"Kern", face, true, false}, {100, height, 700});
        EXPECT_EQ(layout.lineHeight, lineHeight);
        EXPECT_EQ(layout.visibleLines, std::max(1, height / lineHeight));
    }
}

} // namespace
