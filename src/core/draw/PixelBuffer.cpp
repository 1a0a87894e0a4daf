// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PixelBuffer.h"

#include <algorithm>

namespace kord::draw {

// Writes pixels into a row-by-row bitmap and keeps one bounding box around the changes. Writes are
// clipped first, stored with the top byte forced to 0xFF, and then added to the box, which
// takeDirty hands over and resets.
void DirtyRect::add(int x1, int y1, int x2, int y2) {
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    // An empty box is replaced, not merged: its zeros would stretch a change at (50, 60) back to
    // the corner (0, 0).
    if (empty()) {
        left = x1;
        top = y1;
        right = x2;
        bottom = y2;
        return;
    }
    left = std::min(left, x1);
    top = std::min(top, y1);
    right = std::max(right, x2);
    bottom = std::max(bottom, y2);
}

// The size comes from the clamped members, which are declared before pixels_ and so are
// initialised first; a negative side gives an empty bitmap.
PixelBuffer::PixelBuffer(int width, int height, Colour fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              0xFF000000u | (fill & 0xFFFFFFu)) {}

void PixelBuffer::set(int x, int y, Colour c) {
    if (!contains(x, y)) {
        return;
    }
    pixels_[static_cast<std::size_t>(index(x, y))] = 0xFF000000u | (c & 0xFFFFFFu);
    dirty_.add(x, y, x + 1, y + 1);
}

void PixelBuffer::fill(int x1, int y1, int x2, int y2, Colour c) {
    x1 = std::max(x1, 0);
    y1 = std::max(y1, 0);
    x2 = std::min(x2, width_);
    y2 = std::min(y2, height_);
    if (x2 <= x1 || y2 <= y1) {
        return;
    }
    const std::uint32_t value = 0xFF000000u | (c & 0xFFFFFFu);
    for (int y = y1; y < y2; ++y) {
        auto row = pixels_.begin() + index(x1, y);
        std::fill(row, row + (x2 - x1), value);
    }
    dirty_.add(x1, y1, x2, y2);
}

void PixelBuffer::markDirty(int x1, int y1, int x2, int y2) {
    // An area wholly outside the bitmap comes out of the clipping empty or inverted, and add
    // ignores it.
    dirty_.add(std::max(x1, 0), std::max(y1, 0), std::min(x2, width_), std::min(y2, height_));
}

DirtyRect PixelBuffer::takeDirty() {
    DirtyRect taken = dirty_;
    dirty_ = DirtyRect{};
    return taken;
}

} // namespace kord::draw
