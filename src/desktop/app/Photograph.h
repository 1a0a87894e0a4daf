// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <span>

namespace kord::app {

// The photograph behind the titles of the intro screen, 620 x 401, decoded from the JPEG
// embedded as :/intro-photo.jpg at every call (the screens keep it as desktopPictures() gives
// it). A null image if the embedded file cannot be decoded.
QImage decodeIntroPhotograph();

// Decodes a JPEG held in memory to a QImage::Format_RGB32 image at full size. Anything
// libjpeg complains about, an error or merely a warning such as data ending early, gives a
// null image.
QImage decodeJpeg(std::span<const unsigned char> bytes);

} // namespace kord::app
