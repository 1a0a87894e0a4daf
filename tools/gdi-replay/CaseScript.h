// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The drawing scripts of the GDI reference data: parsing them, running a case through the
// rasteriser and writing or reading a bitmap as the run listing the reference uses.

#include "draw/PenBrush.h"
#include "draw/PixelBuffer.h"

#include <cstdint>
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
// Largest bitmap a case may ask for: 4096 x 4096 pixels (64 MiB). The reference cases use at most
// 792 x 573.
inline constexpr std::uint64_t kMaxArea = std::uint64_t{1} << 24;
// The most drawing a script may ask for, in pixels: each case's bitmap area, once for its fresh
// bitmap and once more for each drawing statement, summed over the cases, as each statement may
// touch every pixel. The reference cases ask for 0.4 * 10^9.
inline constexpr std::uint64_t kMaxWork = std::uint64_t{1} << 32;
// The most that the listings of one script may hold: 64 MiB. The reference cases' hold 0.9 MB.
inline constexpr std::size_t kMaxListingBytes = std::size_t{64} << 20;

// Refuses a script that asks for a bitmap larger than kMaxArea or for more than kMaxWork.
std::vector<Case> parseCases(std::string_view script);

// Runs a case on a fresh white bitmap of its size.
draw::PixelBuffer runCase(const Case& c);
// Runs a case's statements on `target`, starting from the default pen, brush and position.
void runCase(const Case& c, draw::PixelBuffer& target);

// "# NAME WxH" followed by one "y x0-x1 RRGGBB" line per run of equal non-white pixels; it stops
// as soon as it is longer than `limit` bytes.
std::string formatListing(std::string_view name, const draw::PixelBuffer& buffer,
                          std::size_t limit = SIZE_MAX);

struct Listing {
    std::string name;
    draw::PixelBuffer pixels;
};
Listing parseListing(std::string_view text);

} // namespace kord::gdicase
