// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QSize>

namespace kord::tools {

inline constexpr QSize kIntroSize{620, 401};
inline constexpr int kIntroJpegQuality = 88;

// The intro photograph: a many-storeyed teaching building seen across its forecourt, toned
// down in the middle band where the program sets its aqua titles. Painted without any
// randomness, so every run gives the same picture.
QImage paintIntroScene();

} // namespace kord::tools
