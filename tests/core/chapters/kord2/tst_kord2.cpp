// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 2: the page, the back button and the three fibre-structure pictures.

#include "chapters/kord2/UnitKord2.h"
#include "core/chapters/ChapterTest.h"
#include "core/chapters/SurfaceTest.h"
#include "draw/GlyphText.h"
#include "draw/Surface.h"

#include <string>
#include <utility>
#include <vector>

using namespace kord;
using chapters::TBild2;
using chaptertest::Expect;
using chaptertest::holds;
using chaptertest::Picture;
using kordtest::geometryOf;
using kordtest::Rect;

namespace {

// Drives the chapter 2 screen as a user would: opens the page, presses a picture button, goes back
// and leaves, then reads controls and pixels to see what happened. Expected pixels come from fixed
// regions and colours, from a text drawn alone, or from freshPicture, which draws on a screen of
// its own. Pictures are numbered 0 to 2, and that number indexes the buttons, the names and the
// table data alike. The page flag Textseite is global and outlives a screen, so a test that checks
// it has to mind which screen was opened last.
struct Fixture : chaptertest::ChapterFixture<TBild2> {
    forms::Button* pictureButton(int picture) const {
        forms::Button* buttons[] = {bild->Button1, bild->Button2, bild->Button3};
        // There is no range check: `picture` must be 0, 1 or 2. The -1 that SequenceRow uses for
        // the back button has to be handled before this is called.
        return buttons[picture];
    }
};

// The picture a fresh screen draws for one button.
Picture freshPicture(int picture) {
    // The one press falls on a screen that has drawn nothing yet, so no remains of another picture
    // can be in the result. The screen is gone when this returns; the picture is handed back by
    // value and can be compared later.
    Fixture f;
    f.pictureButton(picture)->click();
    return f.picture();
}

// The pixels of `box`, which lies within the surface.
Picture pixelsIn(const draw::Surface& surface, const Rect& box) {
    // Pixels are appended row by row from the top, left to right. right() and bottom() are
    // inclusive, so a box 20 wide and 11 high gives 220 entries. Nothing is clipped here, which is
    // why a caller has to make sure that the box fits.
    Picture part;
    part.width = box.width;
    part.height = box.height;
    for (int y = box.top; y <= box.bottom(); ++y) {
        for (int x = box.left; x <= box.right(); ++x) {
            part.pixels.push_back(surface.pixel(x, y));
        }
    }
    return part;
}

// The order matters: entry p must name the picture that pictureButton(p) draws, because the row
// builders below pair name and number by this index.
const char* const kPictureNames[] = {"step-index", "graded-index", "monomode"};

// Where the items of the picture table draw, in any of the three pictures; everything outside
// is the common drawing.
const Rect kItemAreas[] = {
    {30, 14, 570, 25}, // H: the heading
    {349, 40, 132, 1}, // U: the end of its underline
    // C1, C2 up to E: the core's dotted edges
    {70, 170, 308, 1},
    {70, 180, 308, 1},
    {70, 197, 308, 1},
    {70, 203, 308, 1},
    {70, 220, 308, 1},
    {70, 230, 308, 1},
    {55, 170, 31, 61},   // [L]
    {415, 170, 31, 61},  // [R]
    {130, 151, 80, 49},  // [M1] [M2] [K1] [K2]: "Mantel n_m", "Kern n_k"
    {518, 144, 30, 115}, // [T]: the radius marks' numbers
    {548, 170, 2, 61},   // [T]: their ticks
    {655, 205, 20, 11},  // [X15]: "1.5"
    {547, 150, 90, 101}, // [P]: the profile
    {595, 205, 66, 16},  // [P]: its labels
    {50, 360, 742, 165}, // [A] [B] [S1] [S2] [Q] [U2]: paragraph and examples
};

// One matching area is enough, so areas may overlap, as the dotted edge on row 170 and the box of
// the left core face do. Widening an area takes its pixels out of the comparison in
// PicturesAgreeOutsideTheTableItems.
bool inItemArea(int x, int y) {
    for (const Rect& area : kItemAreas) {
        if (area.contains(x, y)) {
            return true;
        }
    }
    return false;
}

TEST(Kord2, OpensOnThePageWithEmptyImage) {
    // Set to the opposite value first: a 1 left over from an earlier test would otherwise pass
    // even if opening the screen did not set the flag.
    chapters::UnitKord6::Textseite = 0;
    Fixture f;
    EXPECT_EQ(chapters::UnitKord6::Textseite, 1);
    EXPECT_EQ(f.bild->caption(), "Aufbau der Lichtwellenleiter");
    EXPECT_EQ(f.bild->left(), 100);
    EXPECT_EQ(f.bild->top(), 50);
    // The image control stands over the page from the start but holds no bitmap yet.
    EXPECT_TRUE(f.bild->Image1->isVisible());
    EXPECT_EQ(geometryOf(*f.bild->Image1), (Rect{0, 0, 792, 573}));
    EXPECT_FALSE(f.bild->Image1->hasCanvas());
    for (const forms::Label* label : f.bild->labels()) {
        EXPECT_TRUE(label->isVisible()) << label->name();
    }
    EXPECT_EQ(f.bild->Button4->caption(), "Zurück zum Menü");
    EXPECT_EQ(f.bild->enabledTimers(), 0);
    const std::pair<forms::Button*, const char*> buttons[] = {
        {f.bild->Button1, "Stufenindex-LWL"},
        {f.bild->Button2, "Gradientenindex-LWL"},
        {f.bild->Button3, "Monomode-LWL"}};
    // The buttons stand edge to edge, 110 wide, at 180, 290 and 400. The next free column is 510,
    // where the back button is expected.
    int left = 180;
    for (const auto& [button, caption] : buttons) {
        EXPECT_EQ(button->caption(), caption);
        EXPECT_EQ(geometryOf(*button), (Rect{left, 545, 110, 25}));
        left += 110;
    }
    EXPECT_EQ(geometryOf(*f.bild->Button4), (Rect{510, 545, 110, 25}));
}

struct PageLabelRow {
    const char* name;
    const char* label;
    Rect geometry;
    int pixelHeight;
    bool bold;
    bool underline;
    const char* caption;
};

// Captions are compared with their blanks and hyphens as they stand, so "we- sentlichen" keeps
// both inside the word. The blocks Label2, Label4, Label5 and Label6 follow each other without a
// gap: 80 + 40 = 120, 120 + 58 = 178, 178 + 58 = 236. A new height for one of them means new tops
// for those below it.
const PageLabelRow kPageLabels[] = {
    {"Label1 heading",
     "Label1",
     {50, 25, 673, 25},
     21,
     false,
     true,
     "2. Aufbau der Lichtwellenleiter"},
    {"Label2 hyphenation kept",
     "Label2",
     {50, 80, 670, 40},
     16,
     true,
     false,
     "In diesem Abschnitt werden die verschiedenen Typen der "
     "Lichtwellenleiter und die we- sentlichen Unterschiede ihres Aufbaus "
     "vorgestellt."},
    {"Label4 two blanks and trailing blank",
     "Label4",
     {50, 120, 670, 58},
     16,
     true,
     false,
     "Ein Lichtwellenleiter setzt sich aus dem Kern und dem Mantel "
     "zusammen.  Beide beste- hen aus Glas mit unterschiedlicher Brechzahl, "
     "die schon bei der Herstellung untrennbar miteinander verbunden "
     "werden. "},
    {"Label5 umlaut",
     "Label5",
     {50, 178, 670, 58},
     16,
     true,
     false,
     "Dazu wird im Brennofen ein zylindrischer Glasblock mit mehreren "
     "Zentimetern Durch- messer erzeugt, der bereits das Brechzahlprofil "
     "des zukünftigen Lichtwellenleiters be- sitzt. Aus diesem wird dann in "
     "einem Lichtbogen der LWL gezogen."},
    {"Label6 sharp s",
     "Label6",
     {50, 236, 670, 58},
     16,
     true,
     false,
     "Außen wird der LWL mit einer meistens durchsichtigen Plasthülle, dem "
     "sogenannten Primärcoating überzogen. Darüber befinden sich dann "
     "Schichten zum Schutz gegen Druck- und Zugbelastung."},
    {"Label3 below the others",
     "Label3",
     {50, 400, 670, 50},
     16,
     true,
     false,
     "Hier werden noch keine Ausführungen über die Wirkmechanismen "
     "gemacht. Sehen sie sich dazu bitte die anderen Abschnitte an."},
};

class PageLabels : public ::testing::TestWithParam<PageLabelRow> {};

TEST_P(PageLabels, Row) {
    const PageLabelRow& row = GetParam();
    Fixture f;
    chaptertest::expectPageLabel(*f.bild, row.label, row.geometry, row.caption, row.pixelHeight,
                                 row.bold, row.underline);
}
KORD_ROWS(PageLabels, kPageLabels);

struct PictureRow {
    std::string name;
    int picture;
};

std::vector<PictureRow> eachPicture() {
    std::vector<PictureRow> rows;
    for (int p = 0; p < 3; ++p) {
        rows.push_back({kPictureNames[p], p});
    }
    return rows;
}

class PictureButtonShowsPictureBackReturnsThenCloses : public ::testing::TestWithParam<PictureRow> {
};

TEST_P(PictureButtonShowsPictureBackReturnsThenCloses, Row) {
    const int picture = GetParam().picture;
    // Taken before `f` is made, because opening a screen sets Textseite to 1. A reference screen
    // opened between the steps below would disturb the flag they check.
    const Picture direct = freshPicture(picture);
    Fixture f;
    f.pictureButton(picture)->click();
    EXPECT_EQ(chapters::UnitKord6::Textseite, 0);
    EXPECT_TRUE(f.bild->Image1->isVisible());
    for (const forms::Label* label : f.bild->labels()) {
        EXPECT_FALSE(label->isVisible()) << label->name();
    }
    // Button4 has two jobs, and its caption tells which one is due: "Zurück" leaves the picture
    // for the page, "Zurück zum Menü" closes the screen.
    EXPECT_EQ(f.bild->Button4->caption(), "Zurück");
    // Drawn at once, with nothing left running.
    EXPECT_EQ(f.bild->enabledTimers(), 0);
    EXPECT_EQ(f.picture(), direct);
    // Saved from this screen after it matched the reference, for the check that going back hides
    // the image without touching its pixels.
    const Picture shown = f.picture();

    // The first press only returns to the page. The screen stays open and the menu must not have
    // been called yet.
    f.bild->Button4->click();
    EXPECT_EQ(chapters::UnitKord6::Textseite, 1);
    EXPECT_FALSE(f.bild->Image1->isVisible());
    for (const forms::Label* label : f.bild->labels()) {
        EXPECT_TRUE(label->isVisible()) << label->name();
    }
    EXPECT_EQ(f.bild->Button4->caption(), "Zurück zum Menü");
    EXPECT_TRUE(f.bild->isVisible());
    EXPECT_EQ(f.menuShown, 0);
    EXPECT_EQ(f.picture(), shown); // kept while hidden

    // The second press comes from the page, so it closes the screen and brings up the menu exactly
    // once.
    f.bild->Button4->click();
    EXPECT_TRUE(f.bild->isClosed());
    EXPECT_EQ(f.menuShown, 1);
    EXPECT_TRUE(f.menu->isVisible());
}
KORD_ROWS(PictureButtonShowsPictureBackReturnsThenCloses, eachPicture());

struct PairRow {
    const char* name;
    int a;
    int b;
};

// Two pairs would be enough to prove all three pictures equal, but the third tells which one
// stands out: if monomode alone differs, both rows that include it fail and the first still
// passes.
const PairRow kPairs[] = {
    {"step-index vs graded-index", 0, 1},
    {"step-index vs monomode", 0, 2},
    {"graded-index vs monomode", 1, 2},
};

class PicturesAgreeOutsideTheTableItems : public ::testing::TestWithParam<PairRow> {};

TEST_P(PicturesAgreeOutsideTheTableItems, Row) {
    const PairRow& row = GetParam();
    const Picture first = freshPicture(row.a);
    const Picture second = freshPicture(row.b);
    // The sizes must agree before the loop, since an index worked out from the first picture's
    // width is used in both pixel lists.
    ASSERT_EQ(first.width, second.width);
    ASSERT_EQ(first.height, second.height);
    // Counts the pixels that were really looked at. Zero mismatches would also result if
    // kItemAreas grew until everything was skipped, so at least 792 * 573 / 2 = 226908 pixels must
    // be exceeded.
    int compared = 0;
    int mismatches = 0;
    std::string firstMismatch;
    for (int y = 0; y < first.height; ++y) {
        for (int x = 0; x < first.width; ++x) {
            if (inItemArea(x, y)) {
                continue;
            }
            ++compared;
            // Rows lie one after another: (10, 2) in a picture 792 wide is at 2 * 792 + 10 = 1594.
            // The cast comes first so that the product is already computed as std::size_t.
            const std::size_t at = static_cast<std::size_t>(y) * first.width + x;
            if (first.pixels[at] != second.pixels[at]) {
                // The post-increment makes this true once, for the first mismatch in reading
                // order. Later ones are just counted, so a failure reports both the extent and a
                // place to start looking.
                if (mismatches++ == 0) {
                    firstMismatch = "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
                }
            }
        }
    }
    EXPECT_EQ(mismatches, 0) << mismatches << " pixels differ, first at " << firstMismatch;
    // The comparison covers most of the surface, not just a corner of it.
    EXPECT_GT(compared, 792 * 573 / 2);
}
KORD_ROWS(PicturesAgreeOutsideTheTableItems, kPairs);

// One region, one colour and what that colour must do there. The name says what a failure means,
// so a row called "index curve drawn" passes when there is no curve.
struct ItemRow {
    std::string name;
    int picture;
    Rect area;
    Colour colour;
    Expect expect;
};

std::vector<ItemRow> tableItems() {
    struct Core {
        // U and E are exclusive ends, the first column after their line: with E at 377, the last
        // column in which an edge may show is 376. C1 and C2 are the rows of the upper and the
        // lower edge.
        int U, C1, C2, E;
        Rect L, R; // the core faces' boxes, from the table's, whose right and bottom are exclusive
    };
    // Indexed by picture number. In the monomode row the left box keeps all eight rows, because
    // maroon is merely looked for somewhere inside it. The right box is cut to rows 197 to 202,
    // because its first and last rows are tested singly and each must hold maroon.
    const Core cores[] = {
        {450, 170, 230, 377, Rect{55, 170, 30, 60}, Rect{415, 170, 30, 60}},
        {480, 180, 220, 377, Rect{58, 180, 24, 40}, Rect{418, 180, 24, 40}},
        // Core faces in 4 x 8 boxes: GDI leaves out the top and bottom rows of such narrow,
        // tall ellipses, so the drawn face spans rows 197 to 202.
        {350, 197, 203, 375, Rect{68, 196, 4, 8}, Rect{428, 197, 4, 6}},
    };
    std::vector<ItemRow> rows;
    for (int p = 0; p < 3; ++p) {
        const Core& c = cores[p];
        const std::string n = std::string(kPictureNames[p]) + ": ";
        // Two strips that meet at U fix the end of the underline to the pixel. For step-index, x
        // 30 to 449 must be navy throughout and x 450 to 489 silver throughout.
        rows.push_back({n + "underline too short", p, {30, 40, c.U - 30, 1}, clNavy, Expect::All});
        rows.push_back({n + "underline too long", p, {c.U, 40, 40, 1}, clSilver, Expect::All});
        // The edges are dotted, so a strip can be asked to contain maroon but not to be filled
        // with it. The core faces are maroon too, so the strips keep clear of them: they begin at
        // 100, right of the widest left face, which ends at 84, and stop at 403, before the right
        // faces, which begin at 415.
        for (int row : {c.C1, c.C2}) {
            const std::string edge = n + "core edge on row " + std::to_string(row);
            rows.push_back(
                {edge + " missing", p, {100, row, c.E - 100, 1}, clMaroon, Expect::Contains});
            rows.push_back(
                {edge + " runs past E", p, {c.E, row, 404 - c.E, 1}, clMaroon, Expect::None});
        }
        rows.push_back({n + "left core face missing", p, c.L, clMaroon, Expect::Contains});
        // Checks the four columns directly left of the face, x 51 to 54 for step-index. A single
        // maroon pixel there fails the row.
        rows.push_back({n + "left core face too wide",
                        p,
                        {c.L.left - 4, c.L.top, 4, c.L.height},
                        clMaroon,
                        Expect::None});
        // This row and the next three hold the right face in place vertically: maroon in its first
        // and last rows, none in the four rows beyond either. For graded-index that means maroon
        // in rows 180 and 219, and none in 176 to 179 or 220 to 223. An ellipse fills just part of
        // its top row, hence Contains.
        rows.push_back({n + "right core face top missing",
                        p,
                        {c.R.left, c.R.top, c.R.width, 1},
                        clMaroon,
                        Expect::Contains});
        rows.push_back({n + "right core face bottom missing",
                        p,
                        {c.R.left, c.R.bottom(), c.R.width, 1},
                        clMaroon,
                        Expect::Contains});
        rows.push_back({n + "right core face too high",
                        p,
                        {c.R.left, c.R.top - 4, c.R.width, 4},
                        clMaroon,
                        Expect::None});
        rows.push_back({n + "right core face too low",
                        p,
                        {c.R.left, c.R.bottom() + 1, c.R.width, 4},
                        clMaroon,
                        Expect::None});
        // The common drawing is there in every picture.
        rows.push_back(
            {n + "secondary coating missing", p, {130, 90, 240, 1}, clOlive, Expect::All});
        rows.push_back({n + "dotted primary coating missing",
                        p,
                        {120, 120, 200, 1},
                        clGreen,
                        Expect::Contains});
        // A dashed line has gaps, so it can be asked for Contains at most. The radius axis in the
        // next row is solid and must be black throughout rows 101 to 149, right down to where the
        // profile's area begins at 150.
        rows.push_back({n + "dashed axis missing", p, {250, 200, 100, 1}, clRed, Expect::Contains});
        rows.push_back({n + "radius axis missing", p, {550, 101, 1, 49}, clBlack, Expect::All});
    }
    // The index profile: a step at the core's edge, a curve, or a narrow step.
    const ItemRow profiles[] = {
        {"step-index: index step at x 635 missing", 0, {635, 171, 1, 58}, clBlack, Expect::All},
        {"step-index: index curve drawn", 0, {615, 183, 14, 8}, clBlack, Expect::None},
        {"step-index: cladding index runs into the core",
         0,
         {600, 175, 1, 24},
         clBlack,
         Expect::None},
        {"graded-index: index curve missing", 1, {615, 183, 14, 8}, clBlack, Expect::Contains},
        {"graded-index: index step drawn", 1, {635, 165, 5, 20}, clBlack, Expect::None},
        {"graded-index: cladding index below the core missing",
         1,
         {600, 221, 1, 29},
         clBlack,
         Expect::All},
        {"monomode: cladding index up to the core missing",
         2,
         {600, 151, 1, 46},
         clBlack,
         Expect::All},
        {"monomode: index step too wide", 2, {635, 171, 1, 25}, clBlack, Expect::None},
        {"monomode: index curve drawn", 2, {615, 183, 14, 8}, clBlack, Expect::None},
    };
    // The profile rows ask a picture for its own shape and for the absence of another's: the
    // window at x 615 to 628, rows 183 to 190, must hold black for graded-index and none for the
    // other two. With 16 rows for each picture and these 9, the table has 3 * 16 + 9 = 57.
    rows.insert(rows.end(), std::begin(profiles), std::end(profiles));
    return rows;
}

class TableItemsAreDrawnWhereGiven : public ::testing::TestWithParam<ItemRow> {};

TEST_P(TableItemsAreDrawnWhereGiven, Row) {
    const ItemRow& row = GetParam();
    // A new screen for each row, so that an item the picture fails to draw cannot be covered up by
    // one left over from another picture.
    Fixture f;
    f.pictureButton(row.picture)->click();
    EXPECT_TRUE(holds(f.surface(), row.area, row.colour, row.expect));
}
KORD_ROWS(TableItemsAreDrawnWhereGiven, tableItems());

struct TextRow {
    std::string name;
    int picture;
    int x;
    int y;
    int points;
    Colour colour;
    Colour background;
    std::string text;
};

std::vector<TextRow> tableTexts() {
    const char* const headings[] = {
        "2.1. Multimode-Stufenindex-Lichtwellenleiter",
        "2.2.Multimode-Gradientenindex-Lichtwellenleiter",
        "2.3. Monomode-Lichtwellenleiter",
    };
    const char* const examples[] = {
        "Beispielwerte für Stufenindex-LWL sind:",
        "Beispielwerte für Gradientenindex-LWL sind:",
        "Beispielwerte für Monomode-LWL sind:",
    };
    const char* const firstLines[] = {
        "Stufenindex-LWL waren ursprünglich der Prototyp der Glasfasern und "
        "wurden hauptsächlich im 1. Fenster,",
        "Gradientenindex-LWL werden vorrangig für kurze Strecken, z.B. in lokalen "
        "Netzen (LAN) bzw. im Orts-",
        "Monomode-LWL sind in der Regel als Stufenindexfaser ausgeführt. Ob nur "
        "ein Modus ausbreitungsfähig",
    };
    // The mark stands two pixels further right in the graded-index picture, so unlike the other
    // texts it needs an x for each picture.
    const int x15[] = {655, 657, 655};
    std::vector<TextRow> rows;
    for (int p = 0; p < 3; ++p) {
        const std::string n = std::string(kPictureNames[p]) + ": ";
        rows.push_back({n + "heading", p, 30, 15, 16, clNavy, clSilver, headings[p]});
        rows.push_back(
            {n + "examples' introduction", p, 50, 450, 12, clNavy, clSilver, examples[p]});
        rows.push_back(
            {n + "first paragraph line", p, 50, 360, 12, clNavy, clSilver, firstLines[p]});
        rows.push_back({n + "index mark 1.5", p, x15[p], 205, 8, clBlack, clWhite, "1.5"});
    }
    return rows;
}

class TableTextsAreDrawnAsGiven : public ::testing::TestWithParam<TextRow> {};

// A text drawn by the picture matches the same text drawn alone, in the same font, on the
// background it stands on.
TEST_P(TableTextsAreDrawnAsGiven, Row) {
    const TextRow& row = GetParam();
    Fixture f;
    f.pictureButton(row.picture)->click();

    draw::Surface expected(792, 573);
    // Colour, fill, then text: a fill after the text would wipe it out. The background counts
    // because the compared box also holds the pixels between and around the letters.
    expected.setBrushColour(row.background);
    expected.FillRect(0, 0, 792, 573);
    expected.setFontName("Arial");
    expected.setFontSize(row.points);
    expected.setFontColour(row.colour);
    expected.TextOut(row.x, row.y, row.text);
    // Measured after the font has been set, since the width depends on it.
    const int width = expected.textWidth(row.text);
    const int height = draw::pointsToPixels(row.points);
    const Rect box{row.x, row.y, width, height};
    // pixelsIn needs a box within the surface. The box's ends are inclusive, so 791 and 572 are
    // the last values allowed.
    ASSERT_TRUE(box.right() < 792 && box.bottom() < 573) << "the text runs off the surface";
    EXPECT_EQ(pixelsIn(f.surface(), box), pixelsIn(expected, box));
}
KORD_ROWS(TableTextsAreDrawnAsGiven, tableTexts());

struct SequenceRow {
    std::string name;
    std::vector<int> presses; // a picture's number, or -1 for the back button
};

// Both orders of a pair are needed, since what picture a leaves under b is not what b leaves under
// a. That gives 3 * 2 = 6 rows, and two longer sequences follow.
std::vector<SequenceRow> sequences() {
    std::vector<SequenceRow> rows;
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b < 3; ++b) {
            if (a != b) {
                rows.push_back(
                    {std::string(kPictureNames[b]) + " after " + kPictureNames[a], {a, b}});
            }
        }
    }
    // Ends with the same button twice, which the pairs leave out: drawing a picture over itself
    // must not change it.
    rows.push_back({"step-index after all three", {2, 1, 0, 0}});
    // The hidden surface keeps the step-index picture while the page shows, so the monomode press
    // still has an old picture to replace.
    rows.push_back({"monomode via the page", {0, -1, 2}});
    return rows;
}

class LaterPictureLeavesNothingOfEarlier : public ::testing::TestWithParam<SequenceRow> {};

TEST_P(LaterPictureLeavesNothingOfEarlier, Row) {
    const std::vector<int>& presses = GetParam().presses;
    // The list must end with a picture, because its last entry chooses the reference. A -1 must
    // come right after a picture: pressed on the page, Button4 would close the screen.
    const Picture direct = freshPicture(presses.back());
    Fixture f;
    for (int p : presses) {
        if (p < 0) {
            f.bild->Button4->click(); // back to the page
        } else {
            f.pictureButton(p)->click();
        }
    }
    const Picture shown = f.picture();
    ASSERT_EQ(shown.width, direct.width);
    ASSERT_EQ(shown.height, direct.height);
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const std::size_t at = static_cast<std::size_t>(y) * shown.width + x;
            // ASSERT ends the test at the first differing pixel. EXPECT could print up to 453816
            // messages for one bad picture.
            ASSERT_EQ(shown.pixels[at], direct.pixels[at])
                << "pixel (" << x << ", " << y << ") differs";
        }
    }
}
KORD_ROWS(LaterPictureLeavesNothingOfEarlier, sequences());

} // namespace
