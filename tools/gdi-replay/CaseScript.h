// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The drawing scripts of the GDI reference data: parsing them, running a case through the
// rasteriser and writing or reading a bitmap as the run listing the reference uses.

#include "draw/PenBrush.h"
#include "draw/PixelBuffer.h"

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kord::gdicase {

enum class Op { MoveTo, LineTo, Linie, Rect, FillRect, Ellipse, Arc, Polygon, Pixel, Pen, Brush };

struct Statement {
    Op op = Op::MoveTo;
    int line = 0;          // line number in the script
    std::vector<int> args; // the coordinates, in the order of the statement
    draw::Pen pen;         // Op::Pen
    draw::Brush brush;     // Op::Brush
    Colour colour = 0;     // Op::Pixel
};

struct Case {
    std::string name;
    int line = 0; // line of the `case` statement
    int width = 64;
    int height = 64;
    std::vector<Statement> statements;
};

// A script or listing that cannot be read; line() is 1-based, 0 when no line applies.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& message);
    int line() const { return line_; }
    const std::string& message() const { return message_; }

private:
    int line_;
    std::string message_;
};

// Largest bitmap side a script may ask for; keeps a typo from allocating gigabytes.
inline constexpr int kMaxSide = 8192;

std::vector<Case> parseCases(std::string_view script);

// Runs a case on a fresh white bitmap of its size.
draw::PixelBuffer runCase(const Case& c);
// Runs a case's statements on `target`, starting from the default pen, brush and position.
void runCase(const Case& c, draw::PixelBuffer& target);

// "# NAME WxH" followed by one "y x0-x1 RRGGBB" line per run of equal non-white pixels.
std::string formatListing(std::string_view name, const draw::PixelBuffer& buffer);

struct Listing {
    std::string name;
    draw::PixelBuffer pixels;
};
Listing parseListing(std::string_view text);

} // namespace kord::gdicase
