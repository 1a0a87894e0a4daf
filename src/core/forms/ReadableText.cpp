// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadableText.h"

#include "draw/Utf8.h"

#include <algorithm>
#include <array>

namespace kord::forms {

namespace {

// The words after which a hyphen stands for the rest of a compound ("Ein- und Auskopplung").
constexpr std::array<std::u32string_view, 8> kCompoundJoins{U"und", U"oder", U"bzw.", U"sowie",
                                                            U"als", U"bis",  U"noch", U"wie"};

// Only German letters count, whatever the locale. A hyphen next to another letter, such as é, is
// therefore left as it stands.
bool isLower(char32_t letter) {
    return (letter >= U'a' && letter <= U'z') || letter == U'ä' || letter == U'ö' ||
           letter == U'ü' || letter == U'ß';
}

bool isLetter(char32_t letter) {
    return isLower(letter) || (letter >= U'A' && letter <= U'Z') || letter == U'Ä' ||
           letter == U'Ö' || letter == U'Ü';
}

// The word runs to the next blank or to the end, so punctuation belongs to it: "bzw." is found
// among the joins with its full stop, while "und," is not.
std::u32string_view wordAt(std::u32string_view text, std::size_t start) {
    const auto end = text.find(U' ', start);
    return text.substr(start, end == std::u32string_view::npos ? text.size() - start : end - start);
}

bool isCompoundJoin(std::u32string_view word) {
    for (const std::u32string_view join : kCompoundJoins) {
        if (word == join) {
            return true;
        }
    }
    return false;
}

// An arrow drawn from characters: shaft characters and a head, nothing else, at least three
// characters long ("====>", "<-->", "<-------->"); "=", ">" and "<=" stay, as formulas use them.
bool isDrawnArrow(std::u32string_view word) {
    const bool onlyArrow = word.find_first_not_of(U"<>=-") == std::u32string_view::npos;
    // Each test keeps something out: "->" is too short, "---" has no head and ">>>" has no shaft,
    // so all three stay in the text.
    return onlyArrow && word.size() >= 3 &&
           word.find_first_of(U"<>") != std::u32string_view::npos &&
           word.find_first_of(U"=-") != std::u32string_view::npos;
}

bool isQuote(char32_t letter) {
    return letter == U'"' || letter == U'„' || letter == U'“' || letter == U'”';
}

// Letters, digits, Greek letters and the digits and letters of indices: what makes a line say
// something.
bool isLetterOrDigit(char32_t letter) {
    // ², ³ and ¹ are named singly because Unicode keeps them in Latin-1, outside the block of the
    // other raised and lowered digits.
    return isLetter(letter) || (letter >= U'0' && letter <= U'9') ||
           (letter >= U'\u0370' && letter <= U'\u03ff') ||
           (letter >= U'\u2070' && letter <= U'\u209f') || letter == U'²' || letter == U'³' ||
           letter == U'¹';
}

bool hasLetterOrDigit(std::string_view text) {
    const std::u32string letters = draw::decodeUtf8(text);
    return std::any_of(letters.begin(), letters.end(), isLetterOrDigit);
}

} // namespace

std::string withoutDrawnMarks(std::string_view text) {
    const std::u32string letters = draw::decodeUtf8(text);
    std::u32string result;
    std::size_t start = 0;
    while (start < letters.size()) {
        std::size_t end = letters.find(U' ', start);
        if (end == std::u32string::npos) {
            end = letters.size();
        }
        std::u32string word = letters.substr(start, end - start);
        // Quotes go before the arrow test, so an arrow in quotes is dropped too, and a word made
        // of nothing but quotes becomes empty and leaves no gap.
        std::erase_if(word, isQuote);
        if (!word.empty() && !isDrawnArrow(word)) {
            result += result.empty() ? word : U' ' + word;
        }
        start = end + 1;
    }
    return draw::encodeUtf8(result);
}

std::string readableText(std::string_view text) {
    // Hyphens are judged while the arrows still stand: in "Licht- ==> wellen" the hyphen is
    // followed by an arrow, so the result is "Licht- wellen" and not one word.
    return withoutDrawnMarks(withoutLayoutHyphens(text));
}

std::string withoutLayoutHyphens(std::string_view text) {
    const std::u32string letters = draw::decodeUtf8(text);
    std::u32string result;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        // A dash between blanks, "3- fach" and a hyphen at the very end do not count as broken
        // words. The length test must come before the look at i + 1, and it also makes `next` a
        // valid index below.
        const bool brokenWord = letters[i] == U'-' && i > 0 && isLetter(letters[i - 1]) &&
                                i + 2 < letters.size() && letters[i + 1] == U' ';
        if (!brokenWord) {
            result += letters[i];
            continue;
        }
        const std::size_t next = i + 2;
        // In "Licht- wellen" the hyphen is at 5 and `next` is 7, a small w: i moves to the blank
        // at 6, and the loop goes on with the w.
        if (isLower(letters[next]) && !isCompoundJoin(wordAt(letters, next))) {
            ++i; // the hyphen and the blank go
        } else if (isLetter(letters[next]) && !isCompoundJoin(wordAt(letters, next))) {
            result += U'-';
            ++i; // the blank goes
        } else {
            // A join word, a digit or a sign follows: only the hyphen is copied here, and the next
            // round copies the blank.
            result += letters[i];
        }
    }
    return draw::encodeUtf8(result);
}

std::vector<std::string> readableLines(const std::vector<std::string>& lines) {
    std::vector<std::string> joined;
    bool runsOn = false;
    for (const std::string& line : lines) {
        if (runsOn) {
            // The blank gives "Licht-" and "wellen" the form "Licht- wellen", which
            // withoutLayoutHyphens mends; joined without it, the hyphen would stay.
            joined.back() += ' ';
            joined.back() += line;
        } else {
            joined.push_back(line);
        }
        // The joined line is tested, not the last piece, so a word may run over several lines. An
        // empty line ends the run, since the text then ends on a blank.
        const std::u32string letters = draw::decodeUtf8(joined.back());
        runsOn =
            letters.size() >= 2 && letters.back() == U'-' && isLetter(letters[letters.size() - 2]);
    }
    std::vector<std::string> readable;
    for (const std::string& line : joined) {
        // Tested after the marks are gone, so a line that held only an arrow is dropped as well.
        if (std::string text = readableText(line); hasLetterOrDigit(text)) {
            readable.push_back(std::move(text));
        }
    }
    return readable;
}

} // namespace kord::forms
