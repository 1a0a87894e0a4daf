// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextReading.h"

#include "Utf8.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>

namespace kord::draw {

namespace {

// A subscript stands this much lower than its line, a superscript this much higher.
constexpr int kSubscriptDrop = 2;
constexpr int kSuperscriptRise = 4;
// A subscript written just after the end of its base's text still belongs to it, even where
// it hangs below the base's cells.
constexpr int kTrailingReach = 6;
// Letters this far apart have a blank between them.
constexpr int kBlankGap = 2;
// Texts on one line with no more than this between them continue each other.
constexpr int kWordGap = 12;

// A piece of a line as it reads, and the columns it covers.
struct Piece {
    std::u32string text;
    int left;
    int right;
    bool script = false; // a subscript or superscript, read right after its base
};

// A text and what was written into its gaps, ready to be read; a fraction becomes one row.
struct Row {
    std::vector<Piece> pieces;
    Box cells;
};

std::int64_t middle(const Box& cells) {
    return (std::int64_t{cells.top} + cells.bottom - 1) / 2;
}

enum class Script { Level, Sub, Super };

Script scriptOf(const TextRun& insert, const TextRun& host) {
    if (insert.cells.height() >= host.cells.height()) {
        return Script::Level;
    }
    if (insert.baseline >= host.baseline + kSubscriptDrop) {
        return Script::Sub;
    }
    if (insert.baseline <= host.baseline - kSuperscriptRise) {
        return Script::Super;
    }
    return Script::Level;
}

// The letters that have a subscript or superscript form; a text with any other keeps its own
// letters, which still read next to their base ("ϕg").
constexpr std::u32string_view kPlain = U"0123456789+-=()aehijklmnoprstuvx";
constexpr std::u32string_view kSub = U"₀₁₂₃₄₅₆₇₈₉₊₋₌₍₎ₐₑₕᵢⱼₖₗₘₙₒₚᵣₛₜᵤᵥₓ";
constexpr std::u32string_view kSuper = U"⁰¹²³⁴⁵⁶⁷⁸⁹⁺⁻⁼⁽⁾ᵃᵉʰⁱʲᵏˡᵐⁿᵒᵖʳˢᵗᵘᵛˣ";

std::u32string scripted(std::u32string text, Script script) {
    if (script == Script::Level) {
        return text;
    }
    const std::u32string_view forms = script == Script::Sub ? kSub : kSuper;
    std::u32string result;
    for (const char32_t letter : text) {
        const auto at = kPlain.find(letter);
        if (at == std::u32string_view::npos) {
            return text;
        }
        result += forms[at];
    }
    return result;
}

bool isBlank(char32_t letter) {
    return letter == U' ';
}

std::u32string trimmed(std::u32string_view text) {
    const auto first = text.find_first_not_of(U' ');
    if (first == std::u32string_view::npos) {
        return {};
    }
    return std::u32string(text.substr(first, text.find_last_not_of(U' ') - first + 1));
}

// The letters of `run`, each over the columns it covers (a run that does not tell where its
// letters are is one piece).
std::vector<Piece> lettersOf(const TextRun& run) {
    const std::u32string letters = decodeUtf8(run.text);
    if (run.edges.size() != letters.size() + 1) {
        return {{letters, run.cells.left, run.cells.right}};
    }
    std::vector<Piece> pieces;
    for (std::size_t i = 0; i < letters.size(); ++i) {
        pieces.push_back({std::u32string(1, letters[i]), run.edges[i], run.edges[i + 1]});
    }
    return pieces;
}

bool covers(const TextRun& insert, const Piece& letter) {
    const int centre = (letter.left + letter.right) / 2;
    return centre >= insert.cells.left && centre < insert.cells.right;
}

// Whether `insert` was written into a gap of `host`: its middle on the host's line, no larger, over
// blanks of it only, or as a subscript or superscript just after its end.
bool fitsInto(const TextRun& insert, const TextRun& host) {
    if (&insert == &host || insert.cells.width() >= host.cells.width() ||
        insert.cells.height() > host.cells.height() || middle(insert.cells) < host.cells.top) {
        return false;
    }
    if (insert.cells.left >= host.cells.right - 1) {
        return insert.cells.left <= host.cells.right + kTrailingReach &&
               middle(insert.cells) < host.cells.bottom + host.cells.height() / 4 &&
               scriptOf(insert, host) != Script::Level;
    }
    if (middle(insert.cells) >= host.cells.bottom || insert.cells.left < host.cells.left - 1 ||
        insert.cells.right > host.cells.right + 1) {
        return false;
    }
    const std::vector<Piece> letters = lettersOf(host);
    return std::all_of(letters.begin(), letters.end(), [&](const Piece& letter) {
        return !covers(insert, letter) || isBlank(letter.text.front());
    });
}

// Each text with what was written into its gaps, as rows.
std::vector<Row> rowsOf(const std::vector<TextRun>& runs) {
    std::vector<const TextRun*> hostOf(runs.size(), nullptr);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        for (const TextRun& candidate : runs) {
            if (fitsInto(runs[i], candidate) &&
                (!hostOf[i] || candidate.cells.width() > hostOf[i]->cells.width())) {
                hostOf[i] = &candidate;
            }
        }
    }
    std::vector<Row> rows;
    for (const TextRun& host : runs) {
        const std::size_t at = static_cast<std::size_t>(&host - runs.data());
        if (hostOf[at]) {
            continue;
        }
        std::vector<const TextRun*> inserts;
        for (std::size_t i = 0; i < runs.size(); ++i) {
            if (hostOf[i] == &host) {
                inserts.push_back(&runs[i]);
            }
        }
        Row row{lettersOf(host), host.cells};
        for (const TextRun* insert : inserts) {
            const Script script = scriptOf(*insert, host);
            row.pieces.push_back({scripted(decodeUtf8(insert->text), script), insert->cells.left,
                                  insert->cells.right, script != Script::Level});
            row.cells.right = std::max(row.cells.right, insert->cells.right);
        }
        std::stable_sort(row.pieces.begin(), row.pieces.end(),
                         [](const Piece& a, const Piece& b) { return a.left < b.left; });
        rows.push_back(std::move(row));
    }
    return rows;
}

// The pieces as they read. The letters written into a gap take the place of some of its blanks
// and not others, so a blank goes where the pieces stand apart or where the text had blanks
// between them, though never before a subscript or superscript.
std::u32string textOf(const std::vector<Piece>& pieces) {
    std::u32string text;
    int right = 0;
    bool blankBefore = false;
    for (const Piece& piece : pieces) {
        if (trimmed(piece.text).empty()) {
            blankBefore = true;
            continue;
        }
        if (!text.empty() && !piece.script && (blankBefore || piece.left - right >= kBlankGap)) {
            text += U' ';
        }
        text += piece.text;
        right = piece.right;
        blankBefore = false;
    }
    return text;
}

bool isOperator(const std::u32string& text) {
    return text == U"=" || text == U"<" || text == U">" || text == U"≈";
}

bool spans(const Row& row, const Row& middleRow) {
    return row.cells.left < middleRow.cells.left && row.cells.right > middleRow.cells.right;
}

// The row just above or just below `operatorRow` that spans it, as a fraction's numerator or
// denominator has to.
std::optional<std::size_t> stackedBeside(const std::vector<Row>& rows, const Row& operatorRow,
                                         bool above) {
    std::optional<std::size_t> nearest;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const Row& row = rows[i];
        const bool onItsSide = above ? middle(row.cells) < middle(operatorRow.cells) &&
                                           row.cells.bottom > operatorRow.cells.top - 3
                                     : middle(row.cells) > middle(operatorRow.cells) &&
                                           row.cells.top < operatorRow.cells.bottom + 3;
        if (!onItsSide || !spans(row, operatorRow)) {
            continue;
        }
        if (!nearest || std::abs(middle(row.cells) - middle(operatorRow.cells)) <
                            std::abs(middle(rows[*nearest].cells) - middle(operatorRow.cells))) {
            nearest = i;
        }
    }
    return nearest;
}

std::u32string fraction(const std::u32string& over, const std::u32string& under) {
    if (over.empty() || under.empty()) {
        return over + under;
    }
    return over + U" / " + under;
}

// The part of a row's text left or right of `operatorRow`.
std::u32string sideOf(const Row& row, const Row& operatorRow, bool left) {
    std::vector<Piece> side;
    for (const Piece& piece : row.pieces) {
        const int centre = (piece.left + piece.right) / 2;
        if (left ? centre < operatorRow.cells.left : centre >= operatorRow.cells.right) {
            side.push_back(piece);
        }
    }
    return trimmed(textOf(side));
}

// A fraction is written as its two rows and the operator between them, left of which stand the
// numerator and denominator of one side and right of which those of the other: it reads as
// "a / b = c / d".
void joinFractions(std::vector<Row>& rows) {
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::u32string op = trimmed(textOf(rows[i].pieces));
        if (!isOperator(op)) {
            continue;
        }
        const auto over = stackedBeside(rows, rows[i], true);
        const auto under = stackedBeside(rows, rows[i], false);
        if (!over || !under || *over == *under) {
            continue;
        }
        const Row& top = rows[*over];
        const Row& bottom = rows[*under];
        const std::u32string text =
            fraction(sideOf(top, rows[i], true), sideOf(bottom, rows[i], true)) + U' ' + op + U' ' +
            fraction(sideOf(top, rows[i], false), sideOf(bottom, rows[i], false));
        const Box cells{std::min(top.cells.left, bottom.cells.left), top.cells.top,
                        std::max(top.cells.right, bottom.cells.right), bottom.cells.bottom};
        rows[i] = Row{{Piece{text, cells.left, cells.right}}, cells};
        const std::size_t later = std::max(*over, *under);
        const std::size_t earlier = std::min(*over, *under);
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(later));
        rows.erase(rows.begin() + static_cast<std::ptrdiff_t>(earlier));
        i = 0;
    }
}

std::string collapsed(const std::u32string& text) {
    std::u32string result;
    for (const char32_t letter : text) {
        if (isBlank(letter) && (result.empty() || isBlank(result.back()))) {
            continue;
        }
        result += letter;
    }
    while (!result.empty() && isBlank(result.back())) {
        result.pop_back();
    }
    return encodeUtf8(result);
}

} // namespace

std::vector<std::string> readingLines(const std::vector<TextRun>& runs) {
    std::vector<Row> rows = rowsOf(runs);
    joinFractions(rows);
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
        return a.cells.top != b.cells.top ? a.cells.top < b.cells.top : a.cells.left < b.cells.left;
    });
    // A line gathers the rows whose middle lies within the cells of its topmost row; within it,
    // rows close to each other continue one another, and a row further away starts a line of
    // its own (a label beside a sentence is not part of it).
    std::vector<std::string> lines;
    auto first = rows.begin();
    while (first != rows.end()) {
        const int lineBottom = first->cells.bottom - 1;
        auto end = std::find_if(first, rows.end(),
                                [&](const Row& row) { return middle(row.cells) > lineBottom; });
        std::stable_sort(first, end,
                         [](const Row& a, const Row& b) { return a.cells.left < b.cells.left; });
        std::u32string line;
        int lineRight = 0;
        for (auto it = first; it != end; ++it) {
            if (it != first && it->cells.left - lineRight > kWordGap) {
                lines.push_back(collapsed(line));
                line.clear();
            }
            if (!line.empty()) {
                line += U' ';
            }
            line += textOf(it->pieces);
            lineRight = it == first ? it->cells.right : std::max(lineRight, it->cells.right);
        }
        lines.push_back(collapsed(line));
        first = end;
    }
    std::erase_if(lines, [](const std::string& line) { return line.empty(); });
    return lines;
}

} // namespace kord::draw
