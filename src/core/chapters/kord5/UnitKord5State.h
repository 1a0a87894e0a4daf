// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The progress of chapter 5, at unit level: it outlives the screen instance and is shared by
// every instance of the screen. All start at 0 (or empty) when the program starts.
namespace kord::chapters::UnitKord5 {
// 1 while the text page is shown, 0 while a diagram is shown.
inline int Textseite = 0;
// Tick counter of the running animation (Timer1, Timer2, Timer4, Timer5); this chapter's own.
inline int Zaehler = 0;
// Stage of Button1: 0 the next press draws the set-up, 1 it starts or resumes the example,
// 2 the example runs and the next press pauses it.
inline int Versatzstufe = 0;
// Stage of Button2: 0 the next press draws the set-up, 1 it prepares the next curve after a
// finished run, 2 it starts a run.
inline int Abstandsstufe = 0;
// The step of the tilt sequence that the next press of Button3 draws (0 ... 4).
inline int Kippstufe = 0;
// What the delay timer Timer3 makes available next: 0 step 1, 1 step 2, 2 step 3.
inline int Phase = 0;
// Index 0 ... 4 of the current fibre-gap curve; it picks the curve's colour and table column.
inline int Kurve = 0;
// Acceptance angle of the current fibre-gap curve, in degrees.
inline int Winkel = 0;
// Numerical aperture shown for the current fibre-gap curve.
inline float Apertur = 0;
// Sine and cosine of the tilt animation's current angle; the ray pieces that bend steeply
// reuse them for their own angles.
inline float Sinus = 0;
inline float Kosinus = 0;
// Start points of the lower core boundary (10 pixels above the pivot), the upper core boundary
// (50) and the upper outer line (60) of the receiving fibre, as drawn last.
inline int X10 = 0;
inline int Y10 = 0;
inline int X50 = 0;
inline int Y50 = 0;
inline int X60 = 0;
inline int Y60 = 0;
// The number formatted for output last.
inline std::string Zahltext;
} // namespace kord::chapters::UnitKord5
