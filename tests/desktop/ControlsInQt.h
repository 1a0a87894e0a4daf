// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The forms hold their texts as UTF-8 std::string; a test compares them with Qt's strings as
// it compares two QStrings, and sees both in a failure message. A control's place reads as a
// QRect.

#include "forms/Control.h"
#include "forms/Label.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QTest>
#include <string>

namespace coretest {

inline QRect geometryOf(const kord::forms::Control& control) {
    return QRect(control.left(), control.top(), control.width(), control.height());
}

// A label's lines as the layout breaks them.
inline QStringList linesOf(const kord::forms::Label& label) {
    QStringList lines;
    for (const std::string& line : label.lines()) {
        lines << QString::fromStdString(line);
    }
    return lines;
}

} // namespace coretest

namespace QTest {

inline bool qCompare(const std::string& t1, const QString& t2, const char* actual,
                     const char* expected, const char* file, int line) {
    return qCompare(QString::fromStdString(t1), t2, actual, expected, file, line);
}

inline bool qCompare(const std::string& t1, const char* t2, const char* actual,
                     const char* expected, const char* file, int line) {
    return qCompare(QString::fromStdString(t1), QString::fromUtf8(t2), actual, expected, file,
                    line);
}

inline bool qCompare(const std::string& t1, const std::string& t2, const char* actual,
                     const char* expected, const char* file, int line) {
    return qCompare(QString::fromStdString(t1), QString::fromStdString(t2), actual, expected, file,
                    line);
}

} // namespace QTest
