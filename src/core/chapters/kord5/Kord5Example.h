// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chapters/framework/DrawingHelpers.h"

#include <span>

namespace kord::chapters::kord5 {

// The example sentence under the introduction of the offset and the gap page, and the formula
// for the insertion loss above the buttons. Both pages word them alike; they differ in the
// quantity the picture shows, the range of its ratio to the core diameter and the formula.
struct ExampleAndFormula {
    const char* quantity; // what "Das Bild zeigt ..." names, with its article
    std::span<const framework::StyledText> ratio;   // the ratio's range, its Δ and index
    std::span<const framework::StyledText> formula; // in red, each piece in its own font
    framework::Segment fractionBar;
    int closingX; // where "berechnet werden." follows the formula
};

// Written in red and navy over the silver page; leaves navy Arial 11 pt in force.
void writeExampleAndFormula(draw::Surface& c, const ExampleAndFormula& example);

} // namespace kord::chapters::kord5
