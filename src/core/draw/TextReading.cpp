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

// A subscript's middle stands this much lower than its base's, a superscript's this much higher.
constexpr int kSubscriptDrop = 2;
constexpr int kSuperscriptRise = 3;
constexpr int kSameFontSlack = 2;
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
    if (insert.cells.height() > host.cells.height()) {
        return Script::Level;
    }
    // By the middles of the cells: a smaller font's baseline may stand on its base's line even
    // where the letters are plainly lowered ("P₁" with a 12-pixel "1" beside a 17-pixel "P"),
    // and a subscript in the base's own font stands lower by more.
    const int slack = insert.cells.height() == host.cells.height() ? kSameFontSlack : 0;
    if (middle(insert.cells) >= middle(host.cells) + kSubscriptDrop + slack) {
        return Script::Sub;
    }
    if (middle(insert.cells) <= middle(host.cells) - kSuperscriptRise - slack) {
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

int centre(const Piece& piece) {
    return (piece.left + piece.right) / 2;
}

bool covers(const TextRun& insert, const Piece& letter) {
    return centre(letter) >= insert.cells.left && centre(letter) < insert.cells.right;
}

// How a small text was written in relation to a larger one, if at all, in the order of
// preference: just after a letter is closer than somewhere in a gap.
enum class Fit { None, IntoGap, AfterEnd };

// Whether `insert` was written into a gap of `host` (its middle on the host's line, no larger,
// over blanks of its `hostLetters` only) or as a subscript or superscript just after its end.
Fit fitOf(const TextRun& insert, const TextRun& host, const std::vector<Piece>& hostLetters) {
    if (&insert == &host || insert.cells.width() >= host.cells.width() ||
        insert.cells.height() > host.cells.height() || middle(insert.cells) < host.cells.top) {
        return Fit::None;
    }
    if (insert.cells.left >= host.cells.right - 1) {
        // A label in the same font just after a text is a label of its own, not a subscript.
        const bool after = insert.cells.height() < host.cells.height() &&
                           insert.cells.left <= host.cells.right + kTrailingReach &&
                           middle(insert.cells) < host.cells.bottom + host.cells.height() / 4 &&
                           scriptOf(insert, host) != Script::Level;
        return after ? Fit::AfterEnd : Fit::None;
    }
    if (middle(insert.cells) >= host.cells.bottom || insert.cells.left < host.cells.left - 1 ||
        insert.cells.right > host.cells.right + 1) {
        return Fit::None;
    }
    const bool overBlanks =
        std::all_of(hostLetters.begin(), hostLetters.end(), [&](const Piece& letter) {
            return !covers(insert, letter) || isBlank(letter.text.front());
        });
    return overBlanks ? Fit::IntoGap : Fit::None;
}

// The text each text was written into or after, if any: a subscript just after a letter
// belongs to that letter ("ϕ" with its "A") even where both stand in the gap of a sentence,
// and a letter in a gap belongs to the widest text it fits.
std::vector<const TextRun*> hostsOf(const std::vector<TextRun>& runs,
                                    const std::vector<std::vector<Piece>>& letters) {
    std::vector<const TextRun*> hostOf(runs.size(), nullptr);
    for (std::size_t i = 0; i < runs.size(); ++i) {
        Fit best = Fit::None;
        for (std::size_t h = 0; h < runs.size(); ++h) {
            const Fit fit = fitOf(runs[i], runs[h], letters[h]);
            const TextRun* held = hostOf[i];
            const bool better =
                fit > best ||
                (fit == best && fit == Fit::AfterEnd && runs[h].cells.right > held->cells.right) ||
                (fit == best && fit == Fit::IntoGap && runs[h].cells.width() > held->cells.width());
            if (better) {
                best = fit;
                hostOf[i] = &runs[h];
            }
        }
    }
    return hostOf;
}

// Adds what was written into or after `host` to `row`, and what was written after that.
void addInserts(Row& row, const TextRun& host, const std::vector<TextRun>& runs,
                const std::vector<const TextRun*>& hostOf) {
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (hostOf[i] != &host) {
            continue;
        }
        const TextRun& insert = runs[i];
        const Script script = scriptOf(insert, host);
        row.pieces.push_back({scripted(decodeUtf8(insert.text), script), insert.cells.left,
                              insert.cells.right, script != Script::Level});
        row.cells.right = std::max(row.cells.right, insert.cells.right);
        addInserts(row, insert, runs, hostOf);
    }
}

// Each text with what was written into its gaps, as rows.
std::vector<Row> rowsOf(const std::vector<TextRun>& runs) {
    std::vector<std::vector<Piece>> letters;
    letters.reserve(runs.size());
    for (const TextRun& run : runs) {
        letters.push_back(lettersOf(run));
    }
    const std::vector<const TextRun*> hostOf = hostsOf(runs, letters);
    std::vector<Row> rows;
    for (std::size_t i = 0; i < runs.size(); ++i) {
        if (hostOf[i]) {
            continue;
        }
        Row row{letters[i], runs[i].cells};
        addInserts(row, runs[i], runs, hostOf);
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

// Whether `over` and `under` stand one just beneath the other, as a fraction's numerator and
// denominator do.
bool stacked(const Row& over, const Row& under) {
    return std::abs(over.cells.left - under.cells.left) <= 2 &&
           under.cells.top - over.cells.bottom >= -3 && under.cells.top - over.cells.bottom <= 6;
}

// Row `at` with the rows written right after it on its line ("Δ" and "d" of "Δd").
Row withNeighbours(const std::vector<Row>& rows, std::size_t at) {
    Row joined = rows[at];
    for (bool grew = true; grew;) {
        grew = false;
        for (const Row& next : rows) {
            const int gap = next.cells.left - joined.cells.right;
            if (gap >= -1 && gap <= kBlankGap &&
                std::abs(middle(next.cells) - middle(joined.cells)) <= 3) {
                joined.pieces.insert(joined.pieces.end(), next.pieces.begin(), next.pieces.end());
                joined.cells.right = next.cells.right;
                joined.cells.top = std::min(joined.cells.top, next.cells.top);
                joined.cells.bottom = std::max(joined.cells.bottom, next.cells.bottom);
                grew = true;
            }
        }
    }
    return joined;
}

// A fraction written into a gap of a sentence ("10*lg(P₁ / P₂)"): its numerator above the
// sentence's line, its denominator below, both over the gap's blanks. Joins one; false where
// there is none.
bool joinAFractionInAGap(std::vector<Row>& rows) {
    for (std::size_t over = 0; over < rows.size(); ++over) {
        for (std::size_t under = 0; under < rows.size(); ++under) {
            if (over == under || !stacked(rows[over], rows[under])) {
                continue;
            }
            const Row top = withNeighbours(rows, over);
            const Row bottom = withNeighbours(rows, under);
            const int left = std::min(top.cells.left, bottom.cells.left);
            const int right = std::max(top.cells.right, bottom.cells.right);
            const auto host = std::find_if(rows.begin(), rows.end(), [&](const Row& row) {
                return row.cells.left <= left && row.cells.right >= right &&
                       middle(top.cells) < middle(row.cells) &&
                       middle(row.cells) < middle(bottom.cells) &&
                       std::none_of(row.pieces.begin(), row.pieces.end(), [&](const Piece& piece) {
                           return centre(piece) >= left && centre(piece) < right &&
                                  !trimmed(piece.text).empty();
                       });
            });
            if (host == rows.end()) {
                continue;
            }
            const Piece piece{fraction(trimmed(textOf(top.pieces)), trimmed(textOf(bottom.pieces))),
                              left, right};
            host->pieces.insert(
                std::upper_bound(host->pieces.begin(), host->pieces.end(), piece,
                                 [](const Piece& a, const Piece& b) { return a.left < b.left; }),
                piece);
            // The rows the fraction was made of stand within its columns.
            std::erase_if(rows, [&](const Row& row) {
                return &row != &*host && row.cells.left >= left && row.cells.right <= right &&
                       row.cells.top >= top.cells.top && row.cells.bottom <= bottom.cells.bottom;
            });
            return true;
        }
    }
    return false;
}

// The part of a row's text left or right of `operatorRow`.
std::u32string sideOf(const Row& row, const Row& operatorRow, bool left) {
    std::vector<Piece> side;
    for (const Piece& piece : row.pieces) {
        if (left ? centre(piece) < operatorRow.cells.left
                 : centre(piece) >= operatorRow.cells.right) {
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
    while (joinAFractionInAGap(rows)) {
    }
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
