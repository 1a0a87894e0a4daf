// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DisplayName.h"

#include <cstdlib>
#include <limits>

namespace kord::app {

bool screenNumberIsReadable(const QByteArray& name) {
    const qsizetype colon = name.lastIndexOf(':');
    const qsizetype dot = colon < 0 ? -1 : name.indexOf('.', colon);
    if (dot < 0) {
        return true;
    }
    // As the X libraries read it.
    const char* screen = name.constData() + dot + 1;
    char* end = nullptr;
    const unsigned long number = std::strtoul(screen, &end, 10);
    const bool read = end != screen && *end == '\0';
    return !read || number <= static_cast<unsigned long>(std::numeric_limits<int>::max());
}

} // namespace kord::app
