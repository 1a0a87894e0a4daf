// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The fibre-structure picture of chapter 2: one drawing, and the table of what differs
// between the step-index, graded-index and monomode pictures.

#include "Kord2Picture.h"

#include "UnitKord2.h"

namespace kord::chapters {

namespace {

using framework::TextLine;
using kord2::FibrePicture;

// clang-format off

// A_N: the same subscripts serve the step-index and graded-index examples.
constexpr TextLine kApertureQ[] = {
    {157, 480, "Mantel"}, {302, 480, "Kern"}, {440, 480, "N"},
    {157, 505, "Mantel"}, {302, 505, "Kern"}, {440, 505, "N"},
};
constexpr TextLine kStepIndexU2[] = {
    {238, 473, "m"}, {371, 473, "m"},
    {239, 498, "m"}, {371, 498, "m"},
};
constexpr TextLine kGradedU2[] = {
    {238, 473, "m"}, {374, 473, "m"},
    {238, 498, "m"}, {374, 498, "m"},
};
constexpr TextLine kMonomodeQ[] = {
    {157, 480, "Mantel"}, {302, 480, "Kern"}, {440, 480, "k"},
    {157, 505, "Mantel"}, {302, 505, "Kern"},
};
// The first micro sign completes "1.55 µm" in the paragraph.
constexpr TextLine kMonomodeU2[] = {
    {691, 378, "m"},
    {237, 473, "m"}, {373, 473, "m"},
    {237, 498, "m"}, {374, 498, "m"},
};

// The runs of blanks in the example lines are exact: the subscripts Q and the micro signs U2
// are written into them.
const std::array<FibrePicture, 3> kPictures{{
    {
        "2.1. Multimode-Stufenindex-Lichtwellenleiter", 450,
        170, 230, 377,
        {55, 230, 85, 170}, {415, 230, 445, 170},
        151, 153, 180, 183,
        {"125", 522, {522, 164, "100"}, {522, 224, "100"}}, 655, {false, 595, 638, 203},
        {"Stufenindex-LWL waren ursprünglich der Prototyp der Glasfasern und wurden hauptsächlich im 1. Fenster,",
         "bei 820 nm Wellenlänge angewandt. Im Fernverkehr werden sie allerdings selten verwendet, da sie sowohl",
         "eine relativ hohe Dämpfung als auch eine große Modendispersion aufweisen. Im Nahbereich und als Poly-",
         "merfasern (POF) sind sie allerdings häufig anzutreffen."},
        "Beispielwerte für Stufenindex-LWL sind:",
        "S 250/200:    d/           : 250   m,      d/        : 200   m,       A    : 0.37;",
        "S 140/100:    d/           : 140   m,      d/        : 100   m,       A    : 0.26;",
        kApertureQ, kStepIndexU2,
    },
    {
        "2.2.Multimode-Gradientenindex-Lichtwellenleiter", 480,
        180, 220, 377,
        {58, 220, 82, 180}, {418, 220, 442, 180},
        154, 157, 181, 184,
        {"62.5", 520, {525, 174, "25"}, {525, 214, "25"}}, 657, {true, 595, 636, 203},
        {"Gradientenindex-LWL werden vorrangig für kurze Strecken, z.B. in lokalen Netzen (LAN) bzw. im Orts-",
         "netzbereich verwendet. Die Kernbrechzahl nimmt nach außen meistens nach einer quadratischen Funk-",
         "tion ab. Durch geschickte Wahl dieser Funktion können besonders dispersionsarme LWL hergestellt",
         "werden."},
        "Beispielwerte für Gradientenindex-LWL sind:",
        "G 125/62.5:   d/           : 125   m,      d/        : 62.5   m,      A    : 0.2;",
        "G 125/50   :   d/           : 125   m,      d/        :  50     m,       A    : 0.2;",
        kApertureQ, kGradedU2,
    },
    {
        "2.3. Monomode-Lichtwellenleiter", 350,
        197, 203, 375,
        {68, 204, 72, 196}, {428, 204, 432, 196},
        154, 157, 178, 181,
        {"62.5", 522, {535, 183, "5"}, {535, 207, "5"}}, 655, {false, 602, 635, 202},
        {"Monomode-LWL sind in der Regel als Stufenindexfaser ausgeführt. Ob nur ein Modus ausbreitungsfähig",
         "ist, hängt vom Verhältnis Kerndurchmesser-Wellenlänge ab. Da vorrangig im 3. Fenster (1.55    m) gear-",
         "beitet wird, ist auch die Dämpfung sehr gering. Deshalb werden Monomode-LWL vorrangig für Weit-",
         "verbindungen verwendet (Repeaterabstände bis ca. 200 km sind möglich)."},
        "Beispielwerte für Monomode-LWL sind:",
        "E 125/10   :   d/           : 125   m,      d/        :  10     m,       n    : 1.488;",
        "G 125/9     :   d/           : 125   m,      d/        :    9      m.",
        kMonomodeQ, kMonomodeU2,
    },
}};
// clang-format on

// Rows of the four paragraph lines.
constexpr int kParagraphRows[4] = {360, 380, 400, 420};

} // namespace

const std::array<FibrePicture, 3>& kord2::pictures() {
    return kPictures;
}

// The cladding's radius at the top and bottom of the radius axis, the core's radius beside the
// ticks at its edges, and 0 at the axis.
void TBild2::drawRadiusMarks(const FibrePicture& p) {
    draw::Surface& c = canvas();
    const kord2::RadiusMarks& m = p.T;
    c.TextOut(m.claddingX, 144, m.cladding);
    Linie(548, p.C1, 550, p.C1);
    c.TextOut(m.coreTop.x, m.coreTop.y, m.coreTop.text);
    c.TextOut(535, 195, "0");
    Linie(548, p.C2, 550, p.C2);
    c.TextOut(m.coreBottom.x, m.coreBottom.y, m.coreBottom.text);
    c.TextOut(m.claddingX, 244, m.cladding);
}

// The cladding's index n_m is the dotted line at x 600 from the top and bottom of the radius
// axis; the core's index n_k rises above it between the core's edges, as a step to x 635 or,
// graded, as the right half of the ellipse around (600, 200) through x 635. Solid segments
// are the layers' indices, dotted ones lead to them. The graded arc runs through the label
// n_m, so there the labels come first and the arc stays visible over them.
void TBild2::drawIndexProfile(const FibrePicture& p) {
    draw::Surface& c = canvas();
    const kord2::Profile& f = p.P;
    const TextLine labels[] = {
        {f.nm, 205, "n"},
        {f.nk, 205, "n"},
        {f.nm + 9, 210, "m"},
        {f.nk + 9, 210, "k"},
    };
    if (f.graded) {
        framework::writeLines(c, labels);
    }
    c.setPenStyle(psDot);
    Linie(547, 150, 600, 150);
    c.setPenStyle(psSolid);
    c.LineTo(600, p.C1);
    if (f.graded) {
        c.Arc(565, p.C2, 635, p.C1, 600, p.C2, 600, p.C1);
        Linie(600, p.C2, 600, 250);
    } else {
        c.setPenStyle(psDot);
        c.LineTo(635, p.C1);
        c.setPenStyle(psSolid);
        c.LineTo(635, p.C2);
        c.setPenStyle(psDot);
        c.LineTo(600, p.C2);
        c.setPenStyle(psSolid);
        c.LineTo(600, 250);
    }
    c.setPenStyle(psDot);
    c.LineTo(547, 250);
    c.setPenStyle(psSolid);
    Linie(600, 200, 600, f.tickEnd);
    if (!f.graded) {
        framework::writeLines(c, labels);
    }
}

void TBild2::drawFibrePicture(const FibrePicture& p) {
    draw::Surface& c = canvas();

    // Clear, heading, underline.
    c.setBrushColour(clSilver);
    c.FillRect(0, 0, 792, 573);
    c.setFontColour(clNavy);
    c.setFontName("Arial");
    c.setFontSize(16);
    c.TextOut(30, 15, p.H);
    c.setPenColour(clNavy);
    Linie(30, 40, p.U, 40);

    // The white panel that holds the fibre and its profile.
    c.setBrushColour(clWhite);
    c.Rectangle(5, 50, 787, 349);

    // The fibre lies along y = 200. Its left end face is an ellipse whose far half is hidden
    // (dotted); the right end is cut back layer by layer. Each white-filled ellipse covers
    // what the larger one before it drew inside, so the layers nest.
    // Secondary coating.
    c.setPenColour(clOlive);
    Linie(70, 90, 430, 90);
    Linie(70, 310, 430, 310);
    c.Ellipse(15, 310, 125, 90);
    c.Ellipse(375, 310, 485, 90);
    c.setPenStyle(psDot);
    c.Arc(15, 310, 125, 90, 70, 310, 70, 90);
    // Primary coating: its edges are hidden behind the secondary coating, hence still dotted.
    c.setPenColour(clGreen);
    Linie(70, 120, 390, 120);
    Linie(70, 280, 390, 280);
    c.Ellipse(30, 280, 110, 120);
    c.setPenStyle(psSolid);
    c.Ellipse(390, 280, 470, 120);
    // Cladding.
    c.setPenColour(clBlue);
    c.setPenStyle(psDot);
    Linie(70, 150, 382, 150);
    Linie(70, 250, 382, 250);
    c.Ellipse(45, 250, 95, 150);
    c.setPenStyle(psSolid);
    c.Ellipse(405, 250, 455, 150);
    // Core.
    c.setPenColour(clMaroon);
    c.setPenStyle(psDot);
    Linie(70, p.C1, p.E, p.C1);
    Linie(70, p.C2, p.E, p.C2);
    c.Ellipse(p.L.left, p.L.top, p.L.right, p.L.bottom);
    c.setPenStyle(psSolid);
    c.Ellipse(p.R.left, p.R.top, p.R.right, p.R.bottom);
    // Axis: dashed inside the fibre, solid where it leaves the right end face.
    c.setPenStyle(psDash);
    c.setPenColour(clRed);
    Linie(5, 200, 375, 200);
    c.setPenStyle(psSolid);
    Linie(430, 200, 500, 200);

    // Layer names; "Mantel n_m" and "Kern n_k" with their subscripts written into the blanks.
    c.setFontName("Arial");
    c.setFontSize(11);
    c.setFontColour(clOlive);
    c.TextOut(130, 95, "Sekundärbeschichtung (Schutzschicht)");
    c.setFontColour(clGreen);
    c.TextOut(130, 125, "Primärbeschichtung (Coating)");
    c.setFontColour(clBlue);
    c.TextOut(130, p.M1, "Mantel  n");
    c.setFontSize(10);
    c.TextOut(189, p.M2, "m");
    c.setFontColour(clMaroon);
    c.setFontSize(11);
    c.TextOut(130, p.K1, "Kern    n");
    c.setFontSize(10);
    c.TextOut(189, p.K2, "k");

    // The profile's frame: radius axis upwards, index axis to the right, both with arrowheads.
    c.setFontColour(clBlack);
    c.setFontSize(11);
    c.TextOut(550, 75, "Brechzahlprofil:");
    c.setPenColour(clBlack);
    c.setPenStyle(psSolid);
    Linie(550, 320, 550, 100);
    c.LineTo(545, 105);
    Linie(555, 105, 550, 100);
    Linie(548, 200, 700, 200);
    c.LineTo(695, 205);
    Linie(695, 195, 700, 200);
    // The radius unit r / µm: "m" in the normal font after a Symbol "m" (µ).
    c.setFontSize(10);
    c.TextOut(533, 98, "r");
    Linie(525, 115, 545, 115);
    c.TextOut(535, 116, "m");
    c.setFontName("symbol");
    c.TextOut(525, 116, "m");
    c.setFontName("arial");
    c.setFontSize(8);
    drawRadiusMarks(p);
    Linie(565, 200, 565, 203);
    c.TextOut(555, 205, "1.45");
    Linie(665, 200, 665, 203);
    c.TextOut(p.X15, 205, "1.5");
    c.TextOut(685, 205, "n");

    drawIndexProfile(p);

    // The paragraph and the two examples, on silver under the panel.
    c.setFontSize(12);
    c.setFontColour(clNavy);
    c.setBrushColour(clSilver);
    for (std::size_t i = 0; i < p.A.size(); ++i) {
        c.TextOut(50, kParagraphRows[i], p.A[i]);
    }
    c.TextOut(50, 450, p.B);
    c.TextOut(50, 475, p.S1);
    c.TextOut(50, 500, p.S2);
    c.setFontSize(10);
    framework::writeLines(c, p.Q);
    c.setFontSize(13);
    c.setFontName("Symbol");
    framework::writeLines(c, p.U2);
}

} // namespace kord::chapters
