// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Rounding.h"

#include <cmath>

namespace kord {

int R(double x) {
    // nearbyint rounds in the default mode, to nearest with ties to even; nothing in the
    // program changes that mode.
    return static_cast<int>(std::nearbyint(x));
}

} // namespace kord
