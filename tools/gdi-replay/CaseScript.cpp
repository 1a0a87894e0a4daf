// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CaseScript.h"

#include "draw/Rasteriser.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <set>

namespace kord::gdicase {

using draw::Brush;
using draw::BrushStyle;
using draw::Pen;
using draw::PenStyle;
using draw::PixelBuffer;
using draw::Point;

// Turns drawing scripts into lists of cases, replays a case on a bitmap, and converts bitmaps to
// and from a text listing of coloured runs. parseCases checks the arguments and limits and stores
// Statement records; runCase then indexes their arguments without a check, relying on the counts
// enforced during parsing. formatListing and parseListing share one format that leaves white out,
// so white has to be the background on both sides. Unreadable input raises ScriptError, which
// keeps the bare message beside the prefixed what() text so that a caller can add its own
// location.
ScriptError::ScriptError(int line, const std::string& message)
    : std::runtime_error(line > 0 ? "line " + std::to_string(line) + ": " + message : message),
      line_(line), message_(message) {}

namespace {

Statement statement(Op op, int line) {
    Statement s;
    s.op = op;
    s.line = line;
    return s;
}

// Carriage returns count as blanks, so a script with CRLF line ends reads the same as one with LF.
// The tokens are views into `line`, so the text behind it must outlive them.
std::vector<std::string_view> tokens(std::string_view line) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) {
            ++i;
        }
        std::size_t j = i;
        while (j < line.size() && line[j] != ' ' && line[j] != '\t' && line[j] != '\r') {
            ++j;
        }
        // Blanks at the end of the line leave i and j both at its end; that empty token is
        // dropped.
        if (j > i) {
            out.push_back(line.substr(i, j - i));
        }
        i = j;
    }
    return out;
}

// Accepts decimal digits with an optional minus sign. from_chars takes no leading plus sign or
// blank, and an empty token fails too.
int number(std::string_view token, int line) {
    int value = 0;
    const char* end = token.data() + token.size();
    auto [ptr, ec] = std::from_chars(token.data(), end, value);
    if (ec == std::errc::result_out_of_range) {
        throw ScriptError(line, "number out of range: '" + std::string(token) + "'");
    }
    // `12px` parses as 12 but stops at the `p`, so ptr differs from end and the token is refused
    // instead of being cut short.
    if (ec != std::errc() || ptr != end) {
        throw ScriptError(line, "not a decimal integer: '" + std::string(token) + "'");
    }
    return value;
}

// The result has red in the highest of its three bytes: `ff8000` becomes 0xff8000, the layout that
// formatListing prints with %06x.
Colour colour(std::string_view token, int line) {
    unsigned value = 0;
    const char* end = token.data() + token.size();
    auto [ptr, ec] = std::from_chars(token.data(), end, value, 16);
    // The length test refuses short forms such as `fff`. The ptr test refuses six characters that
    // are not all hex digits: `0x12ab` stops after the 0, since from_chars reads no prefix.
    if (token.size() != 6 || ec != std::errc() || ptr != end) {
        throw ScriptError(line,
                          "colour must be six hex digits RRGGBB: '" + std::string(token) + "'");
    }
    return value;
}

// A statement whose arguments are all integers; `numbers` is their exact count, without the word
// itself.
struct Shape {
    std::string_view word;
    Op op;
    int numbers;
};

// runCase reads fixed indices for each of these operations, so a count here must cover them: `arc`
// takes 8 numbers and runCase reads a[0] to a[7]. The words pixel, pen and brush are parsed
// separately because they also take a colour or a style.
constexpr std::array kShapes = {
    Shape{"moveto", Op::MoveTo, 2},     Shape{"lineto", Op::LineTo, 2},
    Shape{"linie", Op::Linie, 4},       Shape{"rect", Op::Rect, 4},
    Shape{"fillrect", Op::FillRect, 4}, Shape{"ellipse", Op::Ellipse, 4},
    Shape{"arc", Op::Arc, 8},           Shape{"polygon", Op::Polygon, 8},
};

// `count` includes the statement word but the message does not: `size 64` has 2 tokens where 3 are
// expected, and is reported as 1 argument. `t` must not be empty, or the subtraction would wrap.
void expectCount(const std::vector<std::string_view>& t, std::size_t count, int line,
                 std::string_view usage) {
    if (t.size() != count) {
        throw ScriptError(line, "expected '" + std::string(usage) + "', got " +
                                    std::to_string(t.size() - 1) + " argument(s)");
    }
}

// The settings go into s.pen and args stays empty, as runCase copies the pen as a whole.
Statement penStatement(const std::vector<std::string_view>& t, int line) {
    expectCount(t, 4, line, "pen RRGGBB STYLE WIDTH");
    Statement s = statement(Op::Pen, line);
    s.pen.colour = colour(t[1], line);
    if (t[2] == "solid") {
        s.pen.style = PenStyle::Solid;
    } else if (t[2] == "dash") {
        s.pen.style = PenStyle::Dash;
    } else if (t[2] == "dot") {
        s.pen.style = PenStyle::Dot;
    } else if (t[2] == "dashdot") {
        s.pen.style = PenStyle::DashDot;
    } else {
        throw ScriptError(line, "unknown pen style '" + std::string(t[2]) +
                                    "' (solid, dash, dot or dashdot)");
    }
    s.pen.width = number(t[3], line);
    if (s.pen.width < 1 || s.pen.width > 3) {
        throw ScriptError(line, "pen width must be 1, 2 or 3, got " + std::to_string(s.pen.width));
    }
    return s;
}

Statement brushStatement(const std::vector<std::string_view>& t, int line) {
    expectCount(t, 3, line, "brush RRGGBB STYLE");
    Statement s = statement(Op::Brush, line);
    s.brush.colour = colour(t[1], line);
    if (t[2] == "solid") {
        s.brush.style = BrushStyle::Solid;
    } else if (t[2] == "clear") {
        s.brush.style = BrushStyle::Clear;
    } else if (t[2] == "fdiagonal") {
        s.brush.style = BrushStyle::FDiagonal;
    } else if (t[2] == "bdiagonal") {
        s.brush.style = BrushStyle::BDiagonal;
    } else {
        throw ScriptError(line, "unknown brush style '" + std::string(t[2]) +
                                    "' (solid, clear, fdiagonal or bdiagonal)");
    }
    return s;
}

} // namespace

std::vector<Case> parseCases(std::string_view script) {
    std::vector<Case> cases;
    std::set<std::string, std::less<>> names;
    bool drawn = false; // a drawing statement has been seen in the current case
    int lineNo = 0;
    std::uint64_t earlierWork = 0; // of the cases before the current one
    std::uint64_t drawings = 0;    // the current case's drawing statements
    // A 64 x 64 case with three drawing statements counts as 4096 * (1 + 3) = 16384 pixels. It
    // reads cases.back(), so there must be at least one case.
    const auto currentWork = [&cases, &drawings] {
        const Case& c = cases.back();
        return static_cast<std::uint64_t>(c.width) * static_cast<std::uint64_t>(c.height) *
               (1 + drawings);
    };
    // Runs whenever the total can grow, so the error carries the line that crossed the limit and
    // parsing stops there. This also keeps the 64-bit sum far from overflow.
    const auto checkWork = [&] {
        if (earlierWork + currentWork() > kMaxWork) {
            throw ScriptError(lineNo, "the cases ask for more than " + std::to_string(kMaxWork) +
                                          " pixels of drawing in all (each case's bitmap area, "
                                          "once and again for each drawing statement)");
        }
    };
    std::size_t pos = 0;
    // After the last line pos is size() + 1, which ends the loop. An empty script passes through
    // once as a single blank line and yields no case.
    while (pos <= script.size()) {
        std::size_t eol = script.find('\n', pos);
        if (eol == std::string_view::npos) {
            eol = script.size();
        }
        std::string_view text = script.substr(pos, eol - pos);
        pos = eol + 1;
        ++lineNo;
        // A `#` starts a comment anywhere in a line, so a colour written as `#ff0000` would lose
        // its digits and fail the argument count.
        if (const std::size_t hash = text.find('#'); hash != std::string_view::npos) {
            text = text.substr(0, hash);
        }
        const std::vector<std::string_view> t = tokens(text);
        if (t.empty()) {
            continue;
        }
        const std::string_view word = t[0];
        if (word == "case") {
            expectCount(t, 2, lineNo, "case NAME");
            // The names are copied into the set. They must be unique because main names each
            // output file after its case, and a repeated name would overwrite the earlier listing.
            if (!names.insert(std::string(t[1])).second) {
                throw ScriptError(lineNo, "duplicate case name '" + std::string(t[1]) + "'");
            }
            // Must come before the push_back and the reset of `drawings`, while cases.back() and
            // the counter still describe the case that ends here.
            if (!cases.empty()) {
                earlierWork += currentWork();
            }
            Case c;
            c.name = std::string(t[1]);
            c.line = lineNo;
            cases.push_back(std::move(c));
            drawn = false;
            drawings = 0;
            // Even a case without statements costs its default 64 x 64 bitmap, so many empty cases
            // can reach the limit too.
            checkWork();
            continue;
        }
        if (cases.empty()) {
            throw ScriptError(lineNo, "'" + std::string(word) + "' before the first 'case'");
        }
        // Fetched anew for each line, because adding a case may move the vector's elements and
        // would leave an older reference dangling.
        Case& current = cases.back();
        if (word == "size") {
            expectCount(t, 3, lineNo, "size W H");
            // Pen and brush statements do not count as drawing, so they may come before `size`. A
            // second `size` before any drawing replaces the first.
            if (drawn) {
                throw ScriptError(lineNo, "'size' after the first drawing statement of the case");
            }
            current.width = number(t[1], lineNo);
            current.height = number(t[2], lineNo);
            if (current.width < 1 || current.height < 1 || current.width > kMaxSide ||
                current.height > kMaxSide) {
                throw ScriptError(lineNo, "bitmap size must be 1.." + std::to_string(kMaxSide) +
                                              " on each side");
            }
            // Each side can be in range while the area is not: 8192 x 2048 is exactly kMaxArea and
            // passes, 8192 x 2049 does not. Both sides are positive by now, so the casts cannot
            // wrap.
            if (static_cast<std::uint64_t>(current.width) *
                    static_cast<std::uint64_t>(current.height) >
                kMaxArea) {
                throw ScriptError(lineNo, "a bitmap of more than " + std::to_string(kMaxArea) +
                                              " pixels (4096 x 4096)");
            }
            checkWork();
            continue;
        }
        if (word == "pen") {
            current.statements.push_back(penStatement(t, lineNo));
            continue;
        }
        if (word == "brush") {
            current.statements.push_back(brushStatement(t, lineNo));
            continue;
        }
        // Any word that gets this far counts as drawing, even `moveto`, which only sets the
        // position. An unknown word is counted as well, but ends the parse below.
        drawn = true;
        ++drawings;
        checkWork();
        if (word == "pixel") {
            expectCount(t, 4, lineNo, "pixel X Y RRGGBB");
            Statement s = statement(Op::Pixel, lineNo);
            s.args = {number(t[1], lineNo), number(t[2], lineNo)};
            s.colour = colour(t[3], lineNo);
            current.statements.push_back(std::move(s));
            continue;
        }
        bool known = false;
        for (const Shape& shape : kShapes) {
            if (shape.word != word) {
                continue;
            }
            known = true;
            // This exact match is what lets runCase index the arguments without testing their
            // number.
            if (static_cast<int>(t.size()) - 1 != shape.numbers) {
                throw ScriptError(lineNo, "'" + std::string(word) + "' takes " +
                                              std::to_string(shape.numbers) + " numbers, got " +
                                              std::to_string(t.size() - 1));
            }
            Statement s = statement(shape.op, lineNo);
            for (std::size_t i = 1; i < t.size(); ++i) {
                s.args.push_back(number(t[i], lineNo));
            }
            current.statements.push_back(std::move(s));
        }
        if (!known) {
            throw ScriptError(lineNo, "unknown statement '" + std::string(word) + "'");
        }
    }
    return cases;
}

PixelBuffer runCase(const Case& c) {
    PixelBuffer buffer(c.width, c.height, clWhite);
    runCase(c, buffer);
    return buffer;
}

void runCase(const Case& c, PixelBuffer& target) {
    draw::Rasteriser r(target);
    // Pen, brush and position are local, so nothing carries over from one case to the next.
    Pen pen;
    Brush brush;
    Point position;
    for (const Statement& s : c.statements) {
        const std::vector<int>& a = s.args;
        switch (s.op) {
        case Op::Pen:
            pen = s.pen;
            break;
        case Op::Brush:
            brush = s.brush;
            break;
        case Op::MoveTo:
            position = {a[0], a[1]};
            break;
        case Op::LineTo:
            r.line(position, {a[0], a[1]}, pen, brush);
            // The end point starts the next `lineto`: after `moveto 0 0`, the statements `lineto 5
            // 0` and `lineto 5 5` join at (5, 0).
            position = {a[0], a[1]};
            break;
        case Op::Linie:
            r.line({a[0], a[1]}, {a[2], a[3]}, pen, brush);
            // This line ignores the current position but still moves it to its own end, so a
            // following `lineto` continues from there. The shapes below leave the position alone.
            position = {a[2], a[3]};
            break;
        case Op::Rect:
            r.rectangle(a[0], a[1], a[2], a[3], pen, brush);
            break;
        case Op::FillRect:
            r.fillRect(a[0], a[1], a[2], a[3], brush);
            break;
        case Op::Ellipse:
            r.ellipse(a[0], a[1], a[2], a[3], pen, brush);
            break;
        case Op::Arc:
            r.arc(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], pen, brush);
            break;
        case Op::Polygon: {
            const Point points[4] = {{a[0], a[1]}, {a[2], a[3]}, {a[4], a[5]}, {a[6], a[7]}};
            r.polygon(points, pen, brush);
            break;
        }
        case Op::Pixel:
            r.setPixel(a[0], a[1], s.colour);
            break;
        }
    }
}

std::string formatListing(std::string_view name, const PixelBuffer& buffer, std::size_t limit) {
    std::string out = "# " + std::string(name) + " " + std::to_string(buffer.width()) + "x" +
                      std::to_string(buffer.height()) + "\n";
    char line[64];
    // The limit is tested before each row, so the result can exceed it by up to a row's text. A
    // caller detects a cut listing by its size being greater than `limit`.
    for (int y = 0; y < buffer.height() && out.size() <= limit; ++y) {
        int x = 0;
        while (x < buffer.width()) {
            const Colour c = buffer.at(x, y);
            int end = x + 1;
            while (end < buffer.width() && buffer.at(end, y) == c) {
                ++end;
            }
            // White runs are skipped, so a blank row adds no text. A row 0 with red at x = 2, 3
            // and 4 and white elsewhere gives `0 2-4 ff0000`; both ends are inclusive.
            if (c != clWhite) {
                std::snprintf(line, sizeof line, "%d %d-%d %06x\n", y, x, end - 1, c);
                out += line;
            }
            x = end;
        }
    }
    return out;
}

// Collects and checks all runs before it creates the bitmap, so a malformed listing fails without
// allocating one. Blank lines are skipped but still counted for error messages.
Listing parseListing(std::string_view text) {
    int lineNo = 0;
    std::size_t pos = 0;
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::array<int, 3>> runs;
    std::vector<Colour> colours;
    bool header = false;
    while (pos < text.size()) {
        std::size_t eol = text.find('\n', pos);
        if (eol == std::string_view::npos) {
            eol = text.size();
        }
        const std::vector<std::string_view> t = tokens(text.substr(pos, eol - pos));
        pos = eol + 1;
        ++lineNo;
        if (t.empty()) {
            continue;
        }
        if (!header) {
            // With the wrong number of tokens `size` stays empty, so the search for `x` is
            // harmless and the test below reports the header.
            const std::string_view size = t.size() == 3 ? t[2] : std::string_view{};
            const std::size_t cross = size.find('x');
            if (t.size() != 3 || t[0] != "#" || cross == std::string_view::npos) {
                throw ScriptError(lineNo, "expected the header '# NAME WxH'");
            }
            name = std::string(t[1]);
            width = number(size.substr(0, cross), lineNo);
            height = number(size.substr(cross + 1), lineNo);
            if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
                throw ScriptError(lineNo, "bitmap size out of range");
            }
            header = true;
            continue;
        }
        // The search starts at index 1 so that a leading minus sign is not taken for the
        // separator: `-3-5` splits into -3 and 5, and the range check below then refuses it.
        const std::size_t dash = t.size() == 3 ? t[1].find('-', 1) : std::string_view::npos;
        if (t.size() != 3 || dash == std::string_view::npos) {
            throw ScriptError(lineNo, "expected 'y x0-x1 RRGGBB'");
        }
        const int y = number(t[0], lineNo);
        const int x0 = number(t[1].substr(0, dash), lineNo);
        const int x1 = number(t[1].substr(dash + 1), lineNo);
        if (y < 0 || y >= height || x0 < 0 || x1 < x0 || x1 >= width) {
            throw ScriptError(lineNo, "run outside the " + std::to_string(width) + "x" +
                                          std::to_string(height) + " bitmap");
        }
        runs.push_back({y, x0, x1});
        colours.push_back(colour(t[2], lineNo));
    }
    if (!header) {
        throw ScriptError(0, "empty listing");
    }
    Listing listing{name, PixelBuffer(width, height, clWhite)};
    for (std::size_t i = 0; i < runs.size(); ++i) {
        // A run is stored as y, x0, x1 with x1 inclusive, while fill gets the far edges one past
        // the end: the run {2, 5, 9} becomes fill(5, 2, 10, 3). Where runs overlap, the later one
        // is painted last.
        listing.pixels.fill(runs[i][1], runs[i][0], runs[i][2] + 1, runs[i][0] + 1, colours[i]);
    }
    return listing;
}

} // namespace kord::gdicase
