// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "screens/ScreenPictures.h"

namespace kord::app {

// The screens' pictures decoded from the files embedded in the program: the intro photograph
// (decodeIntroPhotograph) and the menu glyph (menuGlyph). Decoded on the first call and kept,
// in the forms' pixels only.
const screens::ScreenPictures& desktopPictures();

} // namespace kord::app
