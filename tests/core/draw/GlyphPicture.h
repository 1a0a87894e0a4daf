// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/DrawTest.h"
#include "draw/Colour.h"
#include "draw/Surface.h"

#include <string>

namespace drawtest {

// `text` written black on white in 14-point `fontName`, on a surface just large enough for a
// glyph or two.
inline kordtest::Picture glyphPicture(const std::string& fontName, const std::string& text) {
    kord::draw::Surface s(40, 30);
    s.setBrushColour(kord::clWhite);
    s.setFontName(fontName);
    s.setFontSize(14);
    s.setFontColour(kord::clBlack);
    s.TextOut(5, 2, text);
    return kordtest::Picture(s.buffer());
}

} // namespace drawtest
