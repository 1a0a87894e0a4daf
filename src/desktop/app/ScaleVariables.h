// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace kord::app {

// The scale factors that the environment gives Qt, QT_SCALE_FACTOR (one factor) and
// QT_SCREEN_SCALE_FACTORS (one per screen, in order or as NAME=FACTOR, separated by ";"). Qt
// takes 0, a negative factor or "nan" as it stands and opens no window; below 1 the windows
// are drawn smaller than their pixels.

// What became of the scale variables once they were checked.
struct SettledScale {
    // A value that is no scale factor at all, in one line without the program's name; empty
    // where both are usable. The program then ends with status 2, as for a bad option.
    QString error;
    // One line for each factor below 1 that was raised to 1.
    QStringList raised;
};

// Checks both variables before Qt reads them and sets each factor below 1 to 1; an empty
// variable counts as unset, as it does for Qt.
SettledScale settleScaleVariables();

// `text` as a factor of the scale variables: a finite number above 0, blanks around it
// allowed; none where it is anything else.
std::optional<double> scaleFactorOf(const QByteArray& text);

} // namespace kord::app
