#pragma once

#include <QFont>
#include <QString>

namespace kord::draw {

// Character height in pixels of a font size in points at 96 pixels per inch.
int pointsToPixels(int points);

bool isSymbolFontName(const QString& name);

// A font as the program names it ("Arial", "arial", "Symbol", "MS Sans Serif") at a character
// height in pixels, resolved to the installed fonts with the same metrics: Liberation Sans for
// Arial and the sans-serif system font, Standard Symbols PS for Symbol.
QFont resolveFont(const QString& name, int pixelHeight, bool bold = false, bool underline = false);

// Whether the Symbol font resolved to a font that shows Greek letters at the Latin codes. Where
// it did not, texts in the Symbol font are translated to their Unicode letters before drawing.
bool symbolFontIsInstalled();

// A text as it must be handed to the resolved font: Symbol-font texts become Unicode Greek when
// no symbol-encoded font is installed, everything else is unchanged.
QString textForFont(const QString& fontName, const QString& text);

} // namespace kord::draw
