// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The unit-level state of chapter 1: integers that outlive every screen instance and are
// shared by all of them. Other chapters include this header to share an integer, not the screen.

namespace kord::chapters {

// The progress of the chapter lives in these integers of the unit, not in the screen: they
// outlive a visit and are shared by every instance of the screen.
namespace UnitKord1 {
// 1 while the text page is shown, 0 while a diagram is shown.
inline int Textseite = 0;
// The diagram the next press of Button1 starts: 0 refraction and reflection, 1 propagation.
inline int Abschnitt = 0;
// Step counter of Timer2, Timer3 and Timer4.
inline int Zaehler = 0;
// First diagram: the text segment of Timer1 (0 ... 6). Second diagram: the step counter of
// Timer5, Timer6, Timer8 and Timer10.
inline int Phase = 0;
// Step counter of the one-second timers Timer7 and Timer9.
inline int Takt = 0;
} // namespace UnitKord1

} // namespace kord::chapters
