// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FaceList.h"

namespace makeglyphs {

// Builds the list in ascending code order without duplicates: printable ASCII, then 0xA0 to 0xFF
// with the control codes between them left out, then for Sans twelve typographic signs from U+2013
// to U+2212.
std::vector<char32_t> charactersOf(kord::draw::FontFamily family) {
    std::vector<char32_t> codes;
    for (char32_t code = 0x20; code <= 0x7E; ++code) {
        codes.push_back(code);
    }
    for (char32_t code = 0xA0; code <= 0xFF; ++code) {
        codes.push_back(code);
    }
    if (family == kord::draw::FontFamily::Sans) {
        for (const char32_t code :
             {U'–', U'—', U'‘', U'’', U'‚', U'“', U'”', U'„', U'•', U'…', U'€', U'−'}) {
            codes.push_back(code);
        }
    }
    return codes;
}

} // namespace makeglyphs
