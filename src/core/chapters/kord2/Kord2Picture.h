// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The picture table of chapter 2: what differs between the three fibre pictures.

#include "chapters/framework/DrawingHelpers.h"

#include <array>
#include <span>

namespace kord::chapters::kord2 {

// The labels of the profile's radius axis: the cladding's radius at its top and bottom, and
// the core's radius beside the ticks at the core's edges.
struct RadiusMarks {
    const char* cladding;
    int claddingX;
    framework::TextLine coreTop, coreBottom;
};

// The index profile: a step, the core's index constant up to its edges, or graded, the
// core's index falling off towards its edges; the x of the labels n_m and n_k; the lower end
// of the tick on the axis at x 600.
struct Profile {
    bool graded;
    int nm, nk;
    int tickEnd;
};

// The values of one picture. The field names are the letters the picture's drawing steps
// refer to (see drawFibrePicture).
struct FibrePicture {
    const char* H;                           // heading
    int U;                                   // right end of the heading's underline
    int C1, C2;                              // rows of the core's edges
    int E;                                   // where the core's edges end
    draw::Box L, R;                          // left and right core end faces
    int M1, M2, K1, K2;                      // rows of "Mantel n_m" and "Kern n_k"
    RadiusMarks T;                           // radius marks of the profile
    int X15;                                 // x of the index mark "1.5"
    Profile P;                               // the index profile and its labels
    std::array<const char*, 4> A;            // the paragraph on the fibre's use
    const char* B;                           // "Beispielwerte ..."
    const char* S1;                          // first example line
    const char* S2;                          // second example line
    std::span<const framework::TextLine> Q;  // subscripts of the example lines
    std::span<const framework::TextLine> U2; // micro signs
};

// Step-index, graded-index, monomode: the pictures of Button1, Button2, Button3.
const std::array<FibrePicture, 3>& pictures();

} // namespace kord::chapters::kord2
