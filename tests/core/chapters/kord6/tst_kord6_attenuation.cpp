// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 6, attenuation measurement: the three pages, completed step by step by Timer5, with
// the intervals the steps set and carry over to the next page.

#include "Kord6Fixture.h"

#include <string>
#include <vector>

using namespace kord;
namespace U6 = chapters::UnitKord6;
using chaptertest::Actions;
using chaptertest::cropped;
using chaptertest::Expect;
using chaptertest::Kord6Fixture;
using chaptertest::Picture;
using chaptertest::PictureFact;
using chaptertest::Rect;

namespace {

// Presses that lead to the start of each page, each earlier page complete.
const Actions kPage1{"1"};
// The waits let each page finish: page 1 needs 17000 ms and page 2 another 5000. A press made
// earlier would be ignored and the list would end on the wrong page.
const Actions kPage2{"1", "+17000", "1"};
const Actions kPage3{"1", "+17000", "1", "+5000", "1"};

// Timer5 keeps its interval from one page to the next, and also when a page is left halfway. The
// moments of a page therefore depend on what ran before it, and each row gives one such history.
struct StepMomentRow {
    const char* name;
    Actions before;
    // Step 4 sets 5 s and step 5 sets 1 s. Starting at 2 s, steps 0 to 4 come every 2000 up to
    // 10000, step 5 at 15000, then 16000 and 17000. Starting at a leftover 5 s, step 4 comes only
    // at 25000 and step 5 at 30000.
    std::vector<int> moments; // of steps first ... last, from the press
    // The step counter runs on across the pages: page 1 has steps 0 to 7, page 2 steps 8 to 11 and
    // page 3 steps 12 to 16.
    int firstStep;
};

// clang-format off
const StepMomentRow kStepMoments[] = {
    {"page 1 as created: 2 s, then 5 s to read the set-up, then 1 s", {}, {2000, 4000, 6000, 8000, 10000, 15000, 16000, 17000}, 0},
    {"page 2 keeps page 1's 1 s, its step 10 sets 2 s", {"1", "+17000"}, {1000, 2000, 3000, 5000}, 8},
    {"page 3 at 2 s until step 14 sets 1 s", {"1", "+17000", "1", "+5000"}, {2000, 4000, 6000, 7000, 8000}, 12},
    {"page 1 after page 3 at 1 s", {"1", "+17000", "1", "+5000", "1", "+8000"}, {1000, 2000, 3000, 4000, 5000, 10000, 11000, 12000}, 0},
    {"page 1 after one interrupted at 5 s", {"1", "+10000", "2"}, {5000, 10000, 15000, 20000, 25000, 30000, 31000, 32000}, 0},
    {"page 1 after one interrupted at 2 s of page 2", {"1", "+17000", "1", "+3000", "3"}, {2000, 4000, 6000, 8000, 10000, 15000, 16000, 17000}, 0},
};
// clang-format on

class Kord6AttenuationStepMoments : public ::testing::TestWithParam<StepMomentRow> {};

TEST_P(Kord6AttenuationStepMoments, Row) {
    const StepMomentRow& row = GetParam();
    Kord6Fixture f;
    f.perform(row.before);
    // Pressed here and not as part of the actions, so that the counter and the button can be
    // checked before the clock moves.
    f.bild->Button1->click();
    // The press itself chooses the first step. After an interrupted page this is 0 again, whatever
    // step had been reached.
    EXPECT_EQ(U6::Schritt5, row.firstStep);
    EXPECT_FALSE(f.bild->Button1->isEnabled());
    // The moments count from the press just made, not from the start of the earlier actions.
    EXPECT_EQ(f.stepTimes(U6::Schritt5), row.moments);
    // The last step stops the timer and gives the button back.
    EXPECT_EQ(U6::Schritt5, row.firstStep + int(row.moments.size()));
    // Counts the timers of the whole picture, so one left running by the interrupted part of a row
    // would show up here too.
    EXPECT_EQ(f.bild->enabledTimers(), 0);
    EXPECT_TRUE(f.bild->Button1->isEnabled());
}
KORD_ROWS(Kord6AttenuationStepMoments, kStepMoments);

using E = Expect;

// clang-format off
const PictureFact kPictureFacts[] = {
    // ---- Page 1: the through measurement. ----
    {"1 press: heading underline", kPage1, 0, {30, 40, 330, 1}, clNavy, E::All},
    {"1 press: underline ends at 359", kPage1, 0, {360, 40, 100, 1}, clNavy, E::None},
    {"1 press: white panel", kPage1, 0, {5, 220, 783, 245}, clWhite, E::All},
    {"1 press: rows below 540 untouched", kPage1, 0, {0, 540, 792, 33}, clSilver, E::All},
    {"1 step 0 early", kPage1, 1999, {80, 95, 140, 16}, clBlue, E::None},
    {"1 step 0: Durchgangsmessung in blue", kPage1, 2000, {80, 95, 140, 16}, clBlue, E::Contains},
    {"1 step 0: P1 in fuchsia", kPage1, 2000, {730, 95, 20, 18}, clFuchsia, E::Contains},
    {"1 step 0: eingespeist", kPage1, 2000, {30, 115, 75, 16}, clNavy, E::Contains},
    {"1 step 1 early", kPage1, 3999, {150, 310, 50, 1}, clBlack, E::None},
    {"1 step 1: sender", kPage1, 4000, {150, 310, 50, 1}, clBlack, E::All},
    {"1 step 1: fibre", kPage1, 4000, {200, 330, 130, 1}, clBlack, E::All},
    {"1 step 1: coil", kPage1, 4000, {330, 300, 81, 1}, clBlack, E::Contains},
    {"1 step 2 early", kPage1, 5999, {206, 330, 15, 1}, clFuchsia, E::None},
    {"1 step 2: input arrow", kPage1, 6000, {206, 330, 15, 1}, clFuchsia, E::All},
    {"1 step 2: P1 under it", kPage1, 6000, {210, 340, 20, 18}, clFuchsia, E::Contains},
    {"1 step 3 early", kPage1, 7999, {500, 115, 20, 18}, clFuchsia, E::None},
    {"1 step 3: P2 in the sentence", kPage1, 8000, {500, 115, 20, 18}, clFuchsia, E::Contains},
    {"1 step 4 early", kPage1, 9999, {540, 310, 50, 1}, clBlack, E::None},
    {"1 step 4: meter", kPage1, 10000, {540, 310, 50, 1}, clBlack, E::All},
    {"1 step 4: output arrow in the fuchsia pen", kPage1, 10000, {506, 330, 15, 1}, clFuchsia, E::All},
    {"1 step 5 early", kPage1, 14999, {30, 135, 700, 36}, clNavy, E::None},
    {"1 step 5: total attenuation", kPage1, 15000, {30, 135, 700, 36}, clNavy, E::Contains},
    {"1 step 6: empty yellow box", kPage1, 16000, {331, 476, 133, 43}, clYellow, E::All},
    {"1 step 6: black outline", kPage1, 16000, {330, 475, 135, 1}, clBlack, E::All},
    {"1 step 7 early", kPage1, 16999, {418, 498, 20, 1}, clRed, E::None},
    {"1 step 7: fraction bar", kPage1, 17000, {418, 498, 20, 1}, clRed, E::All},
    {"1 step 7: bar ends at 437", kPage1, 17000, {438, 498, 1, 1}, clRed, E::None},

    // ---- Page 2: looped back. ----
    {"2 press: far-end meter still there", kPage2, 0, {540, 310, 50, 1}, clBlack, E::All},
    {"2 press: leading line", kPage2, 0, {30, 70, 300, 16}, clNavy, E::Contains},
    {"2 press: formula of page 1 cleared", kPage2, 0, {330, 466, 200, 74}, clYellow, E::None},
    {"2 step 8: text", kPage2, 1000, {30, 95, 700, 36}, clNavy, E::Contains},
    {"2 step 9 early", kPage2, 1999, {201, 400, 305, 1}, clBlack, E::None},
    {"2 step 9: return fibre", kPage2, 2000, {201, 400, 305, 1}, clBlack, E::All},
    {"2 step 9: meter at the sending end", kPage2, 2000, {150, 380, 50, 1}, clBlack, E::All},
    {"2 step 10: far end erased", kPage2, 3000, {510, 270, 240, 170}, clWhite, E::All},
    {"2 step 10: loop", kPage2, 3000, {505, 330, 1, 71}, clFuchsia, E::All},
    {"2 step 10: returning arrow", kPage2, 3000, {210, 400, 15, 1}, clFuchsia, E::All},
    {"2 step 10: arrow tip only", kPage2, 3000, {206, 400, 4, 1}, clBlack, E::All},
    {"2 step 11 early", kPage2, 4999, {30, 140, 700, 56}, clBlue, E::None},
    {"2 step 11: caveat in blue", kPage2, 5000, {30, 140, 700, 56}, clBlue, E::Contains},
    {"2 step 11: wider box", kPage2, 5000, {330, 475, 145, 1}, clBlack, E::All},
    {"2 step 11: fraction bar", kPage2, 5000, {418, 498, 20, 1}, clRed, E::All},

    // ---- Page 3: cut back. ----
    {"3 press: alpha in the blanks", kPage3, 0, {340, 49, 12, 18}, clRed, E::Contains},
    {"3 press: empty panel", kPage3, 0, {5, 220, 783, 245}, clWhite, E::All},
    {"3 step 12 early", kPage3, 1999, {50, 230, 70, 16}, clRed, E::None},
    {"3 step 12: Beispiel", kPage3, 2000, {50, 230, 70, 16}, clRed, E::Contains},
    {"3 step 12: receiver", kPage3, 2000, {440, 310, 50, 1}, clBlack, E::All},
    {"3 step 12: arrow into the receiver", kPage3, 2000, {416, 330, 15, 1}, clFuchsia, E::All},
    {"3 step 13 early", kPage3, 3999, {260, 327, 1, 7}, clRed, E::None},
    {"3 step 13: cut", kPage3, 4000, {260, 327, 1, 6}, clRed, E::All},
    {"3 step 13: second cut line", kPage3, 4000, {262, 327, 1, 6}, clRed, E::All},
    {"3 step 13: fibre kept between the cuts", kPage3, 4000, {261, 330, 1, 1}, clBlack, E::All},
    {"3 step 14: short piece's receiver", kPage3, 6000, {260, 380, 50, 1}, clBlack, E::All},
    {"3 step 14: red outline", kPage3, 6000, {300, 475, 201, 1}, clRed, E::All},
    {"3 step 14: empty yellow box", kPage3, 6000, {301, 476, 199, 44}, clYellow, E::All},
    {"3 step 15 early", kPage3, 6999, {460, 500, 20, 1}, clRed, E::None},
    {"3 step 15: fraction bar", kPage3, 7000, {460, 500, 20, 1}, clRed, E::All},
    {"3 step 15: alpha", kPage3, 7000, {333, 490, 10, 16}, clRed, E::Contains},
};
// clang-format on

class Kord6AttenuationPictureFacts : public ::testing::TestWithParam<PictureFact> {};

// Times count from the last press of the row's actions: 3000 on page 2 is 20000 ms after the first
// press. Rows called early look one millisecond before the step, and rows that expect no colour
// just beyond a line fix its end, as with the underline that covers x = 30 to 359.
TEST_P(Kord6AttenuationPictureFacts, Row) {
    EXPECT_TRUE(chaptertest::pictureFactHolds(GetParam()));
}
KORD_ROWS(Kord6AttenuationPictureFacts, kPictureFacts);

// Page 2 paints, at its press, the panel exactly as page 1 left it.
TEST(Kord6Attenuation, SecondPageStartsWithTheCompleteSetUp) {
    Kord6Fixture f;
    f.perform({"1", "+17000"});
    // Taken before the press, since the next page is painted on the same surface.
    const Picture first = f.picture();
    f.bild->Button1->click();
    const Picture second = f.picture();
    // Rows 220 to 464, the white panel alone. The text above it and the formula box, which starts
    // at row 475, differ between the two pages and have to stay out of the comparison.
    const Rect panel{5, 220, 783, 245};
    EXPECT_EQ(cropped(second, panel), cropped(first, panel));
    // The text above the panel must change; otherwise the equal panels could simply mean that the
    // press had painted nothing.
    EXPECT_NE(cropped(second, {0, 0, 792, 220}), cropped(first, {0, 0, 792, 220}));
}

TEST(Kord6Attenuation, PageAfterReturnIsTheFirst) {
    Picture direct;
    {
        // The step counter is a namespace variable that both fixtures use, so the reference run is
        // finished and its fixture gone before the second one starts.
        Kord6Fixture d;
        d.perform({"1"});
        ASSERT_TRUE(d.playToEnd());
        direct = d.picture();
    }
    Kord6Fixture f;
    // Page 2 is left at 2500, between its step 9 at 2000 and step 10 at 3000. The press after the
    // return must start page 1 and not go on with page 2 or 3.
    f.perform({"1", "+17000", "1", "+2500", "5", "1"});
    // Played to the end instead of for a fixed time, because the two runs differ in length: the
    // reference takes 17000 ms, while this one inherits 1 s from page 1 and is done after 12000.
    // Only the finished pictures can be compared.
    ASSERT_TRUE(f.playToEnd());
    EXPECT_EQ(f.picture(), direct);
    EXPECT_EQ(f.bild->Button1->caption(), "Fortsetzung 1");
}

// The caption announces what the next press will bring, so it changes at the press and not when
// the page is complete. The third page names the start of the measurement, and the fourth press is
// on page 1 again.
TEST(Kord6Attenuation, CaptionsAlongThePages) {
    Kord6Fixture f;
    for (const std::string caption :
         {"Fortsetzung 1", "Fortsetzung 2", "Dämpfungsmessung", "Fortsetzung 1"}) {
        // Names the expected caption in a failure message, as the same checks run for each of the
        // four presses.
        SCOPED_TRACE(caption);
        f.bild->Button1->click();
        EXPECT_EQ(f.bild->Button1->caption(), caption);
        // A press while the page is being completed does nothing.
        f.bild->Button1->click();
        // Had the second click counted, the caption would already be one page further.
        EXPECT_EQ(f.bild->Button1->caption(), caption);
        // The button is given back by the page's last step, so the next round can only press it
        // after the page has been played out.
        ASSERT_TRUE(f.playToEnd());
    }
}

} // namespace
