// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace kord::app {

// The menu's "next" button glyph, 38 x 21, from the 16-colour BMP embedded as
// :/menu-glyph.bmp: the enabled arrow in columns 0..18, the disabled one in columns 19..37.
// Yellow, the colour of the bottom-left pixel, is the transparent colour. Null if the
// resource is missing.
QImage menuGlyph();

} // namespace kord::app
