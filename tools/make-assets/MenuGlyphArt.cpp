// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MenuGlyphArt.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace kord::tools {
namespace {

constexpr int kWidth = 38;
constexpr int kHeight = 21;

// The 16 colours of the classic Windows palette, in its usual order.
constexpr std::array<QRgb, 16> kPalette = {
    0xff000000, // 0 black
    0xff800000, // 1 maroon
    0xff008000, // 2 green
    0xff808000, // 3 olive
    0xff000080, // 4 navy
    0xff800080, // 5 purple
    0xff008080, // 6 teal
    0xff808080, // 7 gray
    0xffc0c0c0, // 8 silver
    0xffff0000, // 9 red
    0xff00ff00, // 10 lime
    0xffffff00, // 11 yellow
    0xff0000ff, // 12 blue
    0xffff00ff, // 13 fuchsia
    0xff00ffff, // 14 aqua
    0xffffffff, // 15 white
};

// Left half: the enabled arrow. A shaft of rows 7..11 from column 0 to 8, a head whose back
// edge is column 9 (rows 0..18) narrowing to the tip at column 18, row 9; under the shaft and
// along the lower edge of the head a black shadow.
// Right half: the disabled arrow, the same shape in gray with a one-pixel white edge where
// the shadow was.
//   .  yellow (transparent)   G  green   K  black   H  gray   W  white
// clang-format off
constexpr std::array<std::string_view, kHeight> kRows = {
    ".........G........." ".........H.........", //  0
    ".........GG........" ".........HH........", //  1
    ".........GGG......." ".........HHH.......", //  2
    ".........GGGG......" ".........HHHH......", //  3
    ".........GGGGG....." ".........HHHHH.....", //  4
    ".........GGGGGG...." ".........HHHHHH....", //  5
    ".........GGGGGGG..." ".........HHHHHHH...", //  6
    "GGGGGGGGGGGGGGGGG.." "HHHHHHHHHHHHHHHHH..", //  7
    "GGGGGGGGGGGGGGGGGG." "HHHHHHHHHHHHHHHHHH.", //  8
    "GGGGGGGGGGGGGGGGGGG" "HHHHHHHHHHHHHHHHHHH", //  9
    "GGGGGGGGGGGGGGGGGGK" "HHHHHHHHHHHHHHHHHHW", // 10
    "GGGGGGGGGGGGGGGGGKK" "HHHHHHHHHHHHHHHHHW.", // 11
    "KKKKKKKKKGGGGGGGKK." "WWWWWWWWWHHHHHHHW..", // 12
    "KKKKKKKKKGGGGGGKK.." ".........HHHHHHW...", // 13
    ".........GGGGGKK..." ".........HHHHHW....", // 14
    ".........GGGGKK...." ".........HHHHW.....", // 15
    ".........GGGKK....." ".........HHHW......", // 16
    ".........GGKK......" ".........HHW.......", // 17
    ".........GKK......." ".........HW........", // 18
    ".........KK........" ".........W.........", // 19
    ".........K........." "...................", // 20
};
// clang-format on

char paletteIndex(char cell) {
    switch (cell) {
    case '.':
        return 11;
    case 'G':
        return 2;
    case 'K':
        return 0;
    case 'H':
        return 7;
    case 'W':
        return 15;
    }
    throw std::logic_error("menu glyph table: unknown cell");
}

} // namespace

IndexedPicture menuGlyphArt() {
    IndexedPicture picture;
    picture.width = kWidth;
    picture.height = kHeight;
    picture.palette = QList<QRgb>(kPalette.begin(), kPalette.end());
    picture.indices.reserve(kWidth * kHeight);
    for (std::string_view row : kRows) {
        if (row.size() != kWidth)
            throw std::logic_error("menu glyph table: row of the wrong width");
        for (char cell : row)
            picture.indices.append(paletteIndex(cell));
    }
    return picture;
}

} // namespace kord::tools
