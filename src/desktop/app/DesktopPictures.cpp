// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopPictures.h"

#include "MenuGlyph.h"
#include "Photograph.h"
#include "desktop/frontend/PixelView.h"

namespace kord::app {

// Converts two decoded images to pixel buffers in a function-local static, so callers share one
// object whose reference stays valid until the program ends.
const screens::ScreenPictures& desktopPictures() {
    static const screens::ScreenPictures pictures{
        desktop::pixelBufferOf(decodeIntroPhotograph()),
        desktop::pixelBufferOf(menuGlyph()),
    };
    return pictures;
}

} // namespace kord::app
