// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

namespace kord::soak {

// The bytes the process holds allocated on the heap right now: exact, unlike the resident
// size, which the allocator's caching and (under AddressSanitizer) its quarantine blur.
std::size_t heapInUse();

} // namespace kord::soak
