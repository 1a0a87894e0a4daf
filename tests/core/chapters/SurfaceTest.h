// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Checks on the pixels of a drawing surface, shared by the chapter tests: how many pixels of a
// rectangle have a colour, whether it holds the colour somewhere, nowhere or everywhere, and
// which colours it holds.

#include "core/CoreTest.h"
#include "draw/Colour.h"
#include "draw/Surface.h"

#include <algorithm>
#include <cstdio>
#include <limits>
#include <set>
#include <string>

namespace chaptertest {

using kordtest::Rect;

// The number of pixels of `colour` in the rectangle `r`.
inline int countPixels(const kord::draw::Surface& s, const Rect& r, kord::Colour colour) {
    int found = 0;
    for (int y = r.top; y <= r.bottom(); ++y) {
        for (int x = r.left; x <= r.right(); ++x) {
            found += s.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return found;
}

// The colours that occur in the rectangle `r`.
inline std::set<kord::Colour> coloursIn(const kord::draw::Surface& s, const Rect& r) {
    std::set<kord::Colour> seen;
    for (int y = r.top; y <= r.bottom(); ++y) {
        for (int x = r.left; x <= r.right(); ++x) {
            seen.insert(s.pixel(x, y));
        }
    }
    return seen;
}

// A colour as "#rrggbb", so that a failed comparison names both colours readably.
inline std::string colourName(kord::Colour c) {
    char name[8];
    std::snprintf(name, sizeof name, "#%06x", static_cast<unsigned>(c & 0xFFFFFF));
    return name;
}

enum class Expect { Contains, None, All };

// Whether the rectangle holds the colour somewhere, nowhere, or everywhere.
inline bool holds(const kord::draw::Surface& s, const Rect& r, kord::Colour colour, Expect expect) {
    const int found = countPixels(s, r, colour);
    switch (expect) {
    case Expect::Contains:
        return found > 0;
    case Expect::None:
        return found == 0;
    case Expect::All:
        return found == r.width * r.height;
    }
    return false;
}

// Whether any pixel of `colour` lies within `radius` of (x, y).
inline bool colourNear(const kord::draw::Surface& s, int x, int y, kord::Colour colour,
                       int radius) {
    const Rect square{x - radius, y - radius, 2 * radius + 1, 2 * radius + 1};
    return holds(s, square, colour, Expect::Contains);
}

// Whether `text`, written at (x, y) in the given font on a box of `background`, shows on
// `canvas` pixel for pixel as it does on an otherwise empty surface: compares the rectangle
// that holds the text's letters, down to row `lastRow` (a line drawn later may cross the
// descenders).
inline bool showsText(const kord::draw::Surface& canvas, int x, int y, const std::string& text,
                      const std::string& fontName, int points, kord::Colour colour,
                      kord::Colour background, int lastRow = std::numeric_limits<int>::max()) {
    kord::draw::Surface probe(canvas.width(), canvas.height());
    probe.setBrushColour(background);
    probe.FillRect(0, 0, probe.width(), probe.height());
    probe.setFontName(fontName);
    probe.setFontSize(points);
    probe.setFontColour(colour);
    probe.TextOut(x, y, text);
    Rect letters;
    for (int py = 0; py < probe.height(); ++py) {
        for (int px = 0; px < probe.width(); ++px) {
            if (probe.pixel(px, py) != background) {
                letters = letters.united({px, py, 1, 1});
            }
        }
    }
    if (letters.empty()) {
        return false;
    }
    for (int py = letters.top; py <= std::min(letters.bottom(), lastRow); ++py) {
        for (int px = letters.left; px <= letters.right(); ++px) {
            if (probe.pixel(px, py) != canvas.pixel(px, py)) {
                return false;
            }
        }
    }
    return true;
}

} // namespace chaptertest

namespace chaptertest {

// The part `r` of a picture, to compare one region of a surface at two moments.
inline kordtest::Picture cropped(const kordtest::Picture& whole, const Rect& r) {
    kordtest::Picture part;
    part.width = r.width;
    part.height = r.height;
    for (int y = r.top; y <= r.bottom(); ++y) {
        const auto row = whole.pixels.begin() + static_cast<std::ptrdiff_t>(y) * whole.width;
        part.pixels.insert(part.pixels.end(), row + r.left, row + r.left + r.width);
    }
    return part;
}

// `holds` as a test's check: a failure names the rectangle and how many of its pixels have the
// colour.
inline ::testing::AssertionResult holdsColour(const kord::draw::Surface& s, const Rect& r,
                                              kord::Colour colour, Expect expect) {
    if (holds(s, r, colour, expect)) {
        return ::testing::AssertionSuccess();
    }
    const char* const wanted = expect == Expect::Contains ? "some"
                               : expect == Expect::None   ? "none"
                                                          : "all";
    return ::testing::AssertionFailure()
           << "(" << r.left << ", " << r.top << ") " << r.width << " x " << r.height << " holds "
           << countPixels(s, r, colour) << " of " << r.width * r.height << " pixels in "
           << colourName(colour) << ", not " << wanted;
}

// The colour of a picture's pixel (x, y).
inline kord::Colour colourAt(const kordtest::Picture& picture, int x, int y) {
    return picture.pixels[static_cast<std::size_t>(y) * picture.width + x] & 0xFFFFFF;
}

} // namespace chaptertest

namespace kord::draw {

// A point (a pen's place) as a failed comparison names it.
inline void PrintTo(const Point& p, std::ostream* out) {
    *out << '(' << p.x << ", " << p.y << ')';
}

} // namespace kord::draw
