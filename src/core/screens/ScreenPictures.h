// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "draw/PixelBuffer.h"

#include <memory>

namespace kord::screens {

// The two pictures the screens show, decoded by the front end from the files it embeds: the
// photograph behind the intro's titles and the glyph of the menu's arrow buttons (see
// forms::BitmapButton). A screen whose picture is missing shows none.
struct ScreenPictures {
    std::shared_ptr<const draw::PixelBuffer> introPhotograph;
    std::shared_ptr<const draw::PixelBuffer> menuGlyph;
};

// The pictures for the screens made from now on; none until the front end gives them.
void setScreenPictures(ScreenPictures pictures);
const ScreenPictures& screenPictures();

} // namespace kord::screens
