// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"
#include "GlyphTable.h"
#include "PixelBuffer.h"

#include <string_view>

namespace kord::draw {

// Character height in pixels of a font size in points at 96 pixels per inch.
int pointsToPixels(int points);

// A face as the program asks for it: a font name ("Arial", "arial", "MS Sans Serif", "Symbol")
// at a character height in pixels.
struct FaceRequest {
    FontFamily family;
    int pixelHeight;
    bool bold = false;
};

FontFamily familyNamed(std::string_view programFontName);

// The table's face for `request`; where the table lacks that height, the nearest one of the
// family, and a text observer is told.
const GlyphFace& faceFor(const FaceRequest& request);

// How far the pen moves over `text`.
int textAdvance(const GlyphFace& face, std::u32string_view text);

// Writes `text` in `colour` with its pen starting at (`x`, `baseline`), clipped to the buffer;
// a character the face lacks shows the face's box for a missing character. Returns the advance.
int writeGlyphs(PixelBuffer& buffer, const GlyphFace& face, int x, int baseline,
                std::u32string_view text, Colour colour, bool underline = false);

// Sees every face asked for that the table lacks and every text written through writeGlyphs,
// so that a check can find what the table cannot draw as the fonts would.
class TextObserver {
public:
    virtual ~TextObserver() = default;
    virtual void faceMissing(const FaceRequest& asked) = 0;
    virtual void textWritten(const GlyphFace& face, std::u32string_view text, bool underline) = 0;
};

// Installs `observer` (nullptr: none) and returns the one it replaces.
TextObserver* observeTexts(TextObserver* observer);

} // namespace kord::draw
