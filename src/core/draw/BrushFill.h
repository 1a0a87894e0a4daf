// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PenBrush.h"
#include "PixelBuffer.h"

namespace kord::draw::detail {

// Fills x1..x2-1 of row y with the brush: solid, hatched (pattern tied to the bitmap
// origin, the pixels between the hatch lines untouched) or not at all.
void fillSpan(PixelBuffer& target, int y, int x1, int x2, const Brush& brush);

} // namespace kord::draw::detail
