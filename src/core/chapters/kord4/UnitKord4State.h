// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The unit-level state of chapter 4: integers that outlive every screen instance and are
// shared by all of them. Its step counter Zaehler, which chapters 3 and 6 use too, is in the
// framework's SharedProgress.h.

#include "chapters/framework/SharedProgress.h"

namespace kord::chapters {

// The chapter's progress, at unit level: it outlives the screen instance.
namespace UnitKord4 {
// The step of the gluing or welding sequence that the sequencer performs on its next tick.
inline int Phase = 0;
// Tick counter of the centring animation.
inline int Hub = 0;
// Which connector page the next press of Button3 shows: 0 the first, 1 the continuation.
inline int Steckseite = 0;
// 1 while the text page is shown, 0 while a diagram is shown.
inline int Textseite = 0;
} // namespace UnitKord4

} // namespace kord::chapters
