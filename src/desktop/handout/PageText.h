// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QStringList>
#include <vector>

namespace kord::forms {
class Form;
}

namespace kord::handout {

// The text of one label as the screen shows it: its lines as wrapped on the screen, where the
// label stands and in which font and colour.
struct TextBlock {
    QPoint topLeft;     // in the window's client area, in pixels
    QFont font;         // at its size on the screen, in pixels
    int lineHeight = 0; // in pixels
    int ascent = 0;     // in pixels
    QColor colour;
    QStringList lines;
};

// The visible labels of `form` in reading order (top to bottom, left to right on one line),
// with the lines each one shows. Empty labels are left out.
std::vector<TextBlock> pageText(const forms::Form& form);

} // namespace kord::handout
