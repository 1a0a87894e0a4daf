// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 4: the gluing and the fusion-welding sequences, played on the stepped clock.

#include "chapters/kord4/UnitKord4.h"
#include "core/chapters/ChapterTest.h"
#include "core/chapters/SurfaceTest.h"

#include <string>
#include <vector>

using namespace kord;
using chapters::TBild4;
namespace U4 = chapters::UnitKord4;
using chaptertest::Expect;
using chaptertest::holdsColour;
using chaptertest::Picture;
using chaptertest::Rect;

namespace {

// The pace of both sequences: the sequencer steps every 2 s; the sub-animations tick every
// 15 ms (coating removal) or 25 ms (sliding, centring, adhesive), and each takes one tick
// more than it draws columns or rows, the last tick handing back to the sequencer.
constexpr int kStep = 2000;
// 167 ticks of 15 ms make 2505 ms. The first 166 bare one column on either fibre, x 215 to 380 on
// the left and x 585 down to 420 on the right. The 167th draws none and leaves Zaehler at 166,
// which is why the counter rows expect 166 both one tick before kStripped and at it.
constexpr int kStripping = 167 * 15;
// 425 ms: sixteen drawing ticks bring the left end from x 379, where the cut leaves it, to x 395.
// That keeps the gap from x 396 to 404 open for the adhesive.
constexpr int kGlueSliding = 17 * 25;
// 525 ms: welding slides four columns further than gluing, so the left end stops at x 399 and the
// right one at x 401, with only column 400 free between them. The extra 100 ms delays the later
// welding moments as well.
constexpr int kWeldSliding = 21 * 25;
// 175 ms for a lift of five rows. Hub, unlike Zaehler in the sliding, also counts the tick that
// hands back: the rows expect 6 at 25 ms before the end and 7 at the end. The lift runs behind the
// ticks: after three of them the core's top is expected at y 393, two rows above its start at y
// 395.
constexpr int kCentring = 7 * 25;
// 1050 ms: the gap's 41 rows, y 380 to 420, fill from the top. After 20 ticks y 380 to 399 are
// filled and y 400 to 419 are still white. Zaehler stops at 41, since the 42nd tick only hands
// back.
constexpr int kAdhesive = 42 * 25;

// Moments after the press of "Kleben" at which a step of gluing happens.
namespace glue {
// The press draws the set-up and starts the sequencer, whose first step comes a full 2 s later. At
// this moment the stripping timer has just been started, so the coating is still whole; the first
// column goes 15 ms later.
constexpr int kStripStart = kStep;
constexpr int kStripped = kStripStart + kStripping;
// After a sub-animation hands back, the sequencer waits a whole kStep again. That is why the
// duration of a sub-animation adds to the 2 s steps instead of overlapping them.
constexpr int kCleavingText = kStripped + kStep;
// The cut clears x 380 to 394 and with it the ragged tip, so the fibre now ends at x 379, the
// column the sliding starts from.
constexpr int kLeftCut = kCleavingText + kStep;
// The cut clears x 405 to 419. Column 420 must keep its core colour, which one fact checks so that
// the cut cannot grow unnoticed.
constexpr int kRightCut = kLeftCut + kStep;
// The text appears and the sliding timer starts in the same step, so kSlid follows without a kStep
// between them. Phase stays at 5 here and rises only when the sliding hands back.
constexpr int kClamping = kRightCut + kStep;
constexpr int kSlid = kClamping + kGlueSliding;
constexpr int kCentringStart = kSlid + kStep;
constexpr int kCentred = kCentringStart + kCentring;
// As with clamping, the text and the start of the sub-animation share one moment. Zaehler goes
// back to 0 here, while Hub keeps the 7 left by the centring.
constexpr int kAdhesiveText = kCentred + kStep;
constexpr int kGlued = kAdhesiveText + kAdhesive;
constexpr int kSecuringText = kGlued + kStep;
constexpr int kSleeve = kSecuringText + kStep;
// Ten sequencer steps of 2 s plus 4155 ms of sub-animations give 24155 ms. At this moment the
// hatching is drawn, the last timer stops and the start button is enabled again.
constexpr int kEnd = kSleeve + kStep;
} // namespace glue

// Moments after the press of "Schweißen" at which a step of welding happens.
namespace weld {
// Welding shares gluing's timetable up to kClamping, at 12505 ms in both, but runs on timers of
// its own (6 to 10 instead of 1 to 5). The moments are therefore written out separately.
constexpr int kStripStart = kStep;
constexpr int kStripped = kStripStart + kStripping;
constexpr int kCleavingText = kStripped + kStep;
constexpr int kLeftCut = kCleavingText + kStep;
constexpr int kRightCut = kLeftCut + kStep;
// Besides the text, the two electrodes appear in this step, and the sliding starts with it. One
// millisecond earlier the area around them must hold no black.
constexpr int kClamping = kRightCut + kStep;
constexpr int kSlid = kClamping + kWeldSliding;
constexpr int kCentringStart = kSlid + kStep;
constexpr int kCentred = kCentringStart + kCentring;
// The arc timer starts here and, unlike the other sub-animation timers, ticks every 2 s. Its three
// ticks fall on kArcIdle, kArc and kSplice, which is why these are whole steps apart.
constexpr int kArcText = kCentred + kStep;
// The first tick only raises Zaehler to 1 and leaves the picture as it was. Dropping it would
// bring the arc and what follows 2 s forward.
constexpr int kArcIdle = kArcText + kStep;
constexpr int kArc = kArcIdle + kStep;
// The third tick erases the arc, mends the electrode tips, draws the joined fibre with its dotted
// seam and hands back to the sequencer, so Phase goes to 8 with Zaehler at 3.
constexpr int kSplice = kArc + kStep;
constexpr int kSecuringText = kSplice + kStep;
constexpr int kSleeve = kSecuringText + kStep;
// Thirteen waits of 2 s plus 3205 ms of stripping, sliding and centring give 29205 ms.
constexpr int kEnd = kSleeve + kStep;
} // namespace weld

// Gives each test its own screen and stepped clock. The counters Phase, Zaehler and Hub are not
// part of it: they live in the unit and outlast a fixture, so their values hold for a test only
// after its own press has reset them.
struct Fixture : chaptertest::ChapterFixture<TBild4> {
    // Presses "Kleben" (1) or "Schweißen" (2) and lets `ms` pass.
    void play(int button, int ms) {
        (button == 1 ? bild->Button1 : bild->Button2)->click();
        // Time counts from this press, also when play() is called again on the same screen. A tick
        // due exactly at `ms` still runs: at kStep - 1 Timer1 is expected to be on, at kStep
        // already Timer2. With 0 the set-up picture stays as drawn.
        clock.advance(ms);
    }
};

// The picture at `ms` after the press of `button`: `area` holds `colour` as `expect` says.
struct PictureFactRow {
    // Worded as the fault that a failing row would mean, not as the state it expects. It is a
    // std::string because the set-up names are put together at run time, and a pointer into such a
    // temporary would dangle.
    std::string name;
    int button;
    // A moment less 1 checks that a step does not come early, the moment itself that it is not
    // late. For example, the left end must still be whole at 8504 ms and cut at 8505 ms.
    int ms;
    // Left, top, width and height: {215, 370, 166, 10} covers x 215 to 380 and y 370 to 379. A
    // right or bottom edge is therefore one less than the sum.
    Rect area;
    Colour colour;
    // Contains serves where colours mix, as in text, hatching or the dotted seam. A pair of
    // Contains facts, one for navy and one for white, shows that the hatching is there but not
    // solid.
    Expect expect;
};

using E = Expect;

// A fact of the set-up, the same for both but for heading and underline.
struct SetUpFact {
    // Names the fault without the sequence; pictureFacts() puts that in front.
    const char* what;
    Rect area;
    Colour colour;
    Expect expect;
};

// clang-format off
const SetUpFact kSetUp[] = {
    {"left coating missing", {10, 370, 370, 10}, clSilver, E::All},
    {"left cladding missing", {10, 380, 370, 10}, clTeal, E::All},
    {"left core missing", {10, 390, 371, 20}, clAqua, E::All},
    {"right fibre not five rows lower", {420, 370, 365, 5}, clWhite, E::All},
    {"right coating missing", {420, 375, 365, 10}, clSilver, E::All},
    {"right core missing", {422, 395, 363, 20}, clAqua, E::All},
    {"left end not ragged", {381, 390, 4, 20}, clWhite, E::Contains},
    {"right end not pointed", {415, 395, 5, 20}, clWhite, E::Contains},
    {"panel not white", {5, 300, 783, 70}, clWhite, E::All},
};
// clang-format on

// clang-format off
const PictureFactRow kSequenceFacts[] = {
    // The set-up's headings and underlines, which differ.
    {"gluing underline too short", 1, 0, {30, 40, 350, 1}, clNavy, E::All},
    {"gluing underline too long", 1, 0, {380, 40, 40, 1}, clNavy, E::None},
    {"welding underline too short", 2, 0, {30, 40, 385, 1}, clNavy, E::All},
    {"welding underline too long", 2, 0, {415, 40, 40, 1}, clNavy, E::None},
    {"gluing first sentence missing", 1, 0, {50, 50, 500, 16}, clNavy, E::Contains},

    // ---- Gluing. ----
    // Coating removal: one column per tick on each fibre, from x 215 and x 585 outwards.
    {"gluing strips before 2 s", 1, glue::kStripStart, {215, 370, 165, 10}, clSilver, E::All},
    {"gluing strips more than one left column per tick", 1, glue::kStripStart + 80 * 15, {295, 370, 85, 10}, clSilver, E::All},
    {"gluing strips less than one left column per tick", 1, glue::kStripStart + 80 * 15, {215, 370, 80, 10}, clWhite, E::All},
    {"gluing strips less than one right column per tick", 1, glue::kStripStart + 80 * 15, {506, 375, 80, 10}, clWhite, E::All},
    {"gluing stripped left fibre not bare above", 1, glue::kStripped, {215, 370, 166, 10}, clWhite, E::All},
    {"gluing stripped left fibre not bare below", 1, glue::kStripped, {215, 420, 166, 10}, clWhite, E::All},
    {"gluing stripped right fibre not bare above", 1, glue::kStripped, {420, 375, 166, 10}, clWhite, E::All},
    {"gluing stripped right fibre not bare below", 1, glue::kStripped, {420, 425, 166, 10}, clWhite, E::All},
    {"gluing strips too far on the left", 1, glue::kStripped, {10, 370, 205, 10}, clSilver, E::All},
    {"gluing strips too far on the right", 1, glue::kStripped, {586, 375, 199, 10}, clSilver, E::All},
    {"gluing stripping touches the cladding", 1, glue::kStripped, {215, 380, 165, 40}, clWhite, E::None},
    // Cleaving.
    {"gluing cleaving text early", 1, glue::kCleavingText - 1, {50, 70, 700, 56}, clNavy, E::None},
    {"gluing cleaving text missing", 1, glue::kCleavingText, {50, 70, 700, 56}, clNavy, E::Contains},
    {"gluing left end cut early", 1, glue::kLeftCut - 1, {380, 390, 1, 20}, clAqua, E::All},
    {"gluing left end not cut", 1, glue::kLeftCut, {380, 371, 15, 60}, clWhite, E::All},
    {"gluing right end cut early", 1, glue::kRightCut - 1, {415, 395, 5, 20}, clAqua, E::Contains},
    {"gluing right end not cut", 1, glue::kRightCut, {405, 371, 15, 60}, clWhite, E::All},
    {"gluing right cut too wide", 1, glue::kRightCut, {420, 395, 1, 20}, clAqua, E::All},
    // Sliding together, 16 columns.
    {"gluing clamping text missing", 1, glue::kClamping, {50, 130, 700, 36}, clNavy, E::Contains},
    {"gluing slides more than a column per tick", 1, glue::kClamping + 8 * 25, {388, 371, 25, 60}, clWhite, E::All},
    {"gluing left end not slid to x 395", 1, glue::kSlid, {380, 390, 16, 20}, clAqua, E::All},
    {"gluing left cladding not slid", 1, glue::kSlid, {380, 380, 16, 10}, clTeal, E::All},
    {"gluing gap not x 396 to 404", 1, glue::kSlid, {396, 371, 9, 60}, clWhite, E::All},
    {"gluing right end not slid to x 405", 1, glue::kSlid, {405, 395, 15, 20}, clAqua, E::All},
    {"gluing left coating edge not at x 230", 1, glue::kSlid, {215, 370, 16, 10}, clSilver, E::All},
    {"gluing left coating slid too far", 1, glue::kSlid, {231, 370, 10, 10}, clWhite, E::All},
    {"gluing right coating edge not at x 570", 1, glue::kSlid, {570, 375, 16, 10}, clSilver, E::All},
    {"gluing right coating slid too far", 1, glue::kSlid, {560, 375, 10, 10}, clWhite, E::All},
    // Centring: the right fibre rises by a row per tick, five rows in all.
    {"gluing centring lifts more than a row per tick", 1, glue::kCentringStart + 3 * 25, {405, 393, 380, 20}, clAqua, E::All},
    {"gluing centring lifts less than a row per tick", 1, glue::kCentringStart + 3 * 25, {405, 392, 380, 1}, clTeal, E::All},
    {"gluing right core not lined up", 1, glue::kCentred, {405, 390, 380, 20}, clAqua, E::All},
    {"gluing right cladding top not lined up", 1, glue::kCentred, {405, 380, 380, 10}, clTeal, E::All},
    {"gluing right cladding bottom not lined up", 1, glue::kCentred, {405, 410, 380, 10}, clTeal, E::All},
    {"gluing right coating top not lifted", 1, glue::kCentred, {570, 370, 215, 10}, clSilver, E::All},
    {"gluing right coating bottom not lifted", 1, glue::kCentred, {570, 420, 215, 10}, clSilver, E::All},
    {"gluing old bottom rows not cleared", 1, glue::kCentred, {405, 420, 165, 15}, clWhite, E::All},
    {"gluing old coating rows not cleared", 1, glue::kCentred, {570, 430, 215, 5}, clWhite, E::All},
    // Adhesive: the gap fills row by row, then the bead above and below.
    {"gluing adhesive text missing", 1, glue::kAdhesiveText, {50, 170, 700, 36}, clNavy, E::Contains},
    {"gluing adhesive fills less than a row per tick", 1, glue::kAdhesiveText + 20 * 25, {396, 380, 9, 20}, clAqua, E::All},
    {"gluing adhesive fills more than a row per tick", 1, glue::kAdhesiveText + 20 * 25, {396, 400, 9, 20}, clWhite, E::All},
    {"gluing adhesive gap not filled", 1, glue::kGlued, {396, 380, 9, 41}, clAqua, E::All},
    {"gluing upper bead missing", 1, glue::kGlued, {390, 379, 20, 1}, clAqua, E::All},
    {"gluing upper bead tip missing", 1, glue::kGlued, {395, 378, 10, 1}, clAqua, E::All},
    {"gluing lower bead missing", 1, glue::kGlued, {390, 421, 20, 1}, clAqua, E::All},
    {"gluing lower bead tip missing", 1, glue::kGlued, {395, 422, 10, 1}, clAqua, E::All},
    {"gluing bead too wide", 1, glue::kGlued, {410, 379, 1, 1}, clWhite, E::All},
    // Securing.
    {"gluing securing text missing", 1, glue::kSecuringText, {50, 210, 700, 16}, clNavy, E::Contains},
    {"gluing sleeve early", 1, glue::kSleeve - 1, {230, 370, 341, 60}, clOlive, E::None},
    {"gluing upper sleeve band missing", 1, glue::kSleeve, {230, 370, 341, 10}, clOlive, E::All},
    {"gluing lower sleeve band missing", 1, glue::kSleeve, {230, 420, 341, 10}, clOlive, E::All},
    {"gluing sleeve too long", 1, glue::kSleeve, {571, 370, 1, 10}, clSilver, E::All},
    {"gluing hatching early", 1, glue::kEnd - 1, {210, 361, 380, 79}, clNavy, E::None},
    {"gluing upper hatching missing", 1, glue::kEnd, {210, 361, 380, 10}, clNavy, E::Contains},
    {"gluing upper hatching solid", 1, glue::kEnd, {210, 361, 380, 9}, clWhite, E::Contains},
    {"gluing lower hatching missing", 1, glue::kEnd, {210, 430, 380, 10}, clNavy, E::Contains},
    {"gluing lower hatching solid", 1, glue::kEnd, {210, 430, 380, 10}, clWhite, E::Contains},
    {"gluing hatching covers the sleeve", 1, glue::kEnd, {230, 371, 341, 9}, clOlive, E::All},

    // ---- Welding. ----
    {"welding stripped left fibre not bare", 2, weld::kStripped, {215, 370, 166, 10}, clWhite, E::All},
    {"welding stripped right fibre not bare", 2, weld::kStripped, {420, 425, 166, 10}, clWhite, E::All},
    {"welding cleaving text missing", 2, weld::kCleavingText, {50, 70, 700, 56}, clNavy, E::Contains},
    {"welding left end not cut", 2, weld::kLeftCut, {380, 371, 15, 60}, clWhite, E::All},
    {"welding right end not cut", 2, weld::kRightCut, {405, 371, 15, 60}, clWhite, E::All},
    {"welding electrodes early", 2, weld::kClamping - 1, {390, 333, 20, 135}, clBlack, E::None},
    {"welding upper electrode missing", 2, weld::kClamping, {390, 333, 20, 15}, clBlack, E::All},
    {"welding lower electrode missing", 2, weld::kClamping, {390, 453, 20, 15}, clBlack, E::All},
    {"welding upper tip row 352 wrong width", 2, weld::kClamping, {394, 352, 12, 1}, clBlack, E::All},
    {"welding upper tip too wide", 2, weld::kClamping, {390, 352, 4, 1}, clBlack, E::None},
    {"welding lower tip row 449 wrong width", 2, weld::kClamping, {394, 449, 12, 1}, clBlack, E::All},
    {"welding lower tip too wide", 2, weld::kClamping, {406, 449, 4, 1}, clBlack, E::None},
    {"welding tips touch the fibres", 2, weld::kClamping, {390, 358, 20, 85}, clBlack, E::None},
    {"welding clamping text missing", 2, weld::kClamping, {50, 130, 700, 56}, clNavy, E::Contains},
    // Sliding together, 20 columns.
    {"welding left end not slid to x 399", 2, weld::kSlid, {380, 390, 20, 20}, clAqua, E::All},
    {"welding free column 400 missing", 2, weld::kSlid, {400, 371, 1, 60}, clWhite, E::All},
    {"welding right end not slid to x 401", 2, weld::kSlid, {401, 395, 19, 20}, clAqua, E::All},
    {"welding left coating edge not at x 234", 2, weld::kSlid, {215, 370, 20, 10}, clSilver, E::All},
    {"welding left coating slid too far", 2, weld::kSlid, {235, 370, 5, 10}, clWhite, E::All},
    {"welding right coating edge not at x 566", 2, weld::kSlid, {566, 375, 20, 10}, clSilver, E::All},
    {"welding right coating slid too far", 2, weld::kSlid, {560, 375, 6, 10}, clWhite, E::All},
    // Centring from x 401, coating from x 566.
    {"welding right core not lined up from x 401", 2, weld::kCentred, {401, 390, 384, 20}, clAqua, E::All},
    {"welding right coating not lifted from x 566", 2, weld::kCentred, {566, 370, 219, 10}, clSilver, E::All},
    {"welding old bottom rows not cleared from x 401", 2, weld::kCentred, {401, 420, 165, 15}, clWhite, E::All},
    {"welding centring touches the free column", 2, weld::kCentred, {400, 371, 1, 60}, clWhite, E::All},
    // Arc and splice.
    {"welding arc text missing", 2, weld::kArcText, {50, 190, 700, 36}, clNavy, E::Contains},
    {"welding arc early", 2, weld::kArc - 1, {385, 355, 30, 90}, clYellow, E::None},
    {"welding arc's outer ring missing", 2, weld::kArc, {386, 400, 1, 1}, clFuchsia, E::All},
    {"welding arc's red ring missing", 2, weld::kArc, {389, 400, 1, 1}, clRed, E::All},
    {"welding arc's yellow ring missing", 2, weld::kArc, {392, 395, 1, 10}, clYellow, E::All},
    {"welding arc's white centre missing", 2, weld::kArc, {398, 380, 4, 40}, clWhite, E::All},
    {"welding arc erased fuchsia not", 2, weld::kSplice, {385, 355, 30, 90}, clFuchsia, E::None},
    {"welding arc erased red not", 2, weld::kSplice, {385, 355, 30, 90}, clRed, E::None},
    {"welding arc erased yellow not", 2, weld::kSplice, {385, 355, 30, 90}, clYellow, E::None},
    {"welding splice core not continuous left", 2, weld::kSplice, {380, 390, 20, 20}, clAqua, E::All},
    {"welding splice core not continuous right", 2, weld::kSplice, {401, 390, 19, 20}, clAqua, E::All},
    {"welding splice cladding missing", 2, weld::kSplice, {380, 380, 20, 10}, clTeal, E::All},
    {"welding seam missing", 2, weld::kSplice, {400, 380, 1, 40}, clBlack, E::Contains},
    {"welding seam not dotted", 2, weld::kSplice, {400, 390, 1, 20}, clAqua, E::Contains},
    {"welding upper tip not mended", 2, weld::kSplice, {398, 356, 4, 1}, clBlack, E::All},
    {"welding lower tip not mended", 2, weld::kSplice, {399, 444, 2, 1}, clBlack, E::All},
    {"welding erased area not white", 2, weld::kSplice, {385, 360, 30, 10}, clWhite, E::All},
    // Securing.
    {"welding securing text missing", 2, weld::kSecuringText, {50, 230, 700, 16}, clNavy, E::Contains},
    {"welding upper sleeve band missing", 2, weld::kSleeve, {230, 370, 341, 10}, clOlive, E::All},
    {"welding lower sleeve band missing", 2, weld::kSleeve, {230, 420, 341, 10}, clOlive, E::All},
    {"welding hatching early", 2, weld::kEnd - 1, {210, 430, 380, 10}, clNavy, E::None},
    {"welding lower hatching missing", 2, weld::kEnd, {210, 430, 380, 10}, clNavy, E::Contains},
};
// clang-format on

std::vector<PictureFactRow> pictureFacts() {
    // The nine set-up facts are written once and become 18 rows, nine for either button, so that a
    // change to the shared set-up needs editing in one place only.
    std::vector<PictureFactRow> rows;
    for (int button : {1, 2}) {
        // The prefix keeps the names of the two copies apart, such as "gluing set-up: left core
        // missing" and "welding set-up: left core missing", and tells from a failure which button
        // was pressed.
        const std::string sequence = button == 1 ? "gluing set-up: " : "welding set-up: ";
        for (const SetUpFact& fact : kSetUp) {
            // The moment is 0, so these facts look at the picture right after the press, before
            // any timer has ticked.
            rows.push_back({sequence + fact.what, button, 0, fact.area, fact.colour, fact.expect});
        }
    }
    rows.insert(rows.end(), std::begin(kSequenceFacts), std::end(kSequenceFacts));
    return rows;
}

class Kord4SequencePictureFacts : public ::testing::TestWithParam<PictureFactRow> {};

TEST_P(Kord4SequencePictureFacts, Row) {
    const PictureFactRow& row = GetParam();
    // Every row starts from a new screen and plays from the press, so rows do not depend on each
    // other or on their order in the table.
    Fixture f;
    f.play(row.button, row.ms);
    EXPECT_TRUE(holdsColour(f.surface(), row.area, row.colour, row.expect));
}
KORD_ROWS(Kord4SequencePictureFacts, pictureFacts());

// Phase, Zaehler, Hub, the one running timer and the start button's state at given moments.
struct StepCounterRow {
    const char* name;
    int button;
    int ms;
    // Rises when the sequencer finishes a step itself or a sub-animation hands back, not when one
    // is started. So it is 5 at kRightCut and still 5 at kClamping, and becomes 6 at kSlid. It
    // stays at 10 after the end until the next press.
    int phase;
    // Used in turn by stripping, sliding and then adhesive or arc, and set to 0 as sliding,
    // adhesive and arc begin. Centring leaves it alone, so it still shows the 16 or 20 columns of
    // the sliding meanwhile.
    int zaehler;
    // Belongs to the centring: 0 before it, 7 from its end on, until the next press sets it back.
    int hub;
    // The number in the timer's name, or 0 once the sequence has ended. The sequencer's timer is
    // off while a sub-animation runs, so a change of number marks a hand-over.
    int timer;
    // False from the press until the end, so a running sequence cannot be started a second time.
    bool startEnabled;
};

// clang-format off
const StepCounterRow kStepCounters[] = {
    // Gluing: sequencer Timer1; Timer2 stripping, Timer4 sliding, Timer3 centring, Timer5
    // adhesive.
    {"gluing: sequencer not started", 1, 0, 1, 0, 0, 1, false},
    {"gluing: first step before 2 s", 1, kStep - 1, 1, 0, 0, 1, false},
    {"gluing: stripping not handed over", 1, kStep, 1, 0, 0, 2, false},
    {"gluing: stripping tick not 15 ms", 1, kStep + 15, 1, 1, 0, 2, false},
    {"gluing: stripping ends early", 1, glue::kStripped - 15, 1, 166, 0, 2, false},
    {"gluing: stripping overruns 166", 1, glue::kStripped, 2, 166, 0, 1, false},
    {"gluing: cleaving step wrong", 1, glue::kCleavingText, 3, 166, 0, 1, false},
    {"gluing: cut steps wrong", 1, glue::kRightCut, 5, 166, 0, 1, false},
    {"gluing: sliding not started", 1, glue::kClamping, 5, 0, 0, 4, false},
    {"gluing: sliding overruns 16", 1, glue::kSlid, 6, 16, 0, 1, false},
    {"gluing: centring not started", 1, glue::kCentringStart, 6, 16, 0, 3, false},
    {"gluing: centring ends early", 1, glue::kCentred - 25, 6, 16, 6, 3, false},
    {"gluing: centring not ended at Hub 7", 1, glue::kCentred, 7, 16, 7, 1, false},
    {"gluing: adhesive not started", 1, glue::kAdhesiveText, 7, 0, 7, 5, false},
    {"gluing: adhesive overruns 41", 1, glue::kGlued, 8, 41, 7, 1, false},
    {"gluing: securing steps wrong", 1, glue::kSleeve, 10, 41, 7, 1, false},
    {"gluing: ends early", 1, glue::kEnd - 1, 10, 41, 7, 1, false},
    {"gluing: does not end at its nominal time", 1, glue::kEnd, 10, 41, 7, 0, true},
    {"gluing: something ticks after the end", 1, glue::kEnd + 60000, 10, 41, 7, 0, true},

    // Welding: sequencer Timer6; Timer7 stripping, Timer8 sliding, Timer9 centring, Timer10
    // arc.
    {"welding: sequencer not started", 2, 0, 1, 0, 0, 6, false},
    {"welding: stripping not handed over", 2, kStep, 1, 0, 0, 7, false},
    {"welding: stripping overruns 166", 2, weld::kStripped, 2, 166, 0, 6, false},
    {"welding: sliding not started", 2, weld::kClamping, 5, 0, 0, 8, false},
    {"welding: sliding ends at 16 columns", 2, weld::kClamping + 17 * 25, 5, 17, 0, 8, false},
    {"welding: sliding overruns 20", 2, weld::kSlid, 6, 20, 0, 6, false},
    {"welding: centring not started", 2, weld::kCentringStart, 6, 20, 0, 9, false},
    {"welding: centring not ended at Hub 7", 2, weld::kCentred, 7, 20, 7, 6, false},
    {"welding: arc timer not started", 2, weld::kArcText, 7, 0, 7, 10, false},
    {"welding: arc timer not 2 s", 2, weld::kArcIdle - 1, 7, 0, 7, 10, false},
    {"welding: arc's idle tick missing", 2, weld::kArcIdle, 7, 1, 7, 10, false},
    {"welding: arc tick missing", 2, weld::kArc, 7, 2, 7, 10, false},
    {"welding: splice does not hand back", 2, weld::kSplice, 8, 3, 7, 6, false},
    {"welding: ends early", 2, weld::kEnd - 1, 10, 3, 7, 6, false},
    {"welding: does not end at its nominal time", 2, weld::kEnd, 10, 3, 7, 0, true},
};
// clang-format on

class Kord4StepCounters : public ::testing::TestWithParam<StepCounterRow> {};

TEST_P(Kord4StepCounters, Row) {
    const StepCounterRow& row = GetParam();
    Fixture f;
    f.play(row.button, row.ms);
    // These are EXPECT checks so that a failing row reports all its wrong counters at once, which
    // helps to tell a late hand-over from a wrong count.
    EXPECT_EQ(U4::Phase, row.phase);
    EXPECT_EQ(U4::Zaehler, row.zaehler);
    EXPECT_EQ(U4::Hub, row.hub);
    EXPECT_EQ(f.enabledTimer(), row.timer);
    EXPECT_EQ((row.button == 1 ? f.bild->Button1 : f.bild->Button2)->isEnabled(), row.startEnabled);
    // The other start button and the connector button stay usable throughout.
    EXPECT_TRUE((row.button == 1 ? f.bild->Button2 : f.bild->Button1)->isEnabled());
    EXPECT_TRUE(f.bild->Button3->isEnabled());
}
KORD_ROWS(Kord4StepCounters, kStepCounters);

TEST(Kord4Sequences, ArcTimersFirstTickDrawsNothing) {
    Fixture f;
    // 19204 ms, one millisecond before the arc timer's first tick. Stopping this close means that
    // the advance by 1 below contains that tick and no other step.
    f.play(2, weld::kArcIdle - 1);
    const Picture before = f.picture();
    f.clock.advance(1);
    EXPECT_EQ(U4::Zaehler, 1); // the tick did happen
    // Without the check of Zaehler above, this comparison would also hold if the timer had never
    // ticked.
    EXPECT_EQ(f.picture(), before);
}

// The rows "gluing" and "welding": the start button, and the moment after its press at which
// the sequence has ended.
struct SequenceRow {
    const char* name;
    int button;
    int end;
};

// The ends lie at 24155 ms for gluing and 29205 ms for welding.
const SequenceRow kBothSequences[] = {{"gluing", 1, glue::kEnd}, {"welding", 2, weld::kEnd}};

class Kord4SleeveHatchRunsInItsDirections : public ::testing::TestWithParam<SequenceRow> {};

// Above the sleeve the hatch runs from bottom left to top right, below it from top left to
// bottom right: along each hatch line the next pixel is navy too.
TEST_P(Kord4SleeveHatchRunsInItsDirections, Row) {
    const SequenceRow& row = GetParam();
    Fixture f;
    f.play(row.button, row.end);
    const draw::Surface& s = f.surface();
    struct Band {
        Rect rect;
        int dy; // row step along a hatch line, going right
    };
    // Going right, the upper hatch climbs (-1) and the lower one falls (+1). The bands are y 361
    // to 370 and y 430 to 439; the upper one takes in the sleeve's first row, y 370, which the
    // hatching may cover.
    for (const Band& band : {Band{{210, 361, 380, 10}, -1}, Band{{210, 430, 380, 10}, 1}}) {
        SCOPED_TRACE(band.dy < 0 ? "above the sleeve" : "below the sleeve");
        int navy = 0;
        for (int y = band.rect.top; y <= band.rect.bottom(); ++y) {
            for (int x = band.rect.left; x < band.rect.right(); ++x) {
                if (s.pixel(x, y) != clNavy) {
                    continue;
                }
                ++navy;
                const int ny = y + band.dy;
                // A line leaves the band at its top, bottom or right edge, and there it has no
                // next pixel to compare. In the upper band a navy pixel at y 361 would lead to y
                // 360, outside the band, and is only counted.
                if (band.rect.contains(x + 1, ny)) {
                    // ASSERT ends the test at the first break, since one wrong direction would
                    // otherwise report nearly every hatch pixel.
                    ASSERT_EQ(s.pixel(x + 1, ny), clNavy)
                        << "hatch broken at (" << x << ", " << y << ")";
                }
            }
        }
        // Lines 8 pixels apart: about one pixel in eight.
        const int area = band.rect.width * band.rect.height;
        // The direction check alone would pass with no navy at all or with a solid band, so the
        // count is bounded on both sides. The area is 380 * 10 = 3800 pixels; one in eight is 475,
        // and the limits are 380 and 633.
        EXPECT_GT(navy, area / 10);
        EXPECT_LT(navy, area / 6);
    }
}
KORD_ROWS(Kord4SleeveHatchRunsInItsDirections, kBothSequences);

class Kord4ReplayAfterTheEndStartsAfresh : public ::testing::TestWithParam<SequenceRow> {};

TEST_P(Kord4ReplayAfterTheEndStartsAfresh, Row) {
    const SequenceRow& row = GetParam();
    Fixture f;
    // Pressing with 0 ms keeps the set-up picture for comparison, and the advance by the full
    // row.end below still counts from this press.
    f.play(row.button, 0);
    const Picture setup = f.picture();
    f.clock.advance(row.end);
    const Picture finished = f.picture();

    // The press works only because the end has enabled the start button again. It must clear what
    // the finished run left behind: its drawing as well as Phase at 10 and the other counters.
    f.play(row.button, 0);
    EXPECT_EQ(f.picture(), setup);
    EXPECT_EQ(U4::Phase, 1);
    // Nothing changes for 2 s plus one stripping tick; then the first column goes.
    f.clock.advance(kStep + 15 - 1);
    EXPECT_EQ(f.picture(), setup);
    // This reaches 2015 ms, the first stripping tick. Column 215 must be bare and column 216 still
    // coated; a count left over from the first run would show as a different column.
    f.clock.advance(1);
    EXPECT_TRUE(holdsColour(f.surface(), {215, 370, 1, 10}, clWhite, Expect::All));
    EXPECT_TRUE(holdsColour(f.surface(), {216, 370, 1, 10}, clSilver, Expect::All));
    // And it plays to the same end picture again.
    f.clock.advance(row.end - kStep - 15);
    // The three advances add up to row.end: 2014 + 1 + (row.end - 2015). The second run is thus
    // compared at the same moment as the first.
    EXPECT_EQ(f.picture(), finished);
}
KORD_ROWS(Kord4ReplayAfterTheEndStartsAfresh, kBothSequences);

TEST(Kord4Sequences, DisabledStartButtonIgnoresPresses) {
    // The unit's counters are shared by all screens: play the reference to its end first.
    Picture reference;
    {
        // The inner block ends this screen before the next one is made, so that no two sequences
        // work on the shared counters at once. Only the copied picture outlives it.
        Fixture r;
        r.play(1, glue::kEnd);
        reference = r.picture();
    }
    Fixture f;
    // Two centring ticks in, at 14980 ms, Hub is no longer 0. A press that restarted the sequence
    // would set it to 0 and switch from Timer3 back to Timer1, so the two checks after the click
    // would notice.
    f.play(1, glue::kCentringStart + 50);
    const int hub = U4::Hub;
    f.bild->Button1->click(); // disabled while gluing runs
    EXPECT_EQ(U4::Hub, hub);
    EXPECT_EQ(f.enabledTimer(), 3);
    // Advances the 9175 ms that remain to kEnd, counted from the first press. If the second press
    // had disturbed the sequence, it would not show the reference's end picture at this moment.
    f.clock.advance(glue::kEnd - glue::kCentringStart - 50);
    EXPECT_EQ(f.picture(), reference);
}

} // namespace
