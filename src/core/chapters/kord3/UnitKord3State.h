// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The progress of chapter 3, at unit level: it outlives the screen instance. The tick counter
// of its diagrams is the one integer that chapters 3, 4 and 6 share, UnitKord4::Zaehler.
namespace kord::chapters::UnitKord3 {

// 1 while the text page is shown, 0 while a diagram is shown.
inline int Textseite = 0;
// Step-index diagram: how far along the fibre the lime (axial) ray has come, in pixels. It is
// also the clock of the time axis: every arrival line stands at WegGruen + 100.
inline int WegGruen = 0;
// Step-index diagram: how far along the fibre the blue ray has come, in pixels.
inline int WegBlau = 0;

} // namespace kord::chapters::UnitKord3
