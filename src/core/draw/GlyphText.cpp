// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "GlyphText.h"

#include "Rounding.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <utility>

namespace kord::draw {

namespace {

// Draws text from a table of glyph bitmaps: a request is matched to the nearest face, each
// character to a glyph of that face, and the glyph's set bits are plotted along a pen that starts
// on the baseline and moves by each advance. Measuring and writing share one glyph lookup, so both
// arrive at the same advance. The observer set here is shared by all callers and not owned.
TextObserver* observer = nullptr;

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return lower(x) == lower(y);
    });
}

const Glyph& glyphOf(const GlyphFace& face, char32_t code) {
    const Glyph* glyph = face.find(code);
    return glyph ? *glyph : face.missing;
}

void writeInk(PixelBuffer& buffer, const Glyph& glyph, int x, int y, Colour colour) {
    const std::uint8_t* rows = glyphBits() + glyph.bits;
    // Rows are padded to whole bytes: a width of 9 takes 2 bytes, and column 8 is the top bit of
    // the second.
    const int rowBytes = (glyph.width + 7) / 8;
    for (int row = 0; row < glyph.height; ++row, rows += rowBytes) {
        for (int column = 0; column < glyph.width; ++column) {
            if (rows[column / 8] & (0x80u >> (column % 8))) {
                buffer.set(x + column, y + row, colour);
            }
        }
    }
}

} // namespace

int pointsToPixels(int points) {
    return R(points * 96.0 / 72.0);
}

const Glyph* GlyphFace::find(char32_t code) const {
    // For an absent code the search stops at the next higher one or at the end, so both are ruled
    // out.
    const auto at = std::lower_bound(glyphs.begin(), glyphs.end(), code,
                                     [](const Glyph& glyph, char32_t c) { return glyph.code < c; });
    return at != glyphs.end() && at->code == code ? &*at : nullptr;
}

FontFamily familyNamed(std::string_view programFontName) {
    return equalIgnoringCase(programFontName, "Symbol") ? FontFamily::Symbol : FontFamily::Sans;
}

const GlyphFace& faceFor(const FaceRequest& request) {
    const GlyphFace* nearest = nullptr;
    int nearestDistance = std::numeric_limits<int>::max();
    for (const GlyphFace& face : glyphFaces()) {
        if (face.family != request.family) {
            continue;
        }
        // A face of the other weight only where the family has none of this one.
        const int distance = std::abs(face.pixelHeight - request.pixelHeight) +
                             (face.bold == request.bold ? 0 : 1000);
        // For bold at 14, a bold face at 20 scores 6 and a regular one at 14 scores 1000. On a tie
        // the face earlier in the table stays.
        if (distance < nearestDistance) {
            nearest = &face;
            nearestDistance = distance;
        }
    }
    // Zero means height and weight both match, so a substituted weight is reported too.
    if (nearestDistance != 0 && observer) {
        observer->faceMissing(request);
    }
    // Relies on the table holding at least one face of the family.
    return *nearest;
}

int textAdvance(const GlyphFace& face, std::u32string_view text) {
    int advance = 0;
    for (const char32_t code : text) {
        advance += glyphOf(face, code).advance;
    }
    return advance;
}

int writeGlyphs(PixelBuffer& buffer, const GlyphFace& face, int x, int baseline,
                std::u32string_view text, Colour colour, bool underline) {
    if (observer) {
        observer->textWritten(face, text, underline);
    }
    int pen = x;
    for (const char32_t code : text) {
        const Glyph& glyph = glyphOf(face, code);
        writeInk(buffer, glyph, pen + glyph.left, baseline - glyph.top, colour);
        pen += glyph.advance;
    }
    // Drawn last because its right end is the final pen position; it therefore runs under spaces
    // too.
    if (underline) {
        const int top = baseline + face.underlineTop;
        buffer.fill(x, top, pen, top + face.underlineRows, colour);
    }
    return pen - x;
}

TextObserver* observeTexts(TextObserver* replacement) {
    return std::exchange(observer, replacement);
}

} // namespace kord::draw
