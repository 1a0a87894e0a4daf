// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Drawing helpers that the chapters share.

#include "draw/Box.h"
#include "draw/Colour.h"
#include "draw/Surface.h"

#include <array>
#include <span>

namespace kord::chapters::framework {

// Colour, name and size of the font at once, for the steps that set all three.
inline void useFont(draw::Surface& c, Colour colour, const char* name, int points) {
    c.setFontColour(colour);
    c.setFontName(name);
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

// A piece of a formula or label that names its own font: such texts switch between Arial for
// Latin letters, Symbol for Greek ones and smaller sizes for indices, so each piece carries
// colour, font and size, and writing it sets them first. The font stays in force afterwards.
struct StyledText {
    int x, y;
    const char* text;
    Colour colour;
    const char* font;
    int points;
};
inline constexpr const char* kArial = "Arial";
inline constexpr const char* kSymbol = "Symbol";

inline void writeStyled(draw::Surface& c, std::span<const StyledText> pieces) {
    for (const StyledText& piece : pieces) {
        useFont(c, piece.colour, piece.font, piece.points);
        c.TextOut(piece.x, piece.y, piece.text);
    }
}

// A straight line of a diagram's fixed drawing, drawn in the pen then in force.
struct Segment {
    int x1, y1, x2, y2;
};

inline void drawSegment(draw::Surface& c, const Segment& s) {
    c.Linie(s.x1, s.y1, s.x2, s.y2);
}

inline void drawSegments(draw::Surface& c, std::span<const Segment> segments) {
    for (const Segment& s : segments) {
        drawSegment(c, s);
    }
}

// Rectangles of a diagram's fixed drawing, outlined in the pen and filled with the brush then
// in force.
inline void drawRectangles(draw::Surface& c, std::span<const draw::Box> boxes) {
    for (const draw::Box& b : boxes) {
        c.Rectangle(b.left, b.top, b.right, b.bottom);
    }
}

// Rectangles filled with the brush then in force, without an outline.
inline void fillRectangle(draw::Surface& c, const draw::Box& b) {
    c.FillRect(b.left, b.top, b.right, b.bottom);
}

inline void fillRectangles(draw::Surface& c, std::span<const draw::Box> boxes) {
    for (const draw::Box& b : boxes) {
        fillRectangle(c, b);
    }
}

// Ellipses in their boxes, outlined in the pen and filled with the brush then in force.
inline void drawEllipse(draw::Surface& c, const draw::Box& b) {
    c.Ellipse(b.left, b.top, b.right, b.bottom);
}

inline void drawEllipses(draw::Surface& c, std::span<const draw::Box> boxes) {
    for (const draw::Box& b : boxes) {
        drawEllipse(c, b);
    }
}

// Single pixels in one colour.
inline void drawPixels(draw::Surface& c, std::span<const draw::Point> pixels, Colour colour) {
    for (const draw::Point& p : pixels) {
        c.Pixels(p.x, p.y, colour);
    }
}

// The top of a diagram page: silver from row `top` down to the buttons' row (clipped to the
// surface's 792 columns; 540 and below keeps what the screen painted there), the 14 pt Arial
// heading in `colour` and its underline from x 30 to underlineEnd. The underline is solid
// whatever the diagram before left, and the solid pen stays in force.
inline void drawHeading(draw::Surface& c, const char* heading, int underlineEnd,
                        Colour colour = clNavy, int top = 0) {
    c.setPenStyle(psSolid);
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
