// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Colour.h"

#include <cstdint>
#include <vector>

namespace kord::draw {

// The changed area since the last take(): a bounding box, empty when nothing changed.
struct DirtyRect {
    int left = 0, top = 0, right = 0, bottom = 0; // right and bottom exclusive
    bool empty() const { return right <= left || bottom <= top; }
    void add(int x1, int y1, int x2, int y2);
};

// A 32-bit bitmap, stored as 0xFFRRGGBB so that a QImage (Format_RGB32) can wrap it without
// copying. All writes are clipped and recorded in the dirty rectangle.
class PixelBuffer {
public:
    PixelBuffer(int width, int height, Colour fill = clWhite);

    int width() const { return width_; }
    int height() const { return height_; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    Colour at(int x, int y) const { return pixels_[index(x, y)] & 0xFFFFFF; }
    void set(int x, int y, Colour c);
    // Fills x1..x2-1, y1..y2-1, clipped.
    void fill(int x1, int y1, int x2, int y2, Colour c);

    std::uint32_t* data() { return pixels_.data(); }
    const std::uint32_t* data() const { return pixels_.data(); }
    int bytesPerLine() const { return width_ * 4; }

    // Marks an area as changed (used when something other than set/fill wrote into data()).
    void markDirty(int x1, int y1, int x2, int y2);
    DirtyRect takeDirty();

private:
    int index(int x, int y) const { return y * width_ + x; }

    int width_;
    int height_;
    std::vector<std::uint32_t> pixels_;
    DirtyRect dirty_;
};

} // namespace kord::draw
