// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop/frontend/PixelView.h"
#include "draw/Colour.h"
#include "draw/Surface.h"

#include <QImage>
#include <QString>

namespace drawtest {

// `text` written black on white in 14-point `fontName`, on a surface just large enough for a
// glyph or two.
inline QImage glyphPicture(const QString& fontName, const QString& text) {
    kord::draw::Surface s(40, 30);
    s.setBrushColour(kord::clWhite);
    s.setFontName(fontName.toStdString());
    s.setFontSize(14);
    s.setFontColour(kord::clBlack);
    s.TextOut(5, 2, text.toStdString());
    return kord::desktop::pixelView(s.buffer()).copy();
}

} // namespace drawtest
