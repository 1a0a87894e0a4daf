// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QApplication>
#include <QScreen>
#include <memory>

namespace kord::app {

// Where the session has no D-Bus session bus, Qt (its accessibility bridge, its desktop theme)
// would ask libdbus to start one through dbus-launch, and that bus and its launcher outlive the
// program. This keeps Qt from starting one; where a session bus exists, assistive technology is
// reached through it as usual. Takes effect for a QApplication created afterwards.
void leaveAbsentSessionBusAlone();

// Makes every window `factor` times as large in device pixels, exactly, whatever scaling the
// screen or the environment asks for. Takes effect for a QApplication created afterwards.
void forceScaleFactor(int factor);

// Whether the 800 x 600 windows fit the free area of `screen`.
bool windowsFit(const QScreen& screen);

// Creates the QApplication, on Qt's X11 platform where a Wayland session also offers an X
// display (Xwayland) and QT_QPA_PLATFORM names none, so that the windows keep their places and
// frames; on Wayland where the X display cannot be reached. When Qt finds no display to show
// windows on it would abort with a page of advice; instead the program ends with one line on stderr
// and status 1, as it does where the window system starts without a screen or where DISPLAY names
// a screen number that the X libraries would misread. Whatever asked for the screen's ratio (the
// desktop's resolution, a scale variable, --scale), one at which the 800 x 600 windows would not
// fit the screen is lowered to the largest whole factor that fits, with one line on stderr. Qt's
// other messages from its start are passed on unchanged. The scale variables are to be settled
// before (settleScaleVariables).
std::unique_ptr<QApplication> openWindowSystem(int& argc, char** argv);

// Creates the QApplication on Qt's offscreen platform at scale 1, whatever the environment asks
// for, for work that shows no window.
std::unique_ptr<QApplication> openOffscreenWindowSystem(int& argc, char** argv);

} // namespace kord::app
