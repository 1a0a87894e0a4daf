// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace kord {

// A colour as 0xRRGGBB, the way the diagrams name them.
using Colour = std::uint32_t;

inline constexpr Colour clBlack = 0x000000;
inline constexpr Colour clMaroon = 0x800000;
inline constexpr Colour clGreen = 0x008000;
inline constexpr Colour clOlive = 0x808000;
inline constexpr Colour clNavy = 0x000080;
inline constexpr Colour clTeal = 0x008080;
inline constexpr Colour clGray = 0x808080;
inline constexpr Colour clSilver = 0xC0C0C0;
inline constexpr Colour clRed = 0xFF0000;
inline constexpr Colour clLime = 0x00FF00;
inline constexpr Colour clYellow = 0xFFFF00;
inline constexpr Colour clBlue = 0x0000FF;
inline constexpr Colour clFuchsia = 0xFF00FF;
inline constexpr Colour clAqua = 0x00FFFF;
inline constexpr Colour clWhite = 0xFFFFFF;

// System colours: the light grey of button faces and black window text.
inline constexpr Colour clBtnFace = 0xF0F0F0;
inline constexpr Colour clWindowText = 0x000000;

} // namespace kord
