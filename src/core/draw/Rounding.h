// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kord {

// Nearest integer, an exact half going to the even neighbour (R(2.5) = 2, R(3.5) = 4).
// Computed positions rely on this: exact halves such as 7 * 10 / 20 occur in the diagrams.
int R(double x);

} // namespace kord
