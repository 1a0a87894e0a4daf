// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The integers that more than one chapter uses. Each belongs to one chapter's unit, whose
// name it keeps, but other chapters count or test with the very same integer; the behaviour
// may rely on that, so it is kept, and it is declared here, in one place, so that a change to
// one of them shows at once which chapters it touches. A chapter includes this header, never
// another chapter's.

namespace kord::chapters {

namespace UnitKord4 {
// Chapter 4's tick counter of the running sub-animation. Chapters 3 and 6 count their ticks
// with this same integer; every diagram sets it before it enables the timer that advances it,
// and only one chapter screen runs timers at a time.
inline int Zaehler = 0;
} // namespace UnitKord4

namespace UnitKord6 {
// Chapter 6's page flag: 1 while the text page is shown, 0 while a section is shown. Chapter 2
// has no page flag of its own and uses this one.
inline int Textseite = 0;
} // namespace UnitKord6

} // namespace kord::chapters
