// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TextRun.h"

#include <string>
#include <vector>

namespace kord::draw {

// How the texts of a diagram read aloud. A diagram writes a sentence with gaps of blanks and
// then its Greek letters, subscripts and superscripts into the gaps, each in a font of its own;
// a fraction stands as two rows with the operator between them. Read as written, that is a row
// of separate letters. Here the letters go back into their gaps ("n₁ > n₂"), a subscript or
// superscript joins its base, a fraction reads in one line ("sin α / sin β = n₂ / n₁") in its
// place, and the texts that stand side by side read as one line.
//
// Returns the lines from top to bottom, each with its texts from left to right; blanks are
// collapsed and no line is empty.
std::vector<std::string> readingLines(const std::vector<TextRun>& runs);

} // namespace kord::draw
