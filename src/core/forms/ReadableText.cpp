// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ReadableText.h"

#include "draw/Utf8.h"

#include <array>

namespace kord::forms {

namespace {

// The words after which a hyphen stands for the rest of a compound ("Ein- und Auskopplung").
constexpr std::array<std::u32string_view, 8> kCompoundJoins{U"und", U"oder", U"bzw.", U"sowie",
                                                            U"als", U"bis",  U"noch", U"wie"};

bool isLower(char32_t letter) {
    return (letter >= U'a' && letter <= U'z') || letter == U'ä' || letter == U'ö' ||
           letter == U'ü' || letter == U'ß';
}

bool isLetter(char32_t letter) {
    return isLower(letter) || (letter >= U'A' && letter <= U'Z') || letter == U'Ä' ||
           letter == U'Ö' || letter == U'Ü';
}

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

} // namespace

std::string withoutLayoutHyphens(std::string_view text) {
    const std::u32string letters = draw::decodeUtf8(text);
    std::u32string result;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        const bool brokenWord = letters[i] == U'-' && i > 0 && isLetter(letters[i - 1]) &&
                                i + 2 < letters.size() && letters[i + 1] == U' ';
        if (!brokenWord) {
            result += letters[i];
            continue;
        }
        const std::size_t next = i + 2;
        if (isLower(letters[next]) && !isCompoundJoin(wordAt(letters, next))) {
            ++i; // the hyphen and the blank go
        } else if (isLetter(letters[next]) && !isCompoundJoin(wordAt(letters, next))) {
            result += U'-';
            ++i; // the blank goes
        } else {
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
            joined.back() += ' ';
            joined.back() += line;
        } else {
            joined.push_back(line);
        }
        const std::u32string letters = draw::decodeUtf8(joined.back());
        runsOn =
            letters.size() >= 2 && letters.back() == U'-' && isLetter(letters[letters.size() - 2]);
    }
    for (std::string& line : joined) {
        line = withoutLayoutHyphens(line);
    }
    return joined;
}

} // namespace kord::forms
