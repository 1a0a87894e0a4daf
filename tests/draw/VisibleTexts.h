// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "draw/Surface.h"

#include <QStringList>

namespace drawtest {

// The surface's visible texts as a list that QCOMPARE prints when it fails.
inline QStringList visibleTexts(kord::draw::Surface& surface) {
    QStringList texts;
    for (const std::string& text : surface.visibleTexts()) {
        texts << QString::fromStdString(text);
    }
    return texts;
}

} // namespace drawtest
