/*
 * Supplies a bitmap embedded in the program's resources.
 */
#include "MenuGlyph.h"

namespace kord::app {

// Decoded on the first call only; returned copies share its pixels.
QImage menuGlyph() {
    static const QImage glyph(QStringLiteral(":/menu-glyph.bmp"), "BMP");
    return glyph;
}

} // namespace kord::app
