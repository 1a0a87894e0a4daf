// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The portable core (the drawing surface, the forms and their controls, the clock and its
// timers, the chapters, the screens and the stepped session) is standard C++ that any front end
// can show and drive: no Qt header, not even a string, may compile in it.
#include <QString>
