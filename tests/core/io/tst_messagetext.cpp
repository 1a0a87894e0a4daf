// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// A user's text in a message: shown whole and on one line, whatever bytes it holds, and never
// able to send a terminal its commands.

#include "core/Rows.h"
#include "io/MessageText.h"

#include <string>
#include <string_view>

namespace {

using kordtest::PrintTo;

// Repeats a piece of several bytes, such as a two-byte letter, which std::string(count, char)
// cannot.
std::string repeated(std::string_view piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

struct ShownRow {
    const char* name;
    std::string text;
    std::string shown;
};

// Some literals are split because a hex escape takes in every hex digit after it: "\x9b" followed
// directly by "31m" would read as one number. The NUL row gives its length, or the string would
// end at the NUL. A backslash is doubled so that a typed "a\x1b" differs from a real escape byte.
const ShownRow kPrintables[] = {
    {"plain text stays", "chapter 'drei'", "chapter 'drei'"},
    {"UTF-8 letters stay", "D\xc3\xa4mpfung \xce\xb1 \xf0\x9f\x93\x84",
     "D\xc3\xa4mpfung \xce\xb1 \xf0\x9f\x93\x84"},
    {"carriage return would overwrite the line", "a\rb", "a\\rb"},
    {"newline would split the line", "a\nb", "a\\nb"},
    {"tab", "a\tb", "a\\tb"},
    {"escape sequence would reach the terminal", "\x1b[2J\x1b]0;title\x07",
     "\\x1b[2J\\x1b]0;title\\x07"},
    {"NUL", std::string("a\0b", 3), "a\\x00b"},
    {"DEL", "a\x7f", "a\\x7f"},
    {"C1 control in UTF-8 (CSI)",
     "\xc2\x9b"
     "31m",
     "\\xc2\\x9b31m"},
    {"first letter after the C1 range stays", "\xc2\xa0", "\xc2\xa0"},
    {"byte that is not UTF-8 (a lone CSI in Latin-1)",
     "b\xe4"
     "d\x9b",
     "b\\xe4d\\x9b"},
    {"cut sequence", "end\xc3", "end\\xc3"},
    {"backslash, so that an escape is never ambiguous", "a\\x1b", "a\\\\x1b"},
};

class PrintableShowsEveryByte : public ::testing::TestWithParam<ShownRow> {};

TEST_P(PrintableShowsEveryByte, Row) {
    EXPECT_EQ(kord::io::printable(GetParam().text), GetParam().shown);
}
KORD_ROWS(PrintableShowsEveryByte, kPrintables);

// The limit of 60 counts characters before they are escaped, not bytes: 61 two-byte letters are
// cut to 60, which is 120 bytes. After 59 x the first escape byte is the 60th character and is
// shown as four, the second is cut, and the dots come on top.
const ShownRow kQuotations[] = {
    {"60 characters stay whole", std::string(60, 'x'), std::string(60, 'x')},
    {"61 are cut", std::string(61, 'x'), std::string(60, 'x') + "..."},
    {"cut between letters, never inside one", repeated("\xc3\xa4", 61),
     repeated("\xc3\xa4", 60) + "..."},
    {"a control character counts as one", std::string(59, 'x') + "\x1b\x1b",
     std::string(59, 'x') + "\\x1b..."},
};

class QuotedCutsLongTextByCharacters : public ::testing::TestWithParam<ShownRow> {};

TEST_P(QuotedCutsLongTextByCharacters, Row) {
    // The expected texts hold no quotation marks: the result is the shortened, escaped text alone.
    EXPECT_EQ(kord::io::quoted(GetParam().text), GetParam().shown);
}
KORD_ROWS(QuotedCutsLongTextByCharacters, kQuotations);

} // namespace
