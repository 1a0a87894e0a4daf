// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "PenBrush.h"
#include "PixelBuffer.h"

#include <span>

namespace kord::draw {

// Shapes and lines with the pixel rules of the classic Windows GDI, so that every diagram
// shows exactly the pixels it was designed with. Every call takes the pen and brush it
// draws with; the caller keeps the drawing state.
//
// Background rule of the classic canvas: with a solid brush the gaps of a styled pen are
// painted in the brush colour; with any other brush they are left alone.
class Rasteriser {
public:
    explicit Rasteriser(PixelBuffer& target) : target_(target) {}

    // LineTo from `from` to `to`: the end pixel is left out; a zero-length line draws nothing
    // (a dot with a wide pen). Styled patterns start afresh at `from`.
    void line(Point from, Point to, const Pen& pen, const Brush& brush);
    // Outline with the pen, interior with the brush; right and bottom exclusive.
    void rectangle(int x1, int y1, int x2, int y2, const Pen& pen, const Brush& brush);
    // Fills x1..x2-1, y1..y2-1 with the brush (colour or hatch); no outline.
    void fillRect(int x1, int y1, int x2, int y2, const Brush& brush);
    // The interior is filled first, then the outline drawn over it; boxes at most 2 pixels
    // wide or high are drawn as rectangles.
    void ellipse(int x1, int y1, int x2, int y2, const Pen& pen, const Brush& brush);
    // Counterclockwise from the ray through (x3, y3) up to, not including, the outline pixel
    // at the ray through (x4, y4); like a chain of LineTo calls, a 1-pixel pen also leaves
    // out the last pixel before it.
    void arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4, const Pen& pen,
             const Brush& brush);
    // Closed polygon, alternate (even-odd) fill; a styled pen's pattern runs on around the
    // whole outline.
    void polygon(std::span<const Point> points, const Pen& pen, const Brush& brush);
    void setPixel(int x, int y, Colour colour);

private:
    PixelBuffer& target_;
};

} // namespace kord::draw
