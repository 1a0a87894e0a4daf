// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace kord::draw::detail {

// magnitude * factor / divisor as a whole part and a remainder, exact in 64-bit arithmetic.
// The magnitude is split into its multiple of the divisor and the rest, so only
// rest * factor (below divisor * factor) has to fit into 64 unsigned bits; callers keep
// divisor * factor below 2^64 and the quotient itself within 63 bits.
struct Quotient {
    std::uint64_t whole;
    std::uint64_t remainder; // 0 <= remainder < divisor
};

inline Quotient mulDiv(std::uint64_t magnitude, std::uint64_t factor, std::uint64_t divisor) {
    const std::uint64_t rest = magnitude % divisor;
    const std::uint64_t restProduct = rest * factor;
    return {magnitude / divisor * factor + restProduct / divisor, restProduct % divisor};
}

inline std::uint64_t magnitude(std::int64_t v) {
    return v < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
}

} // namespace kord::draw::detail
