// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures of the three diagrams: the frame as a start button draws it, the paths of the
// finished rays, and the texts where they stand, in their font, colour and background.

#include "Kord3TestSupport.h"

#include <set>
#include <string>
#include <vector>

using namespace kord3test;
using namespace kord;
using chaptertest::colourName;
using chaptertest::coloursIn;
using chaptertest::Expect;
using chaptertest::holds;
using kordtest::Rect;

namespace {

// Plays the diagram to its end on a fresh screen.
struct Finished : Chapter3 {
    explicit Finished(int diagram) {
        start(diagram);
        playToEnd();
    }
};

// The name is an owned string because framePixels joins it at run time from the diagram and the
// check; the other tables here point to literals.
struct FramePixelRow {
    std::string name;
    int diagram;
    int x;
    int y;
    Colour colour;
};

// Spreads the same 22 checks over the three diagrams, which makes 66 rows. The measures in the
// inner table differ between the diagrams; a coordinate written as a plain number holds for all
// three, for instance the cladding edges in rows 150 and 250.
std::vector<FramePixelRow> framePixels() {
    const struct {
        const char* name;
        Diagram diagram;
        // underlineEnd and panelBottom are exclusive, the first column or row past the shape,
        // while coreTop and coreBottom are rows that are drawn themselves. For step-index the
        // underline covers columns 30 to 499 and the panel rows 40 to 514, but the core boundaries
        // lie in rows 165 and 235.
        int underlineEnd, panelTop, panelBottom, coreTop, coreBottom;
    } frames[] = {{"step-index", StepIndex, 500, 40, 515, 165, 235},
                  {"graded-index", GradedIndex, 535, 45, 515, 175, 225},
                  {"monomode", Monomode, 500, 45, 525, 199, 201}};
    std::vector<FramePixelRow> rows;
    for (const auto& f : frames) {
        const auto row = [&f, &rows](const char* what, int x, int y, Colour colour) {
            rows.push_back({std::string(f.name) + ": " + what, f.diagram, x, y, colour});
        };
        row("silver corner", 3, 3, clSilver);
        row("silver below the panel", 400, f.panelBottom, clSilver);
        row("underline starts at 30", 30, 35, clBlue);
        // This check and the next fix the length to the pixel: monomode is blue at 499 and silver
        // at 500.
        row("underline's last pixel", f.underlineEnd - 1, 35, clBlue);
        row("underline ends", f.underlineEnd, 35, clSilver);
        row("panel's top row", 10, f.panelTop, clWhite);
        row("silver above the panel", 10, f.panelTop - 1, clSilver);
        row("panel's bottom row", 779, f.panelBottom - 1, clWhite);
        row("silver right of the panel", 780, 300, clSilver);
        row("upper cladding edge", 300, 150, clBlack);
        row("lower cladding edge", 300, 250, clBlack);
        row("cladding edge ends before 625", 625, 250, clWhite);
        row("upper core boundary", 300, f.coreTop, clBlack);
        row("lower core boundary", 300, f.coreBottom, clBlack);
        // The boundary runs from column 100 to column 624, which is 525 pixels. In monomode the
        // two boundaries are rows 199 and 201, so the core between them is the single row 200.
        row("core boundary's last pixel", 624, f.coreTop, clBlack);
        row("core boundary starts at 100", 99, f.coreTop, clWhite);
        row("vertical time axis from 300", 30, 300, clBlack);
        row("vertical time axis above 300", 30, 299, clWhite);
        // Columns 299 and 450 are the solid neighbours of the dotted stretch from 300 to 449. A
        // single pixel inside that stretch may be black or white depending on the dot pattern, so
        // kFrameAreas checks it as an area instead.
        row("time axis solid before 300", 299, 350, clBlack);
        row("time axis solid from 450", 450, 350, clBlack);
        row("tip of the time axis", 765, 350, clBlack);
        row("time axis ends at its tip", 766, 350, clWhite);
    }
    return rows;
}

class FramePixels : public ::testing::TestWithParam<FramePixelRow> {};

// The pixel is read straight after start, before the test plays a tick, so the frame is seen
// without rays. Comparing through colourName puts names into a failure message instead of raw
// values.
TEST_P(FramePixels, Row) {
    const FramePixelRow& row = GetParam();
    Chapter3 ch;
    ch.start(row.diagram);
    EXPECT_EQ(colourName(ch.surface().pixel(row.x, row.y)), colourName(row.colour));
}
KORD_ROWS(FramePixels, framePixels());

// Expected of a dotted or dash-dotted line on the white panel. Both colours have to occur: a solid
// line would yield black alone and a missing one white alone.
const std::set<Colour> kStyled{clBlack, clWhite};
const std::set<Colour> kWhite{clWhite};
const std::set<Colour> kBlack{clBlack};

// The areas are given as left, top, width, height. {80, 200, 630, 1} thus covers columns 80 to
// 709, and the row that starts at column 710 begins exactly where it stops.
struct FrameAreaRow {
    const char* name;
    int diagram;
    Rect area;
    std::set<Colour> colours; // exactly these colours in the area
};

// In monomode the axis is tested in pieces because row 200 is also the core: dash-dotted from 50
// to 99 and from 626 to 709, plain white from 101 to 624. The end face columns 100 and 625 belong
// to none of these pieces.
const FrameAreaRow kFrameAreas[] = {
    {"step-index: dash-dotted axis through the fibre", StepIndex, {80, 200, 630, 1}, kStyled},
    {"graded-index: dash-dotted axis through the fibre", GradedIndex, {80, 200, 630, 1}, kStyled},
    {"graded-index: axis ends before 710", GradedIndex, {710, 200, 70, 1}, kWhite},
    {"monomode: axis before the fibre", Monomode, {50, 200, 50, 1}, kStyled},
    {"monomode: no axis in the core", Monomode, {101, 200, 524, 1}, kWhite},
    {"monomode: axis after the fibre", Monomode, {626, 200, 84, 1}, kStyled},
    {"monomode: nothing before 50", Monomode, {10, 200, 40, 1}, kWhite},
    {"sending end face dotted", StepIndex, {100, 151, 1, 99}, kStyled},
    {"receiving end face dotted", GradedIndex, {625, 151, 1, 99}, kStyled},
    {"time axis dotted from 300 to 449", Monomode, {300, 350, 150, 1}, kStyled},
    {"time axis solid from 450 to 765", StepIndex, {450, 350, 316, 1}, kBlack},
    {"arrow head of the vertical axis", GradedIndex, {27, 301, 3, 5}, kStyled},
    {"arrow head of the time axis", Monomode, {759, 351, 6, 2}, kStyled},
    {"vertical time axis solid", StepIndex, {30, 300, 1, 51}, kBlack},
};

class FrameAreas : public ::testing::TestWithParam<FrameAreaRow> {};

// Comparing whole sets fails on a missing colour as well as on one that does not belong there.
TEST_P(FrameAreas, Row) {
    const FrameAreaRow& row = GetParam();
    Chapter3 ch;
    ch.start(row.diagram);
    EXPECT_EQ(coloursIn(ch.surface(), row.area), row.colours);
}
KORD_ROWS(FrameAreas, kFrameAreas);

struct RayPixelRow {
    const char* name;
    int diagram;
    int x;
    int y;
    Colour colour;
};

// The expected rows follow from straight segments between the core boundaries. Red climbs 70 rows
// from (200, 235) to (500, 165), which is 70/300 of a row per column. The remaining 125 columns to
// the end face bring it down 29.17 rows from 165, hence row 194 at column 625. The same slope
// taken back 100 columns from column 200 gives 211.67, hence the entry at 212.
const RayPixelRow kRayPixels[] = {
    // The blue ray is set last at the sending point.
    {"step-index: sending point", StepIndex, 50, 200, clBlue},
    // Before the fibre the blue ray climbs one row per 10 columns; halves go to the even row.
    {"step-index: blue at x 75, 2.5 rows up to 198", StepIndex, 75, 198, clBlue},
    {"step-index: blue at x 75 not at 197", StepIndex, 75, 197, clWhite},
    {"step-index: blue at x 95, 4.5 rows up to 196", StepIndex, 95, 196, clBlue},
    {"step-index: red enters at 212", StepIndex, 100, 212, clRed},
    {"step-index: blue enters at 195", StepIndex, 100, 195, clBlue},
    {"step-index: red meets the lower core boundary at 200", StepIndex, 200, 235, clRed},
    {"step-index: red meets the upper core boundary at 500", StepIndex, 500, 165, clRed},
    {"step-index: red arrives at 194", StepIndex, 625, 194, clRed},
    {"step-index: blue meets the upper core boundary at 400", StepIndex, 400, 165, clBlue},
    {"step-index: blue arrives at 187", StepIndex, 625, 187, clBlue},
    {"step-index: lime arrives on the axis", StepIndex, 625, 200, clLime},
    {"step-index: red stops at the end face", StepIndex, 626, 194, clWhite},
    {"graded-index: red enters at 212", GradedIndex, 100, 212, clRed},
    {"graded-index: blue enters at 182", GradedIndex, 100, 182, clBlue},
    {"graded-index: lime enters at 194", GradedIndex, 100, 194, clLime},
    {"graded-index: red arrives at 216", GradedIndex, 625, 216, clRed},
    {"graded-index: blue arrives at 193", GradedIndex, 625, 193, clBlue},
    {"graded-index: lime arrives at 209", GradedIndex, 625, 209, clLime},
    {"monomode: arrives on the axis", Monomode, 625, 200, clFuchsia},
};

class FinishedRayPixels : public ::testing::TestWithParam<RayPixelRow> {};

TEST_P(FinishedRayPixels, Row) {
    const RayPixelRow& row = GetParam();
    Finished ch(row.diagram);
    EXPECT_EQ(colourName(ch.surface().pixel(row.x, row.y)), colourName(row.colour));
}
KORD_ROWS(FinishedRayPixels, kRayPixels);

struct WaveRow {
    const char* name;
    Colour colour;
    int top;
    int bottom;
};

// The waves swing about the axis in row 200, so each pair is 200 minus and plus the amplitude: 23
// gives 177 and 223.
const WaveRow kWaves[] = {
    {"red: amplitude 20", clRed, 180, 220},
    {"blue: amplitude 23", clBlue, 177, 223},
    {"lime: amplitude 14", clLime, 186, 214},
};

class GradedIndexWaveRows : public ::testing::TestWithParam<WaveRow> {};

// Inside the fibre each wave keeps to its band of rows and reaches both edges of it.
TEST_P(GradedIndexWaveRows, Row) {
    const WaveRow& row = GetParam();
    Finished ch(GradedIndex);
    // Columns 101 to 625 and rows 151 to 249: between the cladding edges, behind the sending end
    // face, and including the column in which the rays arrive.
    const Rect fibre{101, 151, 525, 99};
    // Both edges belong to the band, hence the + 1: red has 220 - 180 + 1 = 41 rows.
    const Rect band{101, row.top, 525, row.bottom - row.top + 1};
    // The band lies inside the fibre, so equal counts mean that no pixel of this colour is outside
    // the band. Two counts of zero would be equal as well; the checks of the edge rows rule that
    // out and also catch a wave that is too flat.
    EXPECT_EQ(chaptertest::countPixels(ch.surface(), band, row.colour),
              chaptertest::countPixels(ch.surface(), fibre, row.colour));
    EXPECT_TRUE(holds(ch.surface(), Rect{101, row.top, 525, 1}, row.colour, Expect::Contains));
    EXPECT_TRUE(holds(ch.surface(), Rect{101, row.bottom, 525, 1}, row.colour, Expect::Contains));
}
KORD_ROWS(GradedIndexWaveRows, kWaves);

TEST(Kord3Pictures, MonomodeRayIsOnePixelPerColumn) {
    Finished ch(Monomode);
    EXPECT_TRUE(holds(ch.surface(), Rect{50, 200, 576, 1}, clFuchsia, Expect::All));
    // The row above finds columns 50 to 625 filled, which is 576 pixels; the same count over the
    // panel's width proves that no fuchsia pixel lies off the axis. The area ends at row 249 and
    // so leaves out the launch and arrival lines, which stand on the time axis in rows 311 to 350.
    EXPECT_EQ(chaptertest::countPixels(ch.surface(), Rect{10, 151, 770, 99}, clFuchsia), 576);
}

struct HeadingRow {
    const char* name;
    int diagram;
    const char* heading;
};

const HeadingRow kHeadings[] = {
    {"step-index", StepIndex, "3.1. Ausbreitung der Lichtstrahlen in Stufenindexfasern"},
    {"graded-index", GradedIndex, "3.2. Ausbreitung der Lichtstrahlen in Gradientenindexfasern"},
    {"monomode", Monomode, "3.3. Ausbreitung der Lichtstrahlen in Monomodefasern"},
};

class Headings : public ::testing::TestWithParam<HeadingRow> {};

// Arial 14 pt in blue on silver; the underline in row 35 runs through the descenders.
TEST_P(Headings, Row) {
    const HeadingRow& row = GetParam();
    Chapter3 ch;
    ch.start(row.diagram);
    // The heading is there as soon as the diagram starts, so no tick is played. The last argument,
    // 34, is the row just above the underline.
    EXPECT_TRUE(showsText(ch.surface(), 30, 15, row.heading, "Arial", 14, clBlue, clSilver, 34));
}
KORD_ROWS(Headings, kHeadings);

constexpr const char* kArial = "Arial";
// In the Symbol font the letter m is drawn as the Greek mu, so the µ of "6 µm" is looked for as an
// "m" in this font.
constexpr const char* kSymbol = "Symbol";

struct TextRow {
    const char* name;
    int diagram;
    int x;
    int y;
    const char* text;
    const char* font;
    int points;
    Colour colour;
    Colour background;
};

// Some positions follow from the rays. The launch marks start at 92, 8 columns left of the launch
// at 100; in monomode the arrival line is at 625 and its marks start at 617, again 8 less. The
// subscripts stand 14 further right, at 106 and 631.
const TextRow kTexts[] = {
    // On the white panel.
    {"sending end", StepIndex, 50, 265, "Sendeort", kArial, 11, clBlue, clWhite},
    {"receiving end", Monomode, 625, 265, "Empfangsort", kArial, 11, clBlue, clWhite},
    {"t at the time axis", GradedIndex, 760, 355, "t", kArial, 10, clBlack, clWhite},
    {"launch marks", StepIndex, 92, 360, ">|<", kArial, 10, clBlack, clWhite},
    {"launch subscript 1", Monomode, 106, 380, "1", kArial, 8, clBlack, clWhite},

    {"step-index: Modendispersion 11 pt", StepIndex, 50, 40, "Modendispersion:", kArial, 11,
     clBlack, clWhite},
    {"step-index: T1 in the text", StepIndex, 590, 85, "1", kArial, 8, clBlack, clWhite},
    {"step-index: T2 in the text", StepIndex, 115, 105, "2", kArial, 8, clBlack, clWhite},
    {"step-index: t max in the text", StepIndex, 141, 105, "max", kArial, 8, clBlack, clWhite},
    {"step-index: t min in the text", StepIndex, 177, 105, "min", kArial, 8, clBlack, clWhite},
    {"step-index: example sentence", StepIndex, 50, 125,
     "Das soll folgendes Beispiel mit drei ausgewählten Moden deutlich machen:", kArial, 10,
     clBlack, clWhite},
    {"step-index: t of the lime arrival", StepIndex, 625, 355, "t", kArial, 10, clBlack, clWhite},
    {"step-index: min of the lime arrival", StepIndex, 632, 360, "min", kArial, 8, clBlack,
     clWhite},
    {"step-index: max of the red arrival", StepIndex, 712, 360, "max", kArial, 8, clBlack, clWhite},
    {"step-index: widened pulse", StepIndex, 652, 355, "<-------->", kArial, 10, clBlack, clWhite},
    {"step-index: T2 under it", StepIndex, 681, 380, "2", kArial, 8, clBlack, clWhite},
    {"step-index: first closing line", StepIndex, 50, 410,
     "Die Dispersion bestimmt wesentlich die relativ geringe Reichweite bzw. "
     "Übertragungsbandbreite der Stufenindex-LWL.",
     kArial, 10, clBlack, clWhite},
    {"step-index: pointer to the other fibres in blue", StepIndex, 150, 490,
     "(-->) Gradientenindex- oder (-->) Monomode-Fasern.", kArial, 10, clBlue, clWhite},

    {"graded-index: last line of the introduction", GradedIndex, 50, 110,
     "(optische Dichte) kleiner wird.", kArial, 10, clBlack, clWhite},
    {"graded-index: bracket left", GradedIndex, 616, 355, ">|", kArial, 10, clBlack, clWhite},
    {"graded-index: bracket right", GradedIndex, 639, 355, "|<", kArial, 10, clBlack, clWhite},
    {"graded-index: T2", GradedIndex, 635, 380, "2", kArial, 8, clBlack, clWhite},
    {"graded-index: last closing line", GradedIndex, 50, 480,
     "nach außen hin immer geringer. Insgesamt ist sie um einiges niedriger als die der "
     "Stufenindexfaser.",
     kArial, 10, clBlack, clWhite},

    {"monomode: 6 µm", Monomode, 333, 68, "m", kSymbol, 11, clBlack, clWhite},
    {"monomode: 10 µm", Monomode, 475, 68, "m", kSymbol, 11, clBlack, clWhite},
    {"monomode: arrival marks as wide as the launch", Monomode, 617, 360, ">|<", kArial, 10,
     clBlack, clWhite},
    {"monomode: T2", Monomode, 631, 380, "2", kArial, 8, clBlack, clWhite},
    {"monomode: chromatic dispersion in red", Monomode, 50, 390, "Chromatische Dispersion:", kArial,
     11, clRed, clWhite},
    {"monomode: last line in the taller panel", Monomode, 50, 510,
     "nungen von Bedeutung. Sie wird physikalisch in Materialdispersion und "
     "Wellenleiterdispersion unterschieden.",
     kArial, 10, clBlack, clWhite},
};

class Texts : public ::testing::TestWithParam<TextRow> {};

// The closing texts come at the end of a diagram, so it is played through before a text is looked
// for.
TEST_P(Texts, Row) {
    const TextRow& row = GetParam();
    Finished ch(row.diagram);
    EXPECT_TRUE(showsText(ch.surface(), row.x, row.y, row.text, row.font, row.points, row.colour,
                          row.background));
}
KORD_ROWS(Texts, kTexts);

} // namespace
