// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The picture table of chapter 2: what differs between the three fibre pictures.

#include "chapters/framework/Description.h"
#include "chapters/framework/DrawingHelpers.h"
#include "chapters/framework/ShapeTransforms.h"

#include <array>
#include <span>

namespace kord::chapters::kord2 {

// The fibre lies along its axis, row 200: the lower edge of each of its layers is the mirror
// image of the upper.
inline constexpr framework::Mirror kAcrossFibreAxis{framework::MirrorLine::Horizontal, 400};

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
    int claddingLabelX, coreLabelX;
    int tickEnd;
};

// The values of one picture.
struct FibrePicture {
    const char* heading;
    int underlineEnd;
    int coreTop; // the row of the core's upper edge
    int coreEnd; // where the core's edges end, at the right end face
    draw::Box coreLeftFace, coreRightFace;
    int claddingNameY, claddingIndexY; // rows of "Mantel  n" and of its index m
    int coreNameY, coreIndexY;         // rows of "Kern    n" and of its index k
    RadiusMarks radiusMarks;
    int indexMark15X; // x of the index mark "1.5"
    Profile profile;
    std::array<const char*, 4> paragraph; // on the fibre's use
    const char* examplesHeading;          // "Beispielwerte ..."
    std::array<const char*, 2> examples;
    // Written into the runs of blanks of the examples.
    std::span<const framework::TextLine> exampleSubscripts;
    std::span<const framework::TextLine> microSigns;
    // The picture in words, and the gist a screen reader says when it appears.
    Description description;
    const char* said;

    int coreBottom() const {
        return framework::mirrored(draw::Point{0, coreTop}, kAcrossFibreAxis).y;
    }
};

// Step-index, graded-index, monomode: the pictures of Button1, Button2, Button3.
const std::array<FibrePicture, 3>& pictures();

} // namespace kord::chapters::kord2
