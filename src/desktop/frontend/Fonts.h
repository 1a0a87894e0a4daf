// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <functional>

// The installed fonts the controls and the handout write with; the diagrams draw from the glyph
// table instead (draw/GlyphTable.h), which was made from the same fonts.
namespace kord::desktop {

// A font as the program names it ("Arial", "arial", "Symbol", "MS Sans Serif") at a character
// height in pixels, resolved to the installed fonts with the same metrics: Liberation Sans for
// Arial and the sans-serif system font, Standard Symbols PS for Symbol.
QFont resolveFont(const QString& name, int pixelHeight, bool bold = false, bool underline = false);

// Whether the Symbol font resolves to a font that shows Greek letters at the Latin codes. Where
// it does not, resolveFont gives the sans-serif font for it.
bool symbolFontIsInstalled();

// One sentence for each preferred font that is not installed: which it is, which Debian package
// brings it and what stands in for it. Empty where both are installed.
QStringList missingFontNotices();

// `font` as it is where `fits` accepts it; else condensed step by step (never below half its
// width) until `fits` accepts it. A stand-in font wider than the preferred one would cut words
// at a control's edge; the preferred fonts always fit, so they are never condensed.
QFont condensedToFit(QFont font, const std::function<bool(const QFont&)>& fits);

} // namespace kord::desktop
