// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tests of the forms and the layers above them share: GoogleTest with its tables
// (TableTest.h), a control's place as a Rect, a surface's pixels as a Picture.

#include "TableTest.h"
#include "draw/PixelBuffer.h"
#include "forms/Control.h"
#include "forms/Label.h"

#include <algorithm>
#include <cstdint>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace kordtest {

// A rectangle as a control's place is given: left, top, width, height; right() and bottom() are
// its last column and row.
struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    int right() const { return left + width - 1; }
    int bottom() const { return top + height - 1; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int x, int y) const {
        return x >= left && x <= right() && y >= top && y <= bottom();
    }
    // The smallest rectangle holding both (an empty one holds nothing).
    Rect united(const Rect& other) const {
        if (empty()) {
            return other;
        }
        if (other.empty()) {
            return *this;
        }
        const int l = std::min(left, other.left);
        const int t = std::min(top, other.top);
        const int r = std::max(right(), other.right());
        const int b = std::max(bottom(), other.bottom());
        return {l, t, r - l + 1, b - t + 1};
    }
    bool operator==(const Rect&) const = default;
};

inline void PrintTo(const Rect& r, std::ostream* out) {
    *out << r.left << ',' << r.top << ' ' << r.width << 'x' << r.height;
}

inline Rect geometryOf(const kord::forms::Control& control) {
    return {control.left(), control.top(), control.width(), control.height()};
}

// A label's lines as the layout breaks them.
inline std::vector<std::string> linesOf(const kord::forms::Label& label) {
    return label.lines();
}

// A copy of a surface's pixels, compared as a whole; a failure names the size and a digest,
// not half a million pixels.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;

    explicit Picture(const kord::draw::PixelBuffer& buffer)
        : width(buffer.width()), height(buffer.height()),
          pixels(buffer.data(), buffer.data() + static_cast<std::size_t>(width) * height) {}
    Picture() = default;
    bool operator==(const Picture&) const = default;
};

inline void PrintTo(const Picture& picture, std::ostream* out) {
    std::uint64_t digest = 14695981039346656037ULL;
    for (const std::uint32_t pixel : picture.pixels) {
        digest = (digest ^ (pixel & 0xFFFFFF)) * 1099511628211ULL;
    }
    *out << "a " << picture.width << 'x' << picture.height << " picture, digest " << std::hex
         << digest << std::dec;
}

} // namespace kordtest
