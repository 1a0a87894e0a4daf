// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the portable core's tests share: GoogleTest; table-driven tests whose rows are named
// after the case they catch ("busy for 95 ms: one tick, not nine"): a table is an array of
// structs with a `name` first, and KORD_ROWS(Suite, table) runs the suite's TEST_P for every
// row, each under its own name (GoogleTest allows letters, digits and underscores, so the rest
// of a name becomes underscores); a control's place as a Rect; a surface's pixels as a Picture.
// A test sees the headers of the layers it links only, so the helpers for a layer are there
// where the test links it: a clock's test needs neither the drawing layer nor the forms.

#if __has_include("draw/PixelBuffer.h")
#include "draw/PixelBuffer.h"
#endif
#if __has_include("forms/Control.h")
#include "forms/Control.h"
#include "forms/Label.h"
#endif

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

#if __has_include("forms/Control.h")
inline Rect geometryOf(const kord::forms::Control& control) {
    return {control.left(), control.top(), control.width(), control.height()};
}

// A label's lines as the layout breaks them.
inline std::vector<std::string> linesOf(const kord::forms::Label& label) {
    return label.lines();
}
#endif

#if __has_include("draw/PixelBuffer.h")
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
#endif

template <class Row> std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name;
    for (const char c : std::string(info.param.name)) {
        const bool plain =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        name += plain ? c : '_';
    }
    return name + "_" + std::to_string(info.index);
}

} // namespace kordtest

#define KORD_ROWS(Suite, table)                                                                    \
    INSTANTIATE_TEST_SUITE_P(Rows, Suite, ::testing::ValuesIn(table),                              \
                             kordtest::rowName<Suite::ParamType>)

namespace kordtest {

// A table's row prints as its name where a failure names the test's parameter, instead of as
// the bytes of the struct: say `using kordtest::PrintTo;` where the rows are declared.
template <class Row>
requires requires(const Row& row) {
    std::string(row.name);
}
void PrintTo(const Row& row, std::ostream* out) {
    *out << '"' << row.name << '"';
}

} // namespace kordtest
