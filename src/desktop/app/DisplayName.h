// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

namespace kord::app {

// Whether the X libraries read the screen number of the display name `name`
// ([PROTOCOL/][HOST]:DISPLAY[.SCREEN]) as a screen, if it has one: they read it as an unsigned
// number and keep it in an int, so "-1" or "4294967295" becomes a negative screen number, on
// which Qt's X11 platform crashes instead of saying that the display cannot be reached. A name
// they cannot read at all fails to connect like any unreachable display.
bool screenNumberIsReadable(const QByteArray& name);

} // namespace kord::app
