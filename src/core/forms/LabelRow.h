// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Form.h"
#include "Label.h"
#include "draw/Colour.h"

#include <span>
#include <vector>

namespace kord::forms {

// How a label's text is set, as flags of a label row: bold or underlined type, lines wrapped at
// the label's width, centred in it, and an opaque background (filled with the window's colour)
// instead of the window showing through.
enum LabelStyle : unsigned {
    Plain = 0,
    Bold = 1u << 0,
    Underline = 1u << 1,
    WordWrap = 1u << 2,
    Centred = 1u << 3,
    Opaque = 1u << 4,
};

// One static label as a row of a screen's label table: where it stands, what it says, in which
// colour and style, and in which font. The trailing fields have the values most labels share
// (plain Arial), so that a table lists only what differs.
struct LabelRow {
    const char* name;
    int left, top, width, height;
    const char* caption; // UTF-8
    int pixelHeight;
    Colour colour;
    unsigned style = Plain; // LabelStyle flags, e.g. Bold | WordWrap
    const char* font = "Arial";
};

// Creates the label of `row` on `form`, at its place.
Label* createLabel(Form& form, const LabelRow& row);
// Creates the labels of a table, from back to front in the order of the rows.
std::vector<Label*> createLabels(Form& form, std::span<const LabelRow> rows);

} // namespace kord::forms
