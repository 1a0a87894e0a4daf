// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <numbers>

namespace kord::chapters::kord5 {

// The diagrams give their angles in degrees; the trigonometric functions take radians.
inline double radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}

} // namespace kord::chapters::kord5
