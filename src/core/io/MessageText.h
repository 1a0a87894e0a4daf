// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace kord::io {

// `message` as a terminal shows it safely on one line: a control character (newline, tab, a
// carriage return, the escape that starts a terminal's commands, DEL, the C1 range), a byte that
// is not part of valid UTF-8 and the backslash itself are written as escapes (`\n`, `\r`, `\t`,
// `\\`, otherwise `\xHH` for each byte), so that a user's bad value shows what it holds.
std::string printable(std::string_view message);

// The user's `text` as a message repeats it: printable, and cut after kMaxQuoted characters
// (with "..."), so that a huge value does not turn a message's one line into a page.
std::string quoted(std::string_view text);
inline constexpr std::size_t kMaxQuoted = 60;

} // namespace kord::io
