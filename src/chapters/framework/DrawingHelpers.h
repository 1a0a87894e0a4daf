// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Drawing helpers that the chapters share.

#include "draw/Colour.h"
#include "draw/Surface.h"

#include <QString>
#include <array>
#include <span>

namespace kord::chapters::framework {

// Colour, name and size of the font at once, for the steps that set all three.
inline void useFont(draw::Surface& c, Colour colour, const char* name, int points) {
    c.setFontColour(colour);
    c.setFontName(QString::fromLatin1(name));
    c.setFontSize(points);
}

// A line of a diagram's fixed text, written at (x, y) in the font then in force.
struct TextLine {
    int x, y;
    const char* text;
};

inline void writeLines(draw::Surface& c, std::span<const TextLine> lines) {
    for (const TextLine& line : lines) {
        c.TextOut(line.x, line.y, line.text);
    }
}

// The top of a diagram page: silver from row `top` down to the buttons' row (clipped to the
// surface's 792 columns; 540 and below keeps what the screen painted there), the 14 pt Arial
// heading in `colour` and its underline from x 30 to underlineEnd, drawn in the pen style then
// in force.
inline void drawHeading(draw::Surface& c, const char* heading, int underlineEnd,
                        Colour colour = clNavy, int top = 0) {
    c.setBrushColour(clSilver);
    c.FillRect(0, top, 800, 540);
    useFont(c, colour, "Arial", 14);
    c.TextOut(30, 15, heading);
    c.setPenColour(colour);
    c.Linie(30, 40, underlineEnd, 40);
}

// An open arrowhead as offsets from its tip: the far end of a 15-pixel shaft, and the two
// 5-pixel barbs in the order they are drawn. Rows for direction 1 (right), 2 (left), 3 (up),
// 4 (down).
struct ArrowShape {
    int shaftX, shaftY;
    int barb1X, barb1Y;
    int barb2X, barb2Y;
};
inline constexpr std::array<ArrowShape, 4> kArrowShapes{{
    {-15, 0, -5, -5, -5, 5},
    {15, 0, 5, -5, 5, 5},
    {0, 15, 5, 5, -5, 5},
    {0, -15, 5, -5, -5, -5},
}};

// The shape for `direction`, or none for a direction outside 1 to 4.
inline const ArrowShape* arrowShape(int direction) {
    return direction >= 1 && direction <= 4 ? &kArrowShapes[static_cast<std::size_t>(direction - 1)]
                                            : nullptr;
}

// The arrowhead with its tip at (x, y) in the current pen; the shaft is a separate line.
inline void arrowhead(draw::Surface& c, int x, int y, int direction) {
    if (const ArrowShape* a = arrowShape(direction)) {
        c.Linie(x, y, x + a->barb1X, y + a->barb1Y);
        c.Linie(x, y, x + a->barb2X, y + a->barb2Y);
    }
}

// A free-standing arrow: the 15-pixel shaft, then the arrowhead at (x, y).
inline void arrow(draw::Surface& c, int x, int y, int direction) {
    if (const ArrowShape* a = arrowShape(direction)) {
        c.Linie(x, y, x + a->shaftX, y + a->shaftY);
        arrowhead(c, x, y, direction);
    }
}

} // namespace kord::chapters::framework
