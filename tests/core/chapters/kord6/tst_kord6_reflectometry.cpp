// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 6, reflectometry: the reflectometer page, the frame of the backscatter diagram, and
// the example trace with its changing intervals, the ghost peak and the dash-dot alternative.

#include "Kord6Fixture.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace kord;
namespace U6 = chapters::UnitKord6;
using chaptertest::Actions;
using chaptertest::colourAt;
using chaptertest::Expect;
using chaptertest::Kord6Fixture;
using chaptertest::Picture;
using chaptertest::PictureFact;
using chaptertest::Rect;

namespace {

const Actions kFirstPage{"4"};
const Actions kFrame{"4", "4"};
const Actions kExample{"4", "4", "4"};

// The moments of the steps after the third press, with the timer as created.
const std::vector<int> kMoments{1000, 1250, 2250, 2500, 3000, 4000,  4250,  5250,  5500,  6500,
                                6750, 7750, 8000, 9000, 9250, 11250, 13250, 15250, 17250, 17500};

int momentOfStep(int step) {
    return kMoments[std::size_t(step)];
}

// Whether the rectangle holds text in `colour` on white: a pixel blended from white towards
// the colour (small text is antialiased, so it may hold no pixel of the pure colour).
bool inked(const kord::draw::Surface& s, const Rect& r, Colour colour) {
    const int target[3] = {int(colour >> 16) & 0xFF, int(colour >> 8) & 0xFF, int(colour) & 0xFF};
    for (int y = r.top; y <= r.bottom(); ++y) {
        for (int x = r.left; x <= r.right(); ++x) {
            const Colour p = s.pixel(x, y);
            const int got[3] = {int(p >> 16) & 0xFF, int(p >> 8) & 0xFF, int(p) & 0xFF};
            if (p == clWhite) {
                continue;
            }
            double t = -1;
            bool blend = true;
            for (int c = 0; c < 3 && blend; ++c) {
                if (target[c] == 255) {
                    blend = got[c] == 255;
                    continue;
                }
                const double tc = double(255 - got[c]) / (255 - target[c]);
                blend = t < 0 || std::abs(tc - t) < 0.03;
                t = tc;
            }
            if (blend && t > 0.2) {
                return true;
            }
        }
    }
    return false;
}

std::vector<int> shifted(int by) {
    std::vector<int> moments;
    for (int m : kMoments) {
        moments.push_back(m + by);
    }
    return moments;
}

struct StepMomentRow {
    const char* name;
    Actions before;
    std::vector<int> moments;
};

// clang-format off
const StepMomentRow kStepMoments[] = {
    {"as created: step 19 at 17.5 s", {}, kMoments},
    {"after a complete run", {"4", "4", "4", "+18000"}, kMoments},
    {"after a run interrupted at 2 s, the first step 2 s after the press", {"4", "4", "4", "+12000", "1"}, shifted(1000)},
    {"after a run interrupted at 500 ms", {"4", "4", "4", "+2700", "5"}, shifted(-500)},
    {"after a run interrupted at 250 ms", {"4", "4", "4", "+1100", "3"}, shifted(-750)},
};
// clang-format on

class Kord6ReflectometryStepMoments : public ::testing::TestWithParam<StepMomentRow> {};

TEST_P(Kord6ReflectometryStepMoments, Row) {
    const StepMomentRow& row = GetParam();
    Kord6Fixture f;
    f.perform(row.before);
    f.perform(kExample);
    EXPECT_EQ(U6::Schritt4, 0);
    EXPECT_EQ(f.stepTimes(U6::Schritt4), row.moments);
    EXPECT_EQ(U6::Schritt4, 20);
    EXPECT_EQ(f.bild->Timer4->interval(), 1000);
    EXPECT_TRUE(f.bild->Button4->isEnabled());
    EXPECT_EQ(f.bild->Button4->caption(), "Reflektometrie");
}
KORD_ROWS(Kord6ReflectometryStepMoments, kStepMoments);

TEST(Kord6Reflectometry, ThirdPressDrawsNothingAtOnce) {
    Kord6Fixture f;
    f.perform(kFrame);
    const Picture frame = f.picture();
    f.bild->Button4->click();
    EXPECT_EQ(f.picture(), frame);
    f.clock.advance(999);
    EXPECT_EQ(f.picture(), frame);
    f.clock.advance(1);
    EXPECT_NE(f.picture(), frame);
}

using E = Expect;

// clang-format off
const PictureFact kPictureFacts[] = {
    // ---- The reflectometer. ----
    {"underline", kFirstPage, 0, {30, 40, 175, 1}, clNavy, E::All},
    {"underline ends at 204", kFirstPage, 0, {205, 40, 20, 1}, clNavy, E::None},
    {"instrument outline dashed", kFirstPage, 0, {70, 295, 385, 1}, clWhite, E::Contains},
    {"instrument outline black dashes", kFirstPage, 0, {70, 295, 385, 1}, clBlack, E::Contains},
    {"display teal", kFirstPage, 0, {96, 406, 2, 38}, clTeal, E::All},
    {"trace on the display", kFirstPage, 0, {98, 445, 45, 1}, clAqua, E::All},
    {"fibre", kFirstPage, 0, {405, 350, 135, 1}, clTeal, E::All},
    {"fibre end", kFirstPage, 0, {701, 348, 1, 4}, clBlack, E::All},
    {"beam splitter three pixels wide", kFirstPage, 0, {385, 340, 21, 21}, clFuchsia, E::Contains},
    {"connection to the trigger", kFirstPage, 0, {215, 350, 20, 1}, clBlack, E::All},
    {"distance arrow in red", kFirstPage, 0, {481, 357, 15, 1}, clRed, E::All},
    {"rows below 540 untouched", kFirstPage, 0, {0, 540, 792, 33}, clSilver, E::All},

    // ---- The second page and the frame. ----
    {"frame top", kFrame, 0, {150, 300, 340, 1}, clBlack, E::All},
    {"frame inside white", kFrame, 0, {152, 301, 337, 172}, clWhite, E::All},
    {"level marks", kFrame, 0, {148, 315, 2, 1}, clBlack, E::All},
    {"last level mark", kFrame, 0, {148, 450, 2, 1}, clBlack, E::All},
    {"no level mark at 465", kFrame, 0, {148, 465, 2, 1}, clBlack, E::None},
    {"distance marks", kFrame, 0, {170, 475, 1, 2}, clBlack, E::All},
    {"last distance mark", kFrame, 0, {470, 475, 1, 2}, clBlack, E::All},
    {"panel of this page", kFrame, 0, {5, 250, 140, 40}, clWhite, E::Contains},
    {"bullet lines", kFrame, 0, {200, 190, 300, 56}, clNavy, E::Contains},

    // ---- The example trace. ----
    {"start pulse early", kExample, momentOfStep(0) - 1, {151, 355, 2, 1}, clBlack, E::None},
    {"start pulse", kExample, momentOfStep(0), {151, 355, 2, 1}, clBlack, E::All},
    {"start pulse falls to 385", kExample, momentOfStep(0), {155, 384, 1, 1}, clBlack, E::All},
    {"first section", kExample, momentOfStep(2), {156, 385, 64, 6}, clBlack, E::Contains},
    {"connector peak", kExample, momentOfStep(5), {221, 365, 2, 1}, clBlack, E::All},
    {"splice step early", kExample, momentOfStep(9) - 1, {359, 411, 4, 6}, clBlack, E::None},
    {"splice step", kExample, momentOfStep(9), {359, 411, 1, 1}, clBlack, E::All},
    {"fibre end peak", kExample, momentOfStep(13), {477, 410, 2, 2}, clBlack, E::Contains},
    {"ghost peak early", kExample, momentOfStep(16) - 1, {290, 395, 6, 13}, clFuchsia, E::None},
    {"ghost peak", kExample, momentOfStep(16), {292, 395, 2, 1}, clFuchsia, E::All},
    {"dash-dot early", kExample, momentOfStep(18) - 1, {363, 405, 110, 6}, clFuchsia, E::None},
    {"dash-dot alternative", kExample, momentOfStep(18), {363, 405, 110, 6}, clFuchsia, E::Contains},
};
// clang-format on

class Kord6ReflectometryPictureFacts : public ::testing::TestWithParam<PictureFact> {};

TEST_P(Kord6ReflectometryPictureFacts, Row) {
    EXPECT_TRUE(chaptertest::pictureFactHolds(GetParam()));
}
KORD_ROWS(Kord6ReflectometryPictureFacts, kPictureFacts);

struct TextRow {
    const char* name;
    int step;
    Rect area;
    Colour colour;
};

// clang-format off
const TextRow kTexts[] = {
    {"Startimpuls", 1, {151, 330, 60, 12}, clNavy},
    {"1.LWL-Abschnitt", 3, {152, 415, 80, 12}, clNavy},
    {"slope note", 4, {160, 445, 160, 26}, clRed},
    {"Steckverbinder", 6, {210, 335, 80, 27}, clNavy},
    {"Spleiß oder Knickstelle", 10, {340, 345, 60, 27}, clNavy},
    {"Faserende", 14, {435, 370, 50, 12}, clNavy},
    {"Phänomene", 15, {500, 300, 70, 12}, clRed},
    {"Geistern", 15, {550, 335, 50, 12}, clFuchsia},
    {"ghost label 1", 16, {290, 380, 8, 12}, clFuchsia},
    {"second phenomenon", 17, {500, 355, 240, 12}, clNavy},
    {"negativen", 17, {690, 370, 50, 12}, clFuchsia},
    {"alternative's label 2", 18, {390, 380, 8, 12}, clFuchsia},
};
// clang-format on

class Kord6ReflectometryTexts : public ::testing::TestWithParam<TextRow> {};

// Each text appears with its step, not before, in its colour.
TEST_P(Kord6ReflectometryTexts, Row) {
    const TextRow& row = GetParam();
    Kord6Fixture f;
    f.perform(kExample);
    f.clock.advance(momentOfStep(row.step) - 1);
    EXPECT_FALSE(inked(f.surface(), row.area, row.colour));
    f.clock.advance(1);
    EXPECT_TRUE(inked(f.surface(), row.area, row.colour));
}
KORD_ROWS(Kord6ReflectometryTexts, kTexts);

// Each piece begins where the previous one ended or one column to the right of it. A line
// leaves out its end point, so where the next piece starts one column further on, that column
// holds nothing of the trace; every other column from the start pulse to the fall at the fibre
// end holds a black pixel of it, and the trace stops there.
TEST(Kord6Reflectometry, TracePiecesJoinAsGiven) {
    Kord6Fixture f;
    f.perform(kExample);
    f.clock.advance(momentOfStep(14));
    const std::vector<int> leftOut{358, 362, 475};
    for (int x = 151; x <= 484; ++x) {
        const int black = chaptertest::countPixels(f.surface(), {x, 301, 1, 173}, clBlack);
        const bool isLeftOut = std::find(leftOut.begin(), leftOut.end(), x) != leftOut.end();
        ASSERT_TRUE(isLeftOut ? black == 0 : black > 0)
            << "column " << x << " holds " << black << " black pixels";
    }
    EXPECT_EQ(chaptertest::countPixels(f.surface(), {485, 301, 4, 173}, clBlack), 0);
    // Where a piece starts on the previous one's end point, and where one column further on.
    for (const draw::Point& start :
         {draw::Point{155, 385}, draw::Point{220, 390}, draw::Point{228, 405},
          draw::Point{359, 411}, draw::Point{363, 417}, draw::Point{476, 424}}) {
        EXPECT_EQ(f.surface().pixel(start.x, start.y), clBlack)
            << "at (" << start.x << ", " << start.y << ")";
    }
    for (const draw::Point& end : {draw::Point{227, 404}, draw::Point{358, 410},
                                   draw::Point{362, 416}, draw::Point{475, 425}}) {
        EXPECT_EQ(f.surface().pixel(end.x, end.y), clWhite)
            << "at (" << end.x << ", " << end.y << ")";
    }
}

// The alternative starts at the splice and ends where the solid trace ends; its gaps are
// painted in the white brush, also where it runs over the black trace.
TEST(Kord6Reflectometry, DashDotAlternativeFromTheSplice) {
    Kord6Fixture f;
    f.perform(kExample);
    f.clock.advance(momentOfStep(17));
    const Picture before = f.picture();
    f.clock.advance(momentOfStep(18) - momentOfStep(17));
    const Picture after = f.picture();
    EXPECT_EQ(f.surface().pixel(359, 411), clFuchsia);
    int blackToWhite = 0;
    const Rect label{390, 380, 12, 16}; // the "2" written in this step
    for (int y = 300; y < 475; ++y) {
        for (int x = 355; x < 490; ++x) {
            if (label.contains(x, y)) {
                continue;
            }
            const Colour was = colourAt(before, x, y);
            const Colour now = colourAt(after, x, y);
            if (was != now) {
                ASSERT_TRUE(now == clFuchsia || now == clWhite)
                    << "at (" << x << ", " << y << "): " << chaptertest::colourName(now);
                blackToWhite += (was == clBlack && now == clWhite) ? 1 : 0;
            }
        }
    }
    EXPECT_GT(blackToWhite, 0);
    EXPECT_EQ(f.bild->canvas().pen().style, psSolid);
}

TEST(Kord6Reflectometry, NextPressAfterTheRunShowsTheFirstPage) {
    Picture firstPage;
    {
        Kord6Fixture d;
        d.perform(kFirstPage);
        firstPage = d.picture();
    }
    Kord6Fixture f;
    f.perform(kExample);
    ASSERT_TRUE(f.playToEnd());
    f.bild->Button4->click();
    EXPECT_EQ(f.picture(), firstPage);
    EXPECT_EQ(f.bild->Button4->caption(), "Fortsetzung");
}

} // namespace
