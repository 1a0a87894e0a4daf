#pragma once

// Checks on the pixels of a drawing surface, shared by the chapter tests: how many pixels of a
// rectangle have a colour, and whether it holds the colour somewhere, nowhere or everywhere.

#include "draw/Colour.h"
#include "draw/Surface.h"

#include <QMetaType>
#include <QRect>

namespace chaptertest {

// The number of pixels of `colour` in the rectangle `r`.
inline int countPixels(const kord::draw::Surface& s, const QRect& r, kord::Colour colour) {
    int found = 0;
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            found += s.pixel(x, y) == colour ? 1 : 0;
        }
    }
    return found;
}

enum class Expect { Contains, None, All };

// Whether the rectangle holds the colour somewhere, nowhere, or everywhere.
inline bool holds(const kord::draw::Surface& s, const QRect& r, kord::Colour colour,
                  Expect expect) {
    const int found = countPixels(s, r, colour);
    switch (expect) {
    case Expect::Contains:
        return found > 0;
    case Expect::None:
        return found == 0;
    case Expect::All:
        return found == r.width() * r.height();
    }
    return false;
}

// Whether any pixel of `colour` lies within `radius` of (x, y).
inline bool colourNear(const kord::draw::Surface& s, int x, int y, kord::Colour colour,
                       int radius) {
    const QRect square(x - radius, y - radius, 2 * radius + 1, 2 * radius + 1);
    return holds(s, square, colour, Expect::Contains);
}

} // namespace chaptertest

Q_DECLARE_METATYPE(chaptertest::Expect)
