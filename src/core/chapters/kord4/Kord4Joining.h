// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The types the joining sequences and the connector pages of chapter 4 share.

#include "chapters/framework/DrawingHelpers.h"
#include "forms/Button.h"
#include "timing/Timer.h"

#include <span>

namespace kord::chapters::kord4 {

// The sentences a joining sequence writes at its steps 2, 5, 7 and 8.
struct JoiningTexts {
    std::span<const framework::TextLine> cleaving, clamping, joining, securing;
};

enum class Joint { Gluing, Welding };

// The timers and the start button of one joining sequence: its sequencer and the
// sub-animations that the sequencer hands the moving steps to.
struct JoiningSequence {
    Joint joint;
    timing::Timer* sequencer;
    timing::Timer* stripping;
    timing::Timer* sliding;
    timing::Timer* centring;
    timing::Timer* joining; // the adhesive, or the arc
    forms::Button* start;
};

} // namespace kord::chapters::kord4
