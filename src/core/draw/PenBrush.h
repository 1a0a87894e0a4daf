// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

namespace kord::draw {

// Plain values that say how and where to draw: a pen and a brush each pair a colour with a style,
// and a point holds int coordinates. Surface keeps one pen and one brush as its state and passes
// them to the rasteriser. The constants in kord are the same enum values under shorter names.
enum class PenStyle { Solid, Dash, Dot, DashDot };
enum class BrushStyle { Solid, Clear, FDiagonal, BDiagonal };

struct Pen {
    Colour colour = clBlack;
    PenStyle style = PenStyle::Solid;
    int width = 1;
};

struct Brush {
    Colour colour = clWhite;
    BrushStyle style = BrushStyle::Solid;
};

struct Point {
    int x = 0;
    int y = 0;
    // Defaulted, so both coordinates must match; Point stays an aggregate and can be written as
    // {x, y}.
    friend bool operator==(const Point&, const Point&) = default;
};

} // namespace kord::draw

namespace kord {

// The style names the diagrams use.
inline constexpr draw::PenStyle psSolid = draw::PenStyle::Solid;
inline constexpr draw::PenStyle psDash = draw::PenStyle::Dash;
inline constexpr draw::PenStyle psDot = draw::PenStyle::Dot;
inline constexpr draw::PenStyle psDashDot = draw::PenStyle::DashDot;
inline constexpr draw::BrushStyle bsSolid = draw::BrushStyle::Solid;
inline constexpr draw::BrushStyle bsClear = draw::BrushStyle::Clear;
inline constexpr draw::BrushStyle bsFDiagonal = draw::BrushStyle::FDiagonal;
inline constexpr draw::BrushStyle bsBDiagonal = draw::BrushStyle::BDiagonal;

} // namespace kord
