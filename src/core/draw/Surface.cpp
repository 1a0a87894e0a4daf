// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Surface.h"

#include "GlyphText.h"
#include "SymbolLetters.h"
#include "Utf8.h"

#include <utility>

namespace kord::draw {

// Applies the current pen, brush, font and position to drawing operations on one bitmap. Shapes
// and lines go to the rasteriser with the state as it stands, so setters must run before the
// operation they are meant for. Text is laid out here, written into the buffer and reported to
// texts_ before and after the glyphs.
Surface::Surface(int width, int height) : buffer_(width, height, clWhite) {}

void Surface::setBrushColour(Colour colour) {
    brush_.colour = colour;
    // A hatch keeps its style and only changes colour. For a clear brush, set the style after the
    // colour.
    if (brush_.style == BrushStyle::Clear) {
        brush_.style = BrushStyle::Solid;
    }
}

void Surface::setFontName(std::string_view name) {
    if (name != fontName_) {
        fontName_ = name;
        // Makes the next face() call look the font up again; without this, text would keep the old
        // face.
        face_ = nullptr;
    }
}

void Surface::setFontSize(int points) {
    if (points != fontSize_) {
        fontSize_ = points;
        face_ = nullptr;
    }
}

const GlyphFace& Surface::face() const {
    // Looked up on first use, so changing both name and size costs one lookup. Only the address is
    // kept, so the face must outlive its use here.
    if (!face_) {
        face_ = &faceFor({familyNamed(fontName_), pointsToPixels(fontSize_)});
    }
    return *face_;
}

void Surface::FillRect(int x1, int y1, int x2, int y2) {
    rasteriser_.fillRect(x1, y1, x2, y2, brush_);
}

void Surface::Rectangle(int x1, int y1, int x2, int y2) {
    rasteriser_.rectangle(x1, y1, x2, y2, pen_, brush_);
}

void Surface::Ellipse(int x1, int y1, int x2, int y2) {
    rasteriser_.ellipse(x1, y1, x2, y2, pen_, brush_);
}

void Surface::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    rasteriser_.arc(x1, y1, x2, y2, x3, y3, x4, y4, pen_, brush_);
}

void Surface::Polygon(std::span<const Point> points) {
    rasteriser_.polygon(points, pen_, brush_);
}

void Surface::LineTo(int x, int y) {
    rasteriser_.line(position_, {x, y}, pen_, brush_);
    // A 1-pixel line leaves out its end pixel; the next LineTo starts on it, so chained lines join
    // without a hole.
    position_ = {x, y};
}

void Surface::Linie(int x1, int y1, int x2, int y2) {
    MoveTo(x1, y1);
    LineTo(x2, y2);
}

void Surface::Pixels(int x, int y, Colour colour) {
    rasteriser_.setPixel(x, y, colour);
}

int Surface::textWidth(std::string_view text) const {
    return textAdvance(face(), decodeUtf8(text));
}

void Surface::TextOut(int x, int y, std::string_view text) {
    // The current position stays where it was too.
    if (text.empty()) {
        return;
    }
    const std::u32string codes = decodeUtf8(text);
    const GlyphFace& glyphs = face();
    const int width = textAdvance(glyphs, codes);
    const int height = glyphs.ascent + glyphs.descent;

    // The character cells stand on an opaque box in the brush colour while the brush is
    // solid; this is how a text overwrites the previous one in the same band.
    if (brush_.style == BrushStyle::Solid) {
        buffer_.fill(x, y, x + width, y + height, brush_.colour);
    }
    texts_.before(buffer_, {x, y}, {x, y, x + width, y + height});
    writeGlyphs(buffer_, glyphs, x, y + glyphs.ascent, codes, fontColour_);
    // Holds one edge more than there are letters: x, then the running sum. Advances of 5 and 7
    // from x = 10 give 10, 15, 22.
    textEdges_.assign(1, x);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        textEdges_.push_back(textEdges_.back() +
                             textAdvance(glyphs, std::u32string_view(codes).substr(i, 1)));
    }
    // Symbol letters are replaced one for one, so the edges still fit the translated text.
    texts_.after(buffer_,
                 glyphs.family == FontFamily::Symbol ? symbolTextToUnicode(text)
                                                     : std::string(text),
                 textEdges_);
    // Shared with the line operations: a LineTo straight after starts at the text's top, just
    // right of its box.
    MoveTo(x + width, y);
}

} // namespace kord::draw
