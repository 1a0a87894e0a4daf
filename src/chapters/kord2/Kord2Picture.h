// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The picture table of chapter 2: what differs between the three fibre pictures.

#include "draw/PenBrush.h"

#include <array>
#include <span>

namespace kord::chapters::kord2 {

// One drawing operation of the parts that differ between the pictures, so that a row of
// the picture table reads like the list of operations it stands for.
struct Step {
    enum Kind { Text, Line, LineTo, Style, Arc } kind;
    int c[8];
    const char* text;
    draw::PenStyle style;
};
struct Box {
    int x1, y1, x2, y2;
};

// The values of one picture. The field names are the letters the picture's drawing steps
// refer to (see drawFibrePicture).
struct FibrePicture {
    const char* H;                // heading
    int U;                        // right end of the heading's underline
    int C1, C2;                   // rows of the core's dotted edges
    int E;                        // where the core's edges end
    Box L, R;                     // left and right core end faces
    int M1, M2, K1, K2;           // rows of "Mantel n_m" and "Kern n_k"
    std::span<const Step> T;      // radius marks of the profile
    int X15;                      // x of the index mark "1.5"
    std::span<const Step> P;      // the index profile and its labels
    std::array<const char*, 4> A; // the paragraph on the fibre's use
    const char* B;                // "Beispielwerte ..."
    const char* S1;               // first example line
    const char* S2;               // second example line
    std::span<const Step> Q;      // subscripts of the example lines
    std::span<const Step> U2;     // micro signs
};

// Step-index, graded-index, monomode: the pictures of Button1, Button2, Button3.
const std::array<FibrePicture, 3>& pictures();

} // namespace kord::chapters::kord2
