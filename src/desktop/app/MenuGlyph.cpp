// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MenuGlyph.h"

namespace kord::app {

QImage menuGlyph() {
    static const QImage glyph(QStringLiteral(":/menu-glyph.bmp"), "BMP");
    return glyph;
}

} // namespace kord::app
