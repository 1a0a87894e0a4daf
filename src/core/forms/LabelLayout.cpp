// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "LabelLayout.h"

#include "draw/GlyphText.h"
#include "draw/Utf8.h"

#include <algorithm>

namespace kord::forms {

namespace {

// The characters a line's measure leaves out at its ends: Unicode's white space.
bool isBlank(char32_t c) {
    return (c >= U'\t' && c <= U'\r') || c == U' ' || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F ||
           c == 0x205F || c == 0x3000;
}

std::u32string_view trimmed(std::u32string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

int trimmedAdvance(const draw::GlyphFace& face, std::u32string_view text) {
    return draw::textAdvance(face, trimmed(text));
}

// Fills lines greedily: if "one two" fits and "one two three" does not, the lines are "one two"
// and "three". Blanks between words on a line are kept, while those at the start of the text are
// dropped.
std::vector<std::u32string> wrapCodes(std::u32string_view text, const draw::GlyphFace& face,
                                      int width) {
    std::vector<std::u32string> lines;
    std::u32string line;
    for (;;) {
        // Only the ordinary space breaks a line; other blanks, such as the no-break space, stay
        // inside a word.
        const std::size_t blank = text.find(U' ');
        const std::u32string_view word = text.substr(0, blank);
        std::u32string candidate = line;
        if (!line.empty()) {
            candidate += U' ';
        }
        candidate += word;
        // An empty line takes its word whatever the width, so a word that is too wide is not
        // preceded by an empty line.
        if (line.empty() || trimmedAdvance(face, candidate) <= width) {
            line = std::move(candidate);
        } else {
            lines.push_back(std::move(line));
            line = std::u32string(word);
        }
        if (blank == std::u32string_view::npos) {
            break;
        }
        text.remove_prefix(blank + 1);
    }
    // Pushed even when empty, so the result has at least one line.
    lines.push_back(std::move(line));
    return lines;
}

} // namespace

int trimmedAdvance(const draw::GlyphFace& face, std::string_view text) {
    return trimmedAdvance(face, draw::decodeUtf8(text));
}

std::vector<std::string> wrapText(std::string_view text, const draw::GlyphFace& face, int width) {
    std::vector<std::string> lines;
    for (const std::u32string& line : wrapCodes(draw::decodeUtf8(text), face, width)) {
        lines.push_back(draw::encodeUtf8(line));
    }
    return lines;
}

LabelLayout layOutLabel(const LabelText& text, const LabelBounds& bounds) {
    LabelLayout layout;
    layout.lineHeight = text.face.ascent + text.face.descent;
    // A height of 30 with a line height of 13 shows 2 lines; a height of 10 still counts as 1. The
    // inner max prevents a division by zero for a face without height.
    layout.visibleLines = std::max(1, bounds.height / std::max(1, layout.lineHeight));
    // Never less than the bounds' width, even for a label beyond the window's right edge;
    // std::clamp below needs its lower limit not to exceed the upper.
    const int room = std::max(bounds.width, bounds.room);
    if (!text.wordWrap || text.caption.empty()) {
        layout.lines = {std::string(text.caption)};
    } else {
        layout.lines = wrapText(text.caption, text.face, bounds.width);
        if (static_cast<int>(layout.lines.size()) > layout.visibleLines) {
            // A line below the label's bottom would be hidden; running on to the right loses
            // nothing.
            layout.lines = wrapText(text.caption, text.face, room);
        }
    }
    int widest = 0;
    for (const std::string& line : layout.lines) {
        widest = std::max(widest, trimmedAdvance(text.face, line));
    }
    // With a width of 100 and a room of 160, a widest line of 80 gives 100, one of 130 gives 130
    // and one of 200 gives 160.
    layout.width = text.centred ? bounds.width : std::clamp(widest, bounds.width, room);
    return layout;
}

} // namespace kord::forms
