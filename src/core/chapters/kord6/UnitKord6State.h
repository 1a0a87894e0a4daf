// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The progress of chapter 6, at unit level: these integers outlive the screen instance and
// are shared by every instance of it. Its page flag Textseite, which chapter 2 uses too, is in
// the framework's SharedProgress.h.

#include "chapters/framework/SharedProgress.h"

namespace kord::chapters::UnitKord6 {
// The attenuation page the next press of Button1 shows: 0, 1 or 2.
inline int Seite = 0;
// Numerical aperture: 0 = the next press draws the set-up, 1 = it starts the measurement.
inline int Aperturstufe = 0;
// Fault location: 0 principle page, 1 example, 2 stop, 3 resume.
inline int Ortungsstufe = 0;
// Reflectometry: 0 first page, 1 second page with the frame, 2 start of the example trace.
inline int Reflexstufe = 0;
// The step Timer3, Timer4 and Timer5 perform on their next tick.
inline int Schritt3 = 0;
inline int Schritt4 = 0;
inline int Schritt5 = 0;
// Offset of the far-field probe from its reference point, in pixels.
inline int SondeX = 0;
inline int SondeY = 0;

} // namespace kord::chapters::UnitKord6
