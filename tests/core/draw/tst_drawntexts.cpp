// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The texts a surface still shows, as a screen reader is told them: in reading order, formulas
// read as formulas, and only while their pixels are there.

#include "core/DrawTest.h"
#include "draw/Surface.h"

#include <functional>
#include <string>
#include <vector>

using namespace kord;
using draw::Surface;

namespace {

using kordtest::PrintTo;

using Texts = std::vector<std::string>;

// One call of TextOut in whatever font the surface has set; x and y are passed on as its
// coordinates.
struct Writing {
    int x, y;
    const char* text;
};

// A text in a font of its own, as a diagram writes its letters into the gaps of a sentence.
struct FontWriting {
    // Set beside the coordinates of the sentence around it, this position shows which gap the
    // piece falls into. In the first formula row the sentence starts at x 50, y 390 and its "1"
    // stands at x 155, y 395: further right and five pixels lower, as a subscript.
    int x, y;
    const char* text;
    const char* font;
    int points;
};

// Sets font, size, font colour and brush colour but not the brush style, so a test that wants a
// clear brush sets that itself. The white brush stays in force for later fills too.
void useLabelFont(Surface& s) {
    s.setFontName("Arial");
    s.setFontSize(10);
    s.setFontColour(clBlack);
    s.setBrushColour(clWhite);
}

// Two labels in 10 pt Arial on white, one above the other.
void writeCoreAndCladding(Surface& s) {
    // The settings stay on the surface after the return, so the steps of kStays draw with the
    // white brush and black 10 pt Arial unless they change them.
    useLabelFont(s);
    // The labels stand 40 pixels apart, so that a step can hit one and leave the other whole: the
    // fill that starts at y 10 ends above y 60 and erases only "Kern".
    s.TextOut(20, 20, "Kern");
    s.TextOut(20, 60, "Mantel");
}

// The writings are drawn in the order listed, which differs from the expected reading order in
// these rows except where only the line break is in question.
struct ReadingOrderRow {
    const char* name;
    std::vector<Writing> writings;
    Texts order;
};

// Lines are formed first, then x decides within a line. "Lot" at y 23 belongs to the line of y 20
// and, with x 10 against 100, is read before "Einfallswinkel". At y 32 "zwei" is 12 pixels lower
// and starts a new line, so it comes second although its x is smaller.
const ReadingOrderRow kReadingOrders[] = {
    {"top to bottom",
     {{20, 100, "unten"}, {20, 20, "oben"}, {20, 60, "Mitte"}},
     {"oben", "Mitte", "unten"}},
    {"left to right in a line",
     {{200, 20, "rechts"}, {20, 20, "links"}, {100, 20, "Mitte"}},
     {"links", "Mitte", "rechts"}},
    {"a label a few pixels lower reads with its line",
     {{100, 20, "Einfallswinkel"}, {10, 23, "Lot"}},
     {"Lot", "Einfallswinkel"}},
    {"a label most of a line lower starts the next line",
     {{100, 20, "eins"}, {10, 32, "zwei"}},
     {"eins", "zwei"}},
    {"two lines of two",
     {{150, 80, "n2"}, {150, 40, "n1"}, {20, 81, "Mantel"}, {20, 40, "Kern"}},
     {"Kern", "n1", "Mantel", "n2"}},
};

class ReadingOrderIsLineByLineLeftToRight : public ::testing::TestWithParam<ReadingOrderRow> {};

TEST_P(ReadingOrderIsLineByLineLeftToRight, Row) {
    const ReadingOrderRow& row = GetParam();
    Surface s(300, 200);
    useLabelFont(s);
    for (const Writing& w : row.writings) {
        s.TextOut(w.x, w.y, w.text);
    }
    // The whole list is compared, so a missing, doubled or additional text fails the row as well
    // as a wrong order.
    EXPECT_EQ(s.visibleTexts(), row.order);
}
KORD_ROWS(ReadingOrderIsLineByLineLeftToRight, kReadingOrders);

// The reading holds one string for each line read, not one for each writing: nine writings can
// give three strings.
struct FormulaRow {
    const char* name;
    std::vector<FontWriting> writings;
    Texts reading;
};

// Some names describe the misreading a row guards against; the last column is what must come out.
// In the row with "10*lg(     )" the two "P" stand at y 480 and 500, above and below the formula's
// 490, and the small "1" and "2" five pixels below their "P", which gives "P₁ / P₂" inside the
// brackets.
const FormulaRow kFormulas[] = {
    {"subscripts written into the gaps of a sentence read as separate lines",
     {{50, 390, "Voraussetzung: n  > n", "Arial", 10},
      {155, 395, "1", "Arial", 8},
      {182, 395, "2", "Arial", 8}},
     {"Voraussetzung: n₁ > n₂"}},
    {"Greek letters in the gaps were read after the sentence",
     {{50, 65, "2. Wird sin    = n  /n   (     ) , so wird sin    = 1 bzw.     = 90°.", "Arial",
       10},
      {115, 65, "a", "Symbol", 10},
      {285, 65, "b", "Symbol", 10},
      {355, 65, "b", "Symbol", 10},
      {149, 70, "2", "Arial", 8},
      {169, 70, "1", "Arial", 8}},
     {"2. Wird sin α = n₂ /n₁ ( ) , so wird sin β = 1 bzw. β = 90°."}},
    {"a fraction beside a sentence broke into it",
     {{50, 25, "1. Auftreffen eines Lichtstrahles auf die Grenze", "Arial", 10},
      {50, 45, "    Lichtstrahles nach Snellius:", "Arial", 10},
      {620, 25, "sin       n", "Arial", 10},
      {620, 45, "sin       n", "Arial", 10},
      {640, 25, "a", "Symbol", 10},
      {640, 45, "b", "Symbol", 10},
      {650, 36, " = ", "Symbol", 10},
      {675, 30, "2", "Arial", 8},
      {675, 50, "1", "Arial", 8}},
     {"1. Auftreffen eines Lichtstrahles auf die Grenze",
      "Lichtstrahles nach Snellius:", "sin α / sin β = n₂ / n₁"}},
    {"a subscript just after the end of its sentence",
     {{50, 320, "Medium 1, Brechzahl: n", "Arial", 10}, {190, 325, "1", "Arial", 8}},
     {"Medium 1, Brechzahl: n₁"}},
    {"a subscript letter without a subscript form keeps its letter",
     {{582, 354, "j", "Symbol", 10}, {592, 364, "g", "Arial", 8}},
     {"ϕg"}},
    {"texts side by side were read as lines of their own",
     {{65, 85, "Diesen Winkel nennt man auch den", "Arial", 10},
      {275, 85, "Grenzwinkel", "Arial", 10}},
     {"Diesen Winkel nennt man auch den Grenzwinkel"}},
    {"a label far beside a sentence stays a line of its own",
     {{50, 320, "Medium 1", "Arial", 10}, {368, 330, "a", "Symbol", 14}},
     {"Medium 1", "α"}},
    {"a fraction in the gap of a formula read as loose letters",
     {{340, 490, "a     = 10*lg(     )", "Arial", 11},
      {420, 480, "P", "Arial", 11},
      {420, 500, "P", "Arial", 11},
      {350, 495, "dBr", "Arial", 8},
      {430, 485, "1", "Arial", 8},
      {430, 505, "2", "Arial", 8}},
     {"adBr = 10*lg( P₁ / P₂ )"}},
    {"a numerator of two texts lost its second",
     {{460, 500, "a     = -10lg(1 -        )", "Arial", 11},
      {570, 490, "d", "Arial", 11},
      {560, 510, "d", "Arial", 11},
      {560, 489, "D", "Symbol", 11},
      {570, 515, "k", "Arial", 10}},
     {"a = -10lg(1 - Δd / dₖ )"}},
    {"a subscript in its base's own font read as a word of its own",
     {{30, 200, "Verhältnis   d/d   = 0 ... 0.5", "Arial", 11},
      {127, 205, "k", "Arial", 11},
      {97, 199, "D", "Symbol", 11}},
     {"Verhältnis Δ d/dₖ = 0 ... 0.5"}},
    {"a small text over the letters of a word is not put into it",
     {{20, 20, "Kern", "Arial", 10}, {24, 22, "x", "Arial", 8}},
     {"Kern x"}},
};

class FormulasReadAsFormulas : public ::testing::TestWithParam<FormulaRow> {};

TEST_P(FormulasReadAsFormulas, Row) {
    const FormulaRow& row = GetParam();
    Surface s(800, 600);
    useLabelFont(s);
    // The pieces go into the gaps of a sentence already written. An opaque background would paint
    // over neighbouring letters, and a text covered that way may no longer count as visible.
    s.setBrushStyle(bsClear);
    for (const FontWriting& w : row.writings) {
        s.setFontName(w.font);
        s.setFontSize(w.points);
        s.TextOut(w.x, w.y, w.text);
    }
    EXPECT_EQ(s.visibleTexts(), row.reading);
}
KORD_ROWS(FormulasReadAsFormulas, kFormulas);

// The step runs on a surface that already shows both labels. A new row must list the surviving
// labels as well as what it adds, in reading order.
struct StayRow {
    const char* name;
    std::function<void(Surface&)> then;
    Texts visible;
};

// What is drawn after the two labels "Kern" and "Mantel", and what can still be read.
const StayRow kStays[] = {
    {"nothing more drawn", [](Surface&) {}, {"Kern", "Mantel"}},
    {"the upper label erased with a fill",
     [](Surface& s) { s.FillRect(10, 10, 200, 45); },
     {"Mantel"}},
    {"the whole surface cleared",
     [](Surface& s) {
         s.setBrushColour(clSilver);
         s.FillRect(0, 0, 300, 200);
     },
     {}},
    {"a line drawn across a label",
     [](Surface& s) {
         // The line crosses "Kern", written at y 20, and replaces only a few of its pixels, so the
         // label must still be reported.
         s.setPenColour(clRed);
         s.Linie(0, 27, 300, 27);
     },
     {"Kern", "Mantel"}},
    {"an opaque text a little lower covers the label",
     [](Surface& s) { s.TextOut(15, 23, "Überdeckung"); },
     {"Überdeckung", "Mantel"}},
    {"a newer text at the same place wins, even on a clear brush",
     [](Surface& s) {
         // With a clear brush the older letters keep the pixels that the new ones miss, so "Kern"
         // has to give way because of the shared place, not because it was erased.
         s.setBrushStyle(bsClear);
         s.TextOut(20, 20, "Kabel");
     },
     {"Kabel", "Mantel"}},
    {"the same text written again counts once",
     [](Surface& s) { s.TextOut(20, 20, "Kern"); },
     {"Kern", "Mantel"}},
    {"a text in the colour it stands on shows nothing",
     [](Surface& s) {
         // White letters without a background change nothing on white ground, so there is nothing
         // to read although TextOut was called.
         s.setBrushStyle(bsClear);
         s.setFontColour(clWhite);
         s.TextOut(20, 100, "unsichtbar");
     },
     {"Kern", "Mantel"}},
    {"a text beyond the surface shows nothing",
     [](Surface& s) { s.TextOut(400, 100, "draußen"); },
     {"Kern", "Mantel"}},
    {"a text running off the edge still shows",
     [](Surface& s) { s.TextOut(250, 100, "Lichtwellenleiter"); },
     {"Kern", "Mantel", "Lichtwellenleiter"}},
};

class TextsStayWhileTheirPixelsDo : public ::testing::TestWithParam<StayRow> {};

TEST_P(TextsStayWhileTheirPixelsDo, Row) {
    const StayRow& row = GetParam();
    // The width of 300 matters to the last two rows: a text at x 400 lies wholly outside, while
    // one at x 250 has 50 columns left and is still read in full.
    Surface s(300, 200);
    writeCoreAndCladding(s);
    row.then(s);
    EXPECT_EQ(s.visibleTexts(), row.visible);
}
KORD_ROWS(TextsStayWhileTheirPixelsDo, kStays);

// The font in force at the writing decides the reading: "a" and "Q" become Greek in Symbol, and
// the Arial text keeps its characters. The three share a line but stand far enough apart to stay
// separate entries.
TEST(DrawnTexts, SymbolLettersReadAsGreek) {
    Surface s(300, 100);
    useLabelFont(s);
    s.setFontName("Symbol");
    s.TextOut(20, 20, "a");
    s.TextOut(60, 20, "Q");
    s.setFontName("Arial");
    s.TextOut(100, 20, "= 90°");
    EXPECT_EQ(s.visibleTexts(), (Texts{"α", "Θ", "= 90°"}));
}

TEST(DrawnTexts, ALongAnimationKeepsAShortList) {
    // A counter written at wandering places, each time on a freshly cleared surface: every
    // text but the last is gone, and the list must not grow with the number written.
    Surface s(300, 200);
    useLabelFont(s);
    constexpr int kWritten = 5000;
    for (int i = 0; i < kWritten; ++i) {
        s.FillRect(0, 0, 300, 200);
        // The places repeat after 90 numbers, nine columns by ten rows. The last number, 4999,
        // lands at x 130, y 100.
        s.TextOut(10 + (i % 9) * 30, 10 + (i / 9 % 10) * 18, std::to_string(i));
    }
    // Asked before visibleTexts, the list may still hold some covered texts, so only a bound well
    // below 5000 is required; the exact count of one is checked after that call.
    EXPECT_LT(s.drawnTexts().kept(), std::size_t{200});
    EXPECT_EQ(s.visibleTexts(), Texts{std::to_string(kWritten - 1)});
    EXPECT_EQ(s.drawnTexts().kept(), std::size_t{1});
}

TEST(DrawnTexts, ALaterTextWrittenWhereATextStoodHidesIt) {
    // Chapter 1's second page is written over the first page's subscript "2": the page is
    // cleared, and the new line's letters happen to fall on most of the subscript's pixels.
    Surface s(800, 600);
    s.setBrushStyle(bsClear);
    s.setFontName("Arial");
    s.setFontColour(clBlack);
    s.setFontSize(8);
    s.TextOut(149, 70, "2");
    s.setBrushColour(clSilver);
    // This removes the "2" for good. The black letters written next put black back on many of its
    // pixels, which must not be taken for the old subscript.
    s.FillRect(0, 0, 800, 600);
    s.setFontSize(10);
    s.TextOut(50, 67, "    reflektiert und pflanzt sich weiter im Kern des LWL fort.");
    // The four leading spaces of the written line are not part of the reading.
    EXPECT_EQ(s.visibleTexts(), Texts{"reflektiert und pflanzt sich weiter im Kern des LWL fort."});
}

} // namespace
