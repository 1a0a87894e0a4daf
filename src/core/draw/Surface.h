// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DrawnTexts.h"
#include "GlyphTable.h"
#include "PenBrush.h"
#include "PixelBuffer.h"
#include "Rasteriser.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kord::draw {

// The bitmap a chapter draws its diagrams on, with the one drawing state (pen, brush, font,
// current position) that carries over from operation to operation, tick to tick and diagram
// to diagram. Shapes and lines go through the GDI-exact rasteriser, texts through the glyph
// table that holds the fonts' black-and-white glyphs.
class Surface {
public:
    Surface(int width, int height);
    // Views of the pixels point into the buffer, so a surface stays where it was made.
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int width() const { return buffer_.width(); }
    int height() const { return buffer_.height(); }

    // Drawing state.
    void setPenColour(Colour colour) { pen_.colour = colour; }
    void setPenStyle(PenStyle style) { pen_.style = style; }
    void setPenWidth(int width) { pen_.width = width; }
    // A colour given while the brush is clear makes it solid again, as on the classic canvas.
    void setBrushColour(Colour colour);
    void setBrushStyle(BrushStyle style) { brush_.style = style; }
    void setFontName(std::string_view name);
    void setFontSize(int points);
    void setFontColour(Colour colour) { fontColour_ = colour; }

    const Pen& pen() const { return pen_; }
    const Brush& brush() const { return brush_; }
    const std::string& fontName() const { return fontName_; }
    int fontSize() const { return fontSize_; }
    Colour fontColour() const { return fontColour_; }
    Point penPos() const { return position_; }

    // Operations, named as the diagrams name them.
    void FillRect(int x1, int y1, int x2, int y2);
    void Rectangle(int x1, int y1, int x2, int y2);
    void Ellipse(int x1, int y1, int x2, int y2);
    void Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
    void Polygon(std::span<const Point> points);
    void MoveTo(int x, int y) { position_ = {x, y}; }
    void LineTo(int x, int y);
    void Linie(int x1, int y1, int x2, int y2);
    // `text` in UTF-8 (umlauts, degree sign, µ).
    void TextOut(int x, int y, std::string_view text);
    void Pixels(int x, int y, Colour colour);

    Colour pixel(int x, int y) const { return buffer_.at(x, y); }
    int textWidth(std::string_view text) const;

    // The texts that can still be read on the surface, in reading order, with the letters of
    // the Symbol font as the Greek letters they show.
    std::vector<std::string> visibleTexts() { return texts_.visible(buffer_); }
    const DrawnTexts& drawnTexts() const { return texts_; }

    PixelBuffer& buffer() { return buffer_; }
    const PixelBuffer& buffer() const { return buffer_; }

private:
    const GlyphFace& face() const;

    PixelBuffer buffer_;
    Rasteriser rasteriser_{buffer_};
    DrawnTexts texts_;
    std::vector<int> textEdges_; // of the text being written, kept to spare allocations
    Pen pen_;
    Brush brush_;
    std::string fontName_ = "MS Sans Serif";
    int fontSize_ = 8;
    Colour fontColour_ = clWindowText;
    Point position_;
    mutable const GlyphFace* face_ = nullptr;
};

} // namespace kord::draw
