// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ScreenPictures.h"

namespace kord::screens {

namespace {

ScreenPictures& pictures() {
    static ScreenPictures shown;
    return shown;
}

} // namespace

void setScreenPictures(ScreenPictures pictures) {
    screens::pictures() = std::move(pictures);
}

const ScreenPictures& screenPictures() {
    return pictures();
}

} // namespace kord::screens
