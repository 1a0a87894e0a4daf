// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Box.h"

#include <string>
#include <vector>

namespace kord::draw {

// One text as it was written on a surface: what it says (UTF-8), its character cells and where
// each of its characters begins (one more entry: where the last one ends), in surface pixels.
struct TextRun {
    std::string text;
    Box cells;
    std::vector<int> edges;
};

} // namespace kord::draw
