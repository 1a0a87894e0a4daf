// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 4: the gluing and the fusion-welding sequences, played on the stepped clock.

#include "chapters/kord4/UnitKord4.h"
#include "core/chapters/ChapterFixture.h"
#include "core/chapters/SurfaceChecks.h"

#include <QTest>

using namespace kord;
using chapters::TBild4;
namespace U4 = chapters::UnitKord4;
using chaptertest::Expect;
using chaptertest::holds;

namespace {

// The pace of both sequences: the sequencer steps every 2 s; the sub-animations tick every
// 15 ms (coating removal) or 25 ms (sliding, centring, adhesive), and each takes one tick
// more than it draws columns or rows, the last tick handing back to the sequencer.
constexpr int kStep = 2000;
constexpr int kStripping = 167 * 15;
constexpr int kGlueSliding = 17 * 25;
constexpr int kWeldSliding = 21 * 25;
constexpr int kCentring = 7 * 25;
constexpr int kAdhesive = 42 * 25;

// Moments after the press of "Kleben" at which a step of gluing happens.
namespace glue {
constexpr int kStripStart = kStep;
constexpr int kStripped = kStripStart + kStripping;
constexpr int kCleavingText = kStripped + kStep;
constexpr int kLeftCut = kCleavingText + kStep;
constexpr int kRightCut = kLeftCut + kStep;
constexpr int kClamping = kRightCut + kStep;
constexpr int kSlid = kClamping + kGlueSliding;
constexpr int kCentringStart = kSlid + kStep;
constexpr int kCentred = kCentringStart + kCentring;
constexpr int kAdhesiveText = kCentred + kStep;
constexpr int kGlued = kAdhesiveText + kAdhesive;
constexpr int kSecuringText = kGlued + kStep;
constexpr int kSleeve = kSecuringText + kStep;
constexpr int kEnd = kSleeve + kStep;
} // namespace glue

// Moments after the press of "Schweißen" at which a step of welding happens.
namespace weld {
constexpr int kStripStart = kStep;
constexpr int kStripped = kStripStart + kStripping;
constexpr int kCleavingText = kStripped + kStep;
constexpr int kLeftCut = kCleavingText + kStep;
constexpr int kRightCut = kLeftCut + kStep;
constexpr int kClamping = kRightCut + kStep;
constexpr int kSlid = kClamping + kWeldSliding;
constexpr int kCentringStart = kSlid + kStep;
constexpr int kCentred = kCentringStart + kCentring;
constexpr int kArcText = kCentred + kStep;
constexpr int kArcIdle = kArcText + kStep;
constexpr int kArc = kArcIdle + kStep;
constexpr int kSplice = kArc + kStep;
constexpr int kSecuringText = kSplice + kStep;
constexpr int kSleeve = kSecuringText + kStep;
constexpr int kEnd = kSleeve + kStep;
} // namespace weld

struct Fixture : chaptertest::ChapterFixture<TBild4> {
    // Presses "Kleben" (1) or "Schweißen" (2) and lets `ms` pass.
    void play(int button, int ms) {
        (button == 1 ? bild->Button1 : bild->Button2)->click();
        clock.advance(ms);
    }
};

// Adds a row "picture at `ms` after the press of `button`: `area` holds `colour` ...".
void fact(const char* name, int button, int ms, QRect area, Colour colour, Expect expect) {
    QTest::newRow(name) << button << ms << area << colour << expect;
}

// The rows "gluing" and "welding": the start button, and in the column `endColumn` the moment
// after its press at which the sequence has ended.
void bothSequencesAtTheirEnd(const char* endColumn) {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>(endColumn);
    QTest::newRow("gluing") << 1 << glue::kEnd;
    QTest::newRow("welding") << 2 << weld::kEnd;
}

} // namespace

class TestKord4Sequences : public QObject {
    Q_OBJECT
private slots:
    void pictureFacts_data();
    void pictureFacts();
    void stepCounters_data();
    void stepCounters();
    void arcTimersFirstTickDrawsNothing();
    void sleeveHatchRunsInItsDirections_data();
    void sleeveHatchRunsInItsDirections();
    void replayAfterTheEndStartsAfresh_data();
    void replayAfterTheEndStartsAfresh();
    void disabledStartButtonIgnoresPresses();
};

void TestKord4Sequences::pictureFacts_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("ms");
    QTest::addColumn<QRect>("area");
    QTest::addColumn<Colour>("colour");
    QTest::addColumn<Expect>("expect");
    using E = Expect;

    // ---- The set-up, the same for both but for heading and underline. ----
    for (int b : {1, 2}) {
        const bool g = b == 1;
        fact(g ? "gluing set-up: left coating missing" : "welding set-up: left coating missing", b,
             0, QRect(10, 370, 370, 10), clSilver, E::All);
        fact(g ? "gluing set-up: left cladding missing" : "welding set-up: left cladding missing",
             b, 0, QRect(10, 380, 370, 10), clTeal, E::All);
        fact(g ? "gluing set-up: left core missing" : "welding set-up: left core missing", b, 0,
             QRect(10, 390, 371, 20), clAqua, E::All);
        fact(g ? "gluing set-up: right fibre not five rows lower"
               : "welding set-up: right fibre not five rows lower",
             b, 0, QRect(420, 370, 365, 5), clWhite, E::All);
        fact(g ? "gluing set-up: right coating missing" : "welding set-up: right coating missing",
             b, 0, QRect(420, 375, 365, 10), clSilver, E::All);
        fact(g ? "gluing set-up: right core missing" : "welding set-up: right core missing", b, 0,
             QRect(422, 395, 363, 20), clAqua, E::All);
        fact(g ? "gluing set-up: left end not ragged" : "welding set-up: left end not ragged", b, 0,
             QRect(381, 390, 4, 20), clWhite, E::Contains);
        fact(g ? "gluing set-up: right end not pointed" : "welding set-up: right end not pointed",
             b, 0, QRect(415, 395, 5, 20), clWhite, E::Contains);
        fact(g ? "gluing set-up: panel not white" : "welding set-up: panel not white", b, 0,
             QRect(5, 300, 783, 70), clWhite, E::All);
    }
    fact("gluing underline too short", 1, 0, QRect(30, 40, 350, 1), clNavy, E::All);
    fact("gluing underline too long", 1, 0, QRect(380, 40, 40, 1), clNavy, E::None);
    fact("welding underline too short", 2, 0, QRect(30, 40, 385, 1), clNavy, E::All);
    fact("welding underline too long", 2, 0, QRect(415, 40, 40, 1), clNavy, E::None);
    fact("gluing first sentence missing", 1, 0, QRect(50, 50, 500, 16), clNavy, E::Contains);

    // ---- Gluing. ----
    // Coating removal: one column per tick on each fibre, from x 215 and x 585 outwards.
    fact("gluing strips before 2 s", 1, glue::kStripStart, QRect(215, 370, 165, 10), clSilver,
         E::All);
    fact("gluing strips more than one left column per tick", 1, glue::kStripStart + 80 * 15,
         QRect(295, 370, 85, 10), clSilver, E::All);
    fact("gluing strips less than one left column per tick", 1, glue::kStripStart + 80 * 15,
         QRect(215, 370, 80, 10), clWhite, E::All);
    fact("gluing strips less than one right column per tick", 1, glue::kStripStart + 80 * 15,
         QRect(506, 375, 80, 10), clWhite, E::All);
    fact("gluing stripped left fibre not bare above", 1, glue::kStripped, QRect(215, 370, 166, 10),
         clWhite, E::All);
    fact("gluing stripped left fibre not bare below", 1, glue::kStripped, QRect(215, 420, 166, 10),
         clWhite, E::All);
    fact("gluing stripped right fibre not bare above", 1, glue::kStripped, QRect(420, 375, 166, 10),
         clWhite, E::All);
    fact("gluing stripped right fibre not bare below", 1, glue::kStripped, QRect(420, 425, 166, 10),
         clWhite, E::All);
    fact("gluing strips too far on the left", 1, glue::kStripped, QRect(10, 370, 205, 10), clSilver,
         E::All);
    fact("gluing strips too far on the right", 1, glue::kStripped, QRect(586, 375, 199, 10),
         clSilver, E::All);
    fact("gluing stripping touches the cladding", 1, glue::kStripped, QRect(215, 380, 165, 40),
         clWhite, E::None);
    // Cleaving.
    fact("gluing cleaving text early", 1, glue::kCleavingText - 1, QRect(50, 70, 700, 56), clNavy,
         E::None);
    fact("gluing cleaving text missing", 1, glue::kCleavingText, QRect(50, 70, 700, 56), clNavy,
         E::Contains);
    fact("gluing left end cut early", 1, glue::kLeftCut - 1, QRect(380, 390, 1, 20), clAqua,
         E::All);
    fact("gluing left end not cut", 1, glue::kLeftCut, QRect(380, 371, 15, 60), clWhite, E::All);
    fact("gluing right end cut early", 1, glue::kRightCut - 1, QRect(415, 395, 5, 20), clAqua,
         E::Contains);
    fact("gluing right end not cut", 1, glue::kRightCut, QRect(405, 371, 15, 60), clWhite, E::All);
    fact("gluing right cut too wide", 1, glue::kRightCut, QRect(420, 395, 1, 20), clAqua, E::All);
    // Sliding together, 16 columns.
    fact("gluing clamping text missing", 1, glue::kClamping, QRect(50, 130, 700, 36), clNavy,
         E::Contains);
    fact("gluing slides more than a column per tick", 1, glue::kClamping + 8 * 25,
         QRect(388, 371, 25, 60), clWhite, E::All);
    fact("gluing left end not slid to x 395", 1, glue::kSlid, QRect(380, 390, 16, 20), clAqua,
         E::All);
    fact("gluing left cladding not slid", 1, glue::kSlid, QRect(380, 380, 16, 10), clTeal, E::All);
    fact("gluing gap not x 396 to 404", 1, glue::kSlid, QRect(396, 371, 9, 60), clWhite, E::All);
    fact("gluing right end not slid to x 405", 1, glue::kSlid, QRect(405, 395, 15, 20), clAqua,
         E::All);
    fact("gluing left coating edge not at x 230", 1, glue::kSlid, QRect(215, 370, 16, 10), clSilver,
         E::All);
    fact("gluing left coating slid too far", 1, glue::kSlid, QRect(231, 370, 10, 10), clWhite,
         E::All);
    fact("gluing right coating edge not at x 570", 1, glue::kSlid, QRect(570, 375, 16, 10),
         clSilver, E::All);
    fact("gluing right coating slid too far", 1, glue::kSlid, QRect(560, 375, 10, 10), clWhite,
         E::All);
    // Centring: the right fibre rises by a row per tick, five rows in all.
    fact("gluing centring lifts more than a row per tick", 1, glue::kCentringStart + 3 * 25,
         QRect(405, 393, 380, 20), clAqua, E::All);
    fact("gluing centring lifts less than a row per tick", 1, glue::kCentringStart + 3 * 25,
         QRect(405, 392, 380, 1), clTeal, E::All);
    fact("gluing right core not lined up", 1, glue::kCentred, QRect(405, 390, 380, 20), clAqua,
         E::All);
    fact("gluing right cladding top not lined up", 1, glue::kCentred, QRect(405, 380, 380, 10),
         clTeal, E::All);
    fact("gluing right cladding bottom not lined up", 1, glue::kCentred, QRect(405, 410, 380, 10),
         clTeal, E::All);
    fact("gluing right coating top not lifted", 1, glue::kCentred, QRect(570, 370, 215, 10),
         clSilver, E::All);
    fact("gluing right coating bottom not lifted", 1, glue::kCentred, QRect(570, 420, 215, 10),
         clSilver, E::All);
    fact("gluing old bottom rows not cleared", 1, glue::kCentred, QRect(405, 420, 165, 15), clWhite,
         E::All);
    fact("gluing old coating rows not cleared", 1, glue::kCentred, QRect(570, 430, 215, 5), clWhite,
         E::All);
    // Adhesive: the gap fills row by row, then the bead above and below.
    fact("gluing adhesive text missing", 1, glue::kAdhesiveText, QRect(50, 170, 700, 36), clNavy,
         E::Contains);
    fact("gluing adhesive fills less than a row per tick", 1, glue::kAdhesiveText + 20 * 25,
         QRect(396, 380, 9, 20), clAqua, E::All);
    fact("gluing adhesive fills more than a row per tick", 1, glue::kAdhesiveText + 20 * 25,
         QRect(396, 400, 9, 20), clWhite, E::All);
    fact("gluing adhesive gap not filled", 1, glue::kGlued, QRect(396, 380, 9, 41), clAqua, E::All);
    fact("gluing upper bead missing", 1, glue::kGlued, QRect(390, 379, 20, 1), clAqua, E::All);
    fact("gluing upper bead tip missing", 1, glue::kGlued, QRect(395, 378, 10, 1), clAqua, E::All);
    fact("gluing lower bead missing", 1, glue::kGlued, QRect(390, 421, 20, 1), clAqua, E::All);
    fact("gluing lower bead tip missing", 1, glue::kGlued, QRect(395, 422, 10, 1), clAqua, E::All);
    fact("gluing bead too wide", 1, glue::kGlued, QRect(410, 379, 1, 1), clWhite, E::All);
    // Securing.
    fact("gluing securing text missing", 1, glue::kSecuringText, QRect(50, 210, 700, 16), clNavy,
         E::Contains);
    fact("gluing sleeve early", 1, glue::kSleeve - 1, QRect(230, 370, 341, 60), clOlive, E::None);
    fact("gluing upper sleeve band missing", 1, glue::kSleeve, QRect(230, 370, 341, 10), clOlive,
         E::All);
    fact("gluing lower sleeve band missing", 1, glue::kSleeve, QRect(230, 420, 341, 10), clOlive,
         E::All);
    fact("gluing sleeve too long", 1, glue::kSleeve, QRect(571, 370, 1, 10), clSilver, E::All);
    fact("gluing hatching early", 1, glue::kEnd - 1, QRect(210, 361, 380, 79), clNavy, E::None);
    fact("gluing upper hatching missing", 1, glue::kEnd, QRect(210, 361, 380, 10), clNavy,
         E::Contains);
    fact("gluing upper hatching solid", 1, glue::kEnd, QRect(210, 361, 380, 9), clWhite,
         E::Contains);
    fact("gluing lower hatching missing", 1, glue::kEnd, QRect(210, 430, 380, 10), clNavy,
         E::Contains);
    fact("gluing lower hatching solid", 1, glue::kEnd, QRect(210, 430, 380, 10), clWhite,
         E::Contains);
    fact("gluing hatching covers the sleeve", 1, glue::kEnd, QRect(230, 371, 341, 9), clOlive,
         E::All);

    // ---- Welding. ----
    fact("welding stripped left fibre not bare", 2, weld::kStripped, QRect(215, 370, 166, 10),
         clWhite, E::All);
    fact("welding stripped right fibre not bare", 2, weld::kStripped, QRect(420, 425, 166, 10),
         clWhite, E::All);
    fact("welding cleaving text missing", 2, weld::kCleavingText, QRect(50, 70, 700, 56), clNavy,
         E::Contains);
    fact("welding left end not cut", 2, weld::kLeftCut, QRect(380, 371, 15, 60), clWhite, E::All);
    fact("welding right end not cut", 2, weld::kRightCut, QRect(405, 371, 15, 60), clWhite, E::All);
    fact("welding electrodes early", 2, weld::kClamping - 1, QRect(390, 333, 20, 135), clBlack,
         E::None);
    fact("welding upper electrode missing", 2, weld::kClamping, QRect(390, 333, 20, 15), clBlack,
         E::All);
    fact("welding lower electrode missing", 2, weld::kClamping, QRect(390, 453, 20, 15), clBlack,
         E::All);
    fact("welding upper tip row 352 wrong width", 2, weld::kClamping, QRect(394, 352, 12, 1),
         clBlack, E::All);
    fact("welding upper tip too wide", 2, weld::kClamping, QRect(390, 352, 4, 1), clBlack, E::None);
    fact("welding lower tip row 449 wrong width", 2, weld::kClamping, QRect(394, 449, 12, 1),
         clBlack, E::All);
    fact("welding lower tip too wide", 2, weld::kClamping, QRect(406, 449, 4, 1), clBlack, E::None);
    fact("welding tips touch the fibres", 2, weld::kClamping, QRect(390, 358, 20, 85), clBlack,
         E::None);
    fact("welding clamping text missing", 2, weld::kClamping, QRect(50, 130, 700, 56), clNavy,
         E::Contains);
    // Sliding together, 20 columns.
    fact("welding left end not slid to x 399", 2, weld::kSlid, QRect(380, 390, 20, 20), clAqua,
         E::All);
    fact("welding free column 400 missing", 2, weld::kSlid, QRect(400, 371, 1, 60), clWhite,
         E::All);
    fact("welding right end not slid to x 401", 2, weld::kSlid, QRect(401, 395, 19, 20), clAqua,
         E::All);
    fact("welding left coating edge not at x 234", 2, weld::kSlid, QRect(215, 370, 20, 10),
         clSilver, E::All);
    fact("welding left coating slid too far", 2, weld::kSlid, QRect(235, 370, 5, 10), clWhite,
         E::All);
    fact("welding right coating edge not at x 566", 2, weld::kSlid, QRect(566, 375, 20, 10),
         clSilver, E::All);
    fact("welding right coating slid too far", 2, weld::kSlid, QRect(560, 375, 6, 10), clWhite,
         E::All);
    // Centring from x 401, coating from x 566.
    fact("welding right core not lined up from x 401", 2, weld::kCentred, QRect(401, 390, 384, 20),
         clAqua, E::All);
    fact("welding right coating not lifted from x 566", 2, weld::kCentred, QRect(566, 370, 219, 10),
         clSilver, E::All);
    fact("welding old bottom rows not cleared from x 401", 2, weld::kCentred,
         QRect(401, 420, 165, 15), clWhite, E::All);
    fact("welding centring touches the free column", 2, weld::kCentred, QRect(400, 371, 1, 60),
         clWhite, E::All);
    // Arc and splice.
    fact("welding arc text missing", 2, weld::kArcText, QRect(50, 190, 700, 36), clNavy,
         E::Contains);
    fact("welding arc early", 2, weld::kArc - 1, QRect(385, 355, 30, 90), clYellow, E::None);
    fact("welding arc's outer ring missing", 2, weld::kArc, QRect(386, 400, 1, 1), clFuchsia,
         E::All);
    fact("welding arc's red ring missing", 2, weld::kArc, QRect(389, 400, 1, 1), clRed, E::All);
    fact("welding arc's yellow ring missing", 2, weld::kArc, QRect(392, 395, 1, 10), clYellow,
         E::All);
    fact("welding arc's white centre missing", 2, weld::kArc, QRect(398, 380, 4, 40), clWhite,
         E::All);
    fact("welding arc erased fuchsia not", 2, weld::kSplice, QRect(385, 355, 30, 90), clFuchsia,
         E::None);
    fact("welding arc erased red not", 2, weld::kSplice, QRect(385, 355, 30, 90), clRed, E::None);
    fact("welding arc erased yellow not", 2, weld::kSplice, QRect(385, 355, 30, 90), clYellow,
         E::None);
    fact("welding splice core not continuous left", 2, weld::kSplice, QRect(380, 390, 20, 20),
         clAqua, E::All);
    fact("welding splice core not continuous right", 2, weld::kSplice, QRect(401, 390, 19, 20),
         clAqua, E::All);
    fact("welding splice cladding missing", 2, weld::kSplice, QRect(380, 380, 20, 10), clTeal,
         E::All);
    fact("welding seam missing", 2, weld::kSplice, QRect(400, 380, 1, 40), clBlack, E::Contains);
    fact("welding seam not dotted", 2, weld::kSplice, QRect(400, 390, 1, 20), clAqua, E::Contains);
    fact("welding upper tip not mended", 2, weld::kSplice, QRect(398, 356, 4, 1), clBlack, E::All);
    fact("welding lower tip not mended", 2, weld::kSplice, QRect(399, 444, 2, 1), clBlack, E::All);
    fact("welding erased area not white", 2, weld::kSplice, QRect(385, 360, 30, 10), clWhite,
         E::All);
    // Securing.
    fact("welding securing text missing", 2, weld::kSecuringText, QRect(50, 230, 700, 16), clNavy,
         E::Contains);
    fact("welding upper sleeve band missing", 2, weld::kSleeve, QRect(230, 370, 341, 10), clOlive,
         E::All);
    fact("welding lower sleeve band missing", 2, weld::kSleeve, QRect(230, 420, 341, 10), clOlive,
         E::All);
    fact("welding hatching early", 2, weld::kEnd - 1, QRect(210, 430, 380, 10), clNavy, E::None);
    fact("welding lower hatching missing", 2, weld::kEnd, QRect(210, 430, 380, 10), clNavy,
         E::Contains);
}

void TestKord4Sequences::pictureFacts() {
    QFETCH(int, button);
    QFETCH(int, ms);
    QFETCH(QRect, area);
    QFETCH(Colour, colour);
    QFETCH(Expect, expect);
    Fixture f;
    f.play(button, ms);
    QVERIFY(holds(f.surface(), area, colour, expect));
}

void TestKord4Sequences::stepCounters_data() {
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("ms");
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("zaehler");
    QTest::addColumn<int>("hub");
    QTest::addColumn<int>("timer");
    QTest::addColumn<bool>("startEnabled");

    // Gluing: sequencer Timer1; Timer2 stripping, Timer4 sliding, Timer3 centring, Timer5
    // adhesive.
    QTest::newRow("gluing: sequencer not started") << 1 << 0 << 1 << 0 << 0 << 1 << false;
    QTest::newRow("gluing: first step before 2 s") << 1 << kStep - 1 << 1 << 0 << 0 << 1 << false;
    QTest::newRow("gluing: stripping not handed over") << 1 << kStep << 1 << 0 << 0 << 2 << false;
    QTest::newRow("gluing: stripping tick not 15 ms")
        << 1 << kStep + 15 << 1 << 1 << 0 << 2 << false;
    QTest::newRow("gluing: stripping ends early")
        << 1 << glue::kStripped - 15 << 1 << 166 << 0 << 2 << false;
    QTest::newRow("gluing: stripping overruns 166")
        << 1 << glue::kStripped << 2 << 166 << 0 << 1 << false;
    QTest::newRow("gluing: cleaving step wrong")
        << 1 << glue::kCleavingText << 3 << 166 << 0 << 1 << false;
    QTest::newRow("gluing: cut steps wrong") << 1 << glue::kRightCut << 5 << 166 << 0 << 1 << false;
    QTest::newRow("gluing: sliding not started")
        << 1 << glue::kClamping << 5 << 0 << 0 << 4 << false;
    QTest::newRow("gluing: sliding overruns 16") << 1 << glue::kSlid << 6 << 16 << 0 << 1 << false;
    QTest::newRow("gluing: centring not started")
        << 1 << glue::kCentringStart << 6 << 16 << 0 << 3 << false;
    QTest::newRow("gluing: centring ends early")
        << 1 << glue::kCentred - 25 << 6 << 16 << 6 << 3 << false;
    QTest::newRow("gluing: centring not ended at Hub 7")
        << 1 << glue::kCentred << 7 << 16 << 7 << 1 << false;
    QTest::newRow("gluing: adhesive not started")
        << 1 << glue::kAdhesiveText << 7 << 0 << 7 << 5 << false;
    QTest::newRow("gluing: adhesive overruns 41")
        << 1 << glue::kGlued << 8 << 41 << 7 << 1 << false;
    QTest::newRow("gluing: securing steps wrong")
        << 1 << glue::kSleeve << 10 << 41 << 7 << 1 << false;
    QTest::newRow("gluing: ends early") << 1 << glue::kEnd - 1 << 10 << 41 << 7 << 1 << false;
    QTest::newRow("gluing: does not end at its nominal time")
        << 1 << glue::kEnd << 10 << 41 << 7 << 0 << true;
    QTest::newRow("gluing: something ticks after the end")
        << 1 << glue::kEnd + 60000 << 10 << 41 << 7 << 0 << true;

    // Welding: sequencer Timer6; Timer7 stripping, Timer8 sliding, Timer9 centring, Timer10
    // arc.
    QTest::newRow("welding: sequencer not started") << 2 << 0 << 1 << 0 << 0 << 6 << false;
    QTest::newRow("welding: stripping not handed over") << 2 << kStep << 1 << 0 << 0 << 7 << false;
    QTest::newRow("welding: stripping overruns 166")
        << 2 << weld::kStripped << 2 << 166 << 0 << 6 << false;
    QTest::newRow("welding: sliding not started")
        << 2 << weld::kClamping << 5 << 0 << 0 << 8 << false;
    QTest::newRow("welding: sliding ends at 16 columns")
        << 2 << weld::kClamping + 17 * 25 << 5 << 17 << 0 << 8 << false;
    QTest::newRow("welding: sliding overruns 20") << 2 << weld::kSlid << 6 << 20 << 0 << 6 << false;
    QTest::newRow("welding: centring not started")
        << 2 << weld::kCentringStart << 6 << 20 << 0 << 9 << false;
    QTest::newRow("welding: centring not ended at Hub 7")
        << 2 << weld::kCentred << 7 << 20 << 7 << 6 << false;
    QTest::newRow("welding: arc timer not started")
        << 2 << weld::kArcText << 7 << 0 << 7 << 10 << false;
    QTest::newRow("welding: arc timer not 2 s")
        << 2 << weld::kArcIdle - 1 << 7 << 0 << 7 << 10 << false;
    QTest::newRow("welding: arc's idle tick missing")
        << 2 << weld::kArcIdle << 7 << 1 << 7 << 10 << false;
    QTest::newRow("welding: arc tick missing") << 2 << weld::kArc << 7 << 2 << 7 << 10 << false;
    QTest::newRow("welding: splice does not hand back")
        << 2 << weld::kSplice << 8 << 3 << 7 << 6 << false;
    QTest::newRow("welding: ends early") << 2 << weld::kEnd - 1 << 10 << 3 << 7 << 6 << false;
    QTest::newRow("welding: does not end at its nominal time")
        << 2 << weld::kEnd << 10 << 3 << 7 << 0 << true;
}

// Phase, Zaehler, Hub, the one running timer and the start button's state at given moments.
void TestKord4Sequences::stepCounters() {
    QFETCH(int, button);
    QFETCH(int, ms);
    QFETCH(int, phase);
    QFETCH(int, zaehler);
    QFETCH(int, hub);
    QFETCH(int, timer);
    QFETCH(bool, startEnabled);
    Fixture f;
    f.play(button, ms);
    QCOMPARE(U4::Phase, phase);
    QCOMPARE(U4::Zaehler, zaehler);
    QCOMPARE(U4::Hub, hub);
    QCOMPARE(f.enabledTimer(), timer);
    QCOMPARE((button == 1 ? f.bild->Button1 : f.bild->Button2)->isEnabled(), startEnabled);
    // The other start button and the connector button stay usable throughout.
    QVERIFY((button == 1 ? f.bild->Button2 : f.bild->Button1)->isEnabled());
    QVERIFY(f.bild->Button3->isEnabled());
}

void TestKord4Sequences::arcTimersFirstTickDrawsNothing() {
    Fixture f;
    f.play(2, weld::kArcIdle - 1);
    const QImage before = f.picture();
    f.clock.advance(1);
    QCOMPARE(U4::Zaehler, 1); // the tick did happen
    QCOMPARE(f.picture(), before);
}

void TestKord4Sequences::sleeveHatchRunsInItsDirections_data() {
    bothSequencesAtTheirEnd("ms");
}

// Above the sleeve the hatch runs from bottom left to top right, below it from top left to
// bottom right: along each hatch line the next pixel is navy too.
void TestKord4Sequences::sleeveHatchRunsInItsDirections() {
    QFETCH(int, button);
    QFETCH(int, ms);
    Fixture f;
    f.play(button, ms);
    const draw::Surface& s = f.surface();
    struct Band {
        QRect rect;
        int dy; // row step along a hatch line, going right
    };
    for (const Band& band :
         {Band{QRect(210, 361, 380, 10), -1}, Band{QRect(210, 430, 380, 10), 1}}) {
        int navy = 0;
        for (int y = band.rect.top(); y <= band.rect.bottom(); ++y) {
            for (int x = band.rect.left(); x < band.rect.right(); ++x) {
                if (s.pixel(x, y) != clNavy) {
                    continue;
                }
                ++navy;
                const int ny = y + band.dy;
                if (band.rect.contains(x + 1, ny)) {
                    QVERIFY2(s.pixel(x + 1, ny) == clNavy,
                             qPrintable(QStringLiteral("hatch broken at (%1, %2)").arg(x).arg(y)));
                }
            }
        }
        // Lines 8 pixels apart: about one pixel in eight.
        const int area = band.rect.width() * band.rect.height();
        QVERIFY(navy > area / 10);
        QVERIFY(navy < area / 6);
    }
}

void TestKord4Sequences::replayAfterTheEndStartsAfresh_data() {
    bothSequencesAtTheirEnd("end");
}

void TestKord4Sequences::replayAfterTheEndStartsAfresh() {
    QFETCH(int, button);
    QFETCH(int, end);
    Fixture f;
    f.play(button, 0);
    const QImage setup = f.picture();
    f.clock.advance(end);
    const QImage finished = f.picture();

    f.play(button, 0);
    QCOMPARE(f.picture(), setup);
    QCOMPARE(U4::Phase, 1);
    // Nothing changes for 2 s plus one stripping tick; then the first column goes.
    f.clock.advance(kStep + 15 - 1);
    QCOMPARE(f.picture(), setup);
    f.clock.advance(1);
    QVERIFY(holds(f.surface(), QRect(215, 370, 1, 10), clWhite, Expect::All));
    QVERIFY(holds(f.surface(), QRect(216, 370, 1, 10), clSilver, Expect::All));
    // And it plays to the same end picture again.
    f.clock.advance(end - kStep - 15);
    QCOMPARE(f.picture(), finished);
}

void TestKord4Sequences::disabledStartButtonIgnoresPresses() {
    // The unit's counters are shared by all screens: play the reference to its end first.
    QImage reference;
    {
        Fixture r;
        r.play(1, glue::kEnd);
        reference = r.picture();
    }
    Fixture f;
    f.play(1, glue::kCentringStart + 50);
    const int hub = U4::Hub;
    f.bild->Button1->click(); // disabled while gluing runs
    QCOMPARE(U4::Hub, hub);
    QCOMPARE(f.enabledTimer(), 3);
    f.clock.advance(glue::kEnd - glue::kCentringStart - 50);
    QCOMPARE(f.picture(), reference);
}

QTEST_MAIN(TestKord4Sequences)
#include "tst_kord4_sequences.moc"
