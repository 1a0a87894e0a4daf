// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kord::forms {

// A text as it reads aloud: where the layout broke a word with a hyphen and a blank
// ("Licht- wellen"), the word is whole again ("Lichtwellen"). A hyphen that stands for the
// rest of a compound ("Ein- und Auskopplung") stays, as does one before a capital
// ("LWL- Kerns" reads "LWL-Kerns").
std::string withoutLayoutHyphens(std::string_view text);

// A text without the marks that a screen reader would read out as symbols, or drop and leave a
// gap: arrows drawn from characters ("====> Entstehung", "<-------->") and double quotes,
// straight or typographic, around a word ("\"Totalreflexion\"." reads "Totalreflexion.").
// Blanks are collapsed.
std::string withoutDrawnMarks(std::string_view text);

// A text as it reads aloud: without layout hyphens and without drawn marks.
std::string readableText(std::string_view text);

// Lines as they read aloud: a line that ends on a broken word runs on into the next one, each
// line is a readable text, and a line left with no letter or digit goes.
std::vector<std::string> readableLines(const std::vector<std::string>& lines);

} // namespace kord::forms
