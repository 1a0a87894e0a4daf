// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <charconv>
#include <cstddef>
#include <cstdio>
#include <string>

namespace kord::chapters::framework {

// `value` with `decimals` digits after a decimal point, rounded from the exact binary value as
// printf rounds it, for the scales and results the diagrams print. Always a point: the desktop
// runs in the learner's locale, where printf may write a comma. A standard library without
// to_chars for doubles (the WebAssembly one) has only the "C" locale, where printf is the same.
inline std::string fixedText(double value, int decimals) {
    char digits[64];
#if defined(__cpp_lib_to_chars) && __cpp_lib_to_chars >= 201611L
    const auto written =
        std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    return std::string(digits, written.ptr);
#else
    const int length = std::snprintf(digits, sizeof digits, "%.*f", decimals, value);
    return std::string(digits, length > 0 ? static_cast<std::size_t>(length) : 0);
#endif
}

// `text` with blanks put in front up to `width` characters; a longer text stays whole.
inline std::string rightJustified(std::string text, std::size_t width) {
    if (text.size() < width) {
        text.insert(0, width - text.size(), ' ');
    }
    return text;
}

} // namespace kord::chapters::framework
