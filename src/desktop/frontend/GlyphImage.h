// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace kord::desktop {

// One image of a two-image button glyph (the enabled one first, the disabled one beside it),
// with the glyph's transparent colour, that of its bottom-left pixel, made transparent.
QImage glyphImage(const QImage& glyph, int index);

} // namespace kord::desktop
