// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "draw/Surface.h"

#include <QStringList>

namespace kord::desktop {

// The texts that can still be read on `surface`, in reading order, as Qt's strings.
inline QStringList visibleTexts(draw::Surface& surface) {
    QStringList texts;
    for (const std::string& text : surface.visibleTexts()) {
        texts << QString::fromStdString(text);
    }
    return texts;
}

} // namespace kord::desktop
