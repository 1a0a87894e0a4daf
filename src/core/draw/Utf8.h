// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace kord::draw {

// The length of the well-formed UTF-8 sequence that starts `text`, 0 if it does not start one
// (an empty text, a stray continuation byte, an overlong form, a surrogate, a cut sequence).
std::size_t utf8SequenceLength(std::string_view text);

// The characters of a UTF-8 text; a byte sequence that is not UTF-8 (a stray byte, an overlong
// or cut-off sequence, a surrogate) becomes U+FFFD, one for each byte it spoils.
std::u32string decodeUtf8(std::string_view text);

// The UTF-8 form of `text`; a code point that has none (a surrogate, beyond U+10FFFF) becomes
// U+FFFD.
std::string encodeUtf8(std::u32string_view text);

} // namespace kord::draw
