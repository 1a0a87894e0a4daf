// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The types the joining sequences and the connector pages of chapter 4 share.

#include "chapters/framework/Description.h"
#include "chapters/framework/DrawingHelpers.h"
#include "forms/Button.h"
#include "timing/Timer.h"

#include <span>

namespace kord::chapters::kord4 {

// A step's sentences as the sequence writes them, and the gist a screen reader says of the step
// as they appear.
struct JoiningStep {
    std::span<const framework::TextLine> lines;
    const char* said;
};

// What a joining sequence writes and says: its description, the gist of its set-up, said as it is
// drawn, and the sentences of its steps 2, 5, 7 and 8.
struct JoiningTexts {
    const Description& description;
    const char* setUpSaid;
    JoiningStep cleaving, clamping, joining, securing;
};
// Gluing's texts and welding's, each with its sequence.
const JoiningTexts& gluingTexts();
const JoiningTexts& weldingTexts();

// The two fibres of the set-up in words: the first line of both sequences' descriptions.
inline constexpr const char* kFibreSetupInWords =
    "Zwei Glasfasern im Längsschnitt liegen sich gegenüber, jede mit Kern, Mantel und Coating. "
    "Das linke Ende ist rau gebrochen, das rechte spitz, und die rechte Faser liegt etwas tiefer "
    "als die linke.";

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
