// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "draw/GlyphTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace kord::forms {

// Breaks `text` (UTF-8) into lines no wider than `width` at its blanks, measured in `face`
// without the blanks at a line's ends; a word wider than the line stands on a line of its own.
std::vector<std::string> wrapText(std::string_view text, const draw::GlyphFace& face, int width);

// How far the pen moves over `text` (UTF-8) in `face`, without blanks at its ends.
int trimmedAdvance(const draw::GlyphFace& face, std::string_view text);

// What a label shows and where: its caption in its face, wrapped or on one line, centred or
// left-aligned, in its bounds, with `room` pixels from its left edge to its window's right edge.
struct LabelText {
    std::string_view caption;
    const draw::GlyphFace& face;
    bool wordWrap = false;
    bool centred = false;
};
struct LabelBounds {
    int width = 0;
    int height = 0;
    int room = 0;
};

// A label's lines as every front end shows them, and the width they need. No word is cut off: a
// wrapped caption with more lines than the height shows is wrapped in the room instead, and a
// line wider than the bounds widens a left-aligned label up to the room. A line wider than even
// the room runs on past it; a front end keeps its words by condensing its type.
struct LabelLayout {
    std::vector<std::string> lines;
    int lineHeight = 0;
    // How many whole lines the label's height shows; at least one.
    int visibleLines = 1;
    // The width to show: the bounds' for a centred label, else the widest line's within the
    // bounds' and the room's.
    int width = 0;
};

LabelLayout layOutLabel(const LabelText& text, const LabelBounds& bounds);

} // namespace kord::forms
