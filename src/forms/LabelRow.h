// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Label.h"
#include "draw/Colour.h"

#include <span>
#include <vector>

namespace kord::forms {

// One static label as a row of a screen's label table: where it stands, what it says and in
// which font. The trailing fields have the values most labels share, so that a page table
// lists only what differs.
struct LabelRow {
    const char* name;
    int left, top, width, height;
    const char* caption; // UTF-8
    int pixelHeight;
    bool bold;
    bool underline;
    Colour colour;
    bool wordWrap;
    bool centred = false;
    const char* font = "Arial";
    bool transparent = true;
};

// Creates the label of `row` on `parent`, at its place.
Label* createLabel(QWidget* parent, const LabelRow& row);
// Creates the labels of a table, from back to front in the order of the rows.
std::vector<Label*> createLabels(QWidget* parent, std::span<const LabelRow> rows);

} // namespace kord::forms
