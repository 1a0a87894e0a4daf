#pragma once

// Drawing helpers that the chapters share.

#include "draw/Colour.h"
#include "draw/Surface.h"

#include <QString>

namespace kord::chapters::framework {

// Colour, name and size of the font at once, for the steps that set all three.
inline void useFont(draw::Surface& c, Colour colour, const char* name, int points) {
    c.setFontColour(colour);
    c.setFontName(QString::fromLatin1(name));
    c.setFontSize(points);
}

} // namespace kord::chapters::framework
