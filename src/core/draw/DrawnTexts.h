// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Box.h"
#include "PenBrush.h"
#include "PixelBuffer.h"
#include "TextRun.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace kord::draw {

// The texts written on a surface, kept so that a screen reader can be told what the picture
// says. Each text keeps the pixels its glyphs changed, with the colour they were given; it
// counts as visible while most of them still have that colour and no later text wrote them: a
// line drawn across a label leaves it readable, while an erase, a fill, an opaque text on top
// of it or the letters of a later text written where it stood do not.
class DrawnTexts {
public:
    // Around drawing the glyphs of `text` at `position`: before() keeps the pixels of the
    // character cells `cells` as they are, after() compares them with what the glyphs made of
    // them; `edges` are where each character begins and the last one ends. A text that changed
    // no pixel is not kept, and a text written at the position of an earlier one replaces it.
    void before(const PixelBuffer& buffer, Point position, const Box& cells);
    void after(const PixelBuffer& buffer, const std::string& text, const std::vector<int>& edges);

    // The visible texts as they read aloud (see readingLines): line by line from top to
    // bottom, and from left to right within a line. Texts that are gone are forgotten.
    std::vector<std::string> visible(const PixelBuffer& buffer);
    // The visible texts as they stand, in the order they were first written.
    std::vector<TextRun> visibleRuns(const PixelBuffer& buffer);

    // How many texts are kept, visible or not (those that are gone are forgotten only when
    // visible() runs or the list has grown long).
    std::size_t kept() const { return texts_.size(); }

private:
    struct Ink {
        std::uint32_t index;  // into the buffer's pixels
        std::uint32_t colour; // as the glyphs left it
    };
    struct Text {
        TextRun run;
        Point position;
        std::vector<Ink> ink;
        std::uint64_t written; // when, counted in texts written
    };

    void forgetGone(const PixelBuffer& buffer);

    std::vector<Text> texts_;
    std::uint64_t written_ = 0;
    // While forgetGone() runs: the pixels that newer texts than the one looked at wrote.
    std::vector<bool> claimed_;
    // Between before() and after(): the text being drawn and the pixels under it.
    Point position_;
    Box cells_;
    std::vector<std::uint32_t> background_;
    // The pixels of the text being drawn; see after().
    std::vector<Ink> spareInk_;
    // The list is cleared of gone texts whenever it outgrows this, so that a long animation that
    // writes many texts over each other keeps a short list even when nobody reads it.
    std::size_t forgetAbove_ = kShortList;
    static constexpr std::size_t kShortList = 64;
};

} // namespace kord::draw
