// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace kord::draw {

// The Greek letters and signs that a text shows when drawn in the Symbol font: the Symbol
// encoding puts α at "a", φ at "j", Θ at "Q", µ at "m" and so on. Codes without a letter of
// their own (digits, punctuation, blank) stand for themselves.
char32_t symbolToUnicode(unsigned char code);
// A UTF-8 text in the Symbol font as the UTF-8 text of the letters it shows.
std::string symbolTextToUnicode(std::string_view text);

} // namespace kord::draw
