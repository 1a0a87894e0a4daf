// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "draw/GlyphText.h"

#include <vector>

namespace makeglyphs {

// Every face the program writes with: the diagrams' Arial from 7 to 16 points and Symbol from
// 10 to 14 points (9 to 21 pixels), and the controls' captions (the system font at 11 pixels,
// the headings at 16 and 21, the title screen's large bold lines).
inline constexpr kord::draw::FaceRequest kFaces[] = {
    {kord::draw::FontFamily::Sans, 9, false},    {kord::draw::FontFamily::Sans, 11, false},
    {kord::draw::FontFamily::Sans, 12, false},   {kord::draw::FontFamily::Sans, 13, false},
    {kord::draw::FontFamily::Sans, 15, false},   {kord::draw::FontFamily::Sans, 16, false},
    {kord::draw::FontFamily::Sans, 17, false},   {kord::draw::FontFamily::Sans, 19, false},
    {kord::draw::FontFamily::Sans, 21, false},   {kord::draw::FontFamily::Sans, 33, false},
    {kord::draw::FontFamily::Sans, 13, true},    {kord::draw::FontFamily::Sans, 16, true},
    {kord::draw::FontFamily::Sans, 40, true},    {kord::draw::FontFamily::Sans, 44, true},
    {kord::draw::FontFamily::Sans, 48, true},    {kord::draw::FontFamily::Symbol, 13, false},
    {kord::draw::FontFamily::Symbol, 15, false}, {kord::draw::FontFamily::Symbol, 16, false},
    {kord::draw::FontFamily::Symbol, 17, false}, {kord::draw::FontFamily::Symbol, 19, false},
};

// The characters a face of `family` is drawn for: printable ASCII and Latin-1 (every letter a
// computed value or a learner's language can bring), and for the sans-serif faces the German
// quotation marks, dashes and signs of typeset text. The Symbol font is asked for its codes.
std::vector<char32_t> charactersOf(kord::draw::FontFamily family);

} // namespace makeglyphs
