// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The fibre-structure picture of chapter 2: one drawing, and the table of what differs
// between the step-index, graded-index and monomode pictures.

#include "Kord2Picture.h"

#include "UnitKord2.h"

namespace kord::chapters {

namespace {

using kord2::FibrePicture;
using kord2::Step;

constexpr Step text(int x, int y, const char* s) {
    return {Step::Text, {x, y}, s, psSolid};
}
constexpr Step line(int x1, int y1, int x2, int y2) {
    return {Step::Line, {x1, y1, x2, y2}, nullptr, psSolid};
}
constexpr Step lineTo(int x, int y) {
    return {Step::LineTo, {x, y}, nullptr, psSolid};
}
constexpr Step style(draw::PenStyle s) {
    return {Step::Style, {}, nullptr, s};
}
constexpr Step arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
    return {Step::Arc, {x1, y1, x2, y2, x3, y3, x4, y4}, nullptr, psSolid};
}

// clang-format off

// ---- Step-index ------------------------------------------------------------------------

// Radii in µm of cladding (125) and core (100) of the first example, S 250/200.
constexpr Step kStepIndexT[] = {
    text(522, 144, "125"),
    line(548, 170, 550, 170), text(522, 164, "100"),
    text(535, 195, "0"),
    line(548, 230, 550, 230), text(522, 224, "100"),
    text(522, 244, "125"),
};
// The index jumps from the cladding's n_m to the core's n_k at the core's edge.
constexpr Step kStepIndexP[] = {
    style(psDot), line(547, 150, 600, 150),
    style(psSolid), lineTo(600, 170),
    style(psDot), lineTo(635, 170),
    style(psSolid), lineTo(635, 230),
    style(psDot), lineTo(600, 230),
    style(psSolid), lineTo(600, 250),
    style(psDot), lineTo(547, 250),
    style(psSolid), line(600, 200, 600, 203),
    text(595, 205, "n"), text(638, 205, "n"), text(604, 210, "m"), text(647, 210, "k"),
};
// A_N: the same subscripts serve the graded-index examples.
constexpr Step kApertureQ[] = {
    text(157, 480, "Mantel"), text(302, 480, "Kern"), text(440, 480, "N"),
    text(157, 505, "Mantel"), text(302, 505, "Kern"), text(440, 505, "N"),
};
constexpr Step kStepIndexU2[] = {
    text(238, 473, "m"), text(371, 473, "m"),
    text(239, 498, "m"), text(371, 498, "m"),
};

// ---- Graded-index ----------------------------------------------------------------------

// Radii of cladding (62.5) and core (25) of the second example, G 125/50.
constexpr Step kGradedT[] = {
    text(520, 144, "62.5"),
    line(548, 180, 550, 180), text(525, 174, "25"),
    text(535, 195, "0"),
    line(548, 220, 550, 220), text(525, 214, "25"),
    text(520, 244, "62.5"),
};
// The core's index rises towards the axis: the right half of the ellipse around (600, 200)
// with half-axes 35 and 20.
constexpr Step kGradedP[] = {
    text(595, 205, "n"), text(636, 205, "n"), text(604, 210, "m"), text(645, 210, "k"),
    style(psDot), line(547, 150, 600, 150),
    style(psSolid), lineTo(600, 180),
    arc(565, 220, 635, 180, 600, 220, 600, 180),
    line(600, 220, 600, 250),
    style(psDot), lineTo(547, 250),
    style(psSolid), line(600, 200, 600, 203),
};
constexpr Step kGradedU2[] = {
    text(238, 473, "m"), text(374, 473, "m"),
    text(238, 498, "m"), text(374, 498, "m"),
};

// ---- Monomode --------------------------------------------------------------------------

// Radii of cladding (62.5) and core (5) of the first example, E 125/10.
constexpr Step kMonomodeT[] = {
    text(522, 144, "62.5"),
    line(548, 197, 550, 197), text(535, 183, "5"),
    text(535, 195, "0"),
    line(548, 203, 550, 203), text(535, 207, "5"),
    text(522, 244, "62.5"),
};
constexpr Step kMonomodeP[] = {
    style(psDot), line(547, 150, 600, 150),
    style(psSolid), lineTo(600, 197),
    style(psDot), lineTo(635, 197),
    style(psSolid), lineTo(635, 203),
    style(psDot), lineTo(600, 203),
    style(psSolid), lineTo(600, 250),
    style(psDot), lineTo(547, 250),
    style(psSolid), line(600, 200, 600, 202),
    text(602, 205, "n"), text(635, 205, "n"), text(611, 210, "m"), text(644, 210, "k"),
};
constexpr Step kMonomodeQ[] = {
    text(157, 480, "Mantel"), text(302, 480, "Kern"), text(440, 480, "k"),
    text(157, 505, "Mantel"), text(302, 505, "Kern"),
};
// The first micro sign completes "1.55 µm" in the paragraph.
constexpr Step kMonomodeU2[] = {
    text(691, 378, "m"),
    text(237, 473, "m"), text(373, 473, "m"),
    text(237, 498, "m"), text(374, 498, "m"),
};

// The runs of blanks in the example lines are exact: the subscripts Q and the micro signs U2
// are written into them.
const std::array<FibrePicture, 3> kPictures{{
    {
        "2.1. Multimode-Stufenindex-Lichtwellenleiter", 450,
        170, 230, 377,
        {55, 230, 85, 170}, {415, 230, 445, 170},
        151, 153, 180, 183,
        kStepIndexT, 655, kStepIndexP,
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
        kGradedT, 657, kGradedP,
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
        kMonomodeT, 655, kMonomodeP,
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

void TBild2::runSteps(std::span<const Step> steps) {
    draw::Surface& c = canvas();
    for (const Step& s : steps) {
        switch (s.kind) {
        case Step::Text:
            c.TextOut(s.c[0], s.c[1], s.text);
            break;
        case Step::Line:
            Linie(s.c[0], s.c[1], s.c[2], s.c[3]);
            break;
        case Step::LineTo:
            c.LineTo(s.c[0], s.c[1]);
            break;
        case Step::Style:
            c.setPenStyle(s.style);
            break;
        case Step::Arc:
            c.Arc(s.c[0], s.c[1], s.c[2], s.c[3], s.c[4], s.c[5], s.c[6], s.c[7]);
            break;
        }
    }
}

void TBild2::drawFibrePicture(const FibrePicture& p) {
    draw::Surface& c = canvas();

    // Clear, heading, underline.
    c.setBrushColour(clSilver);
    c.FillRect(0, 0, 792, 573);
    c.setFontColour(clNavy);
    c.setFontName(QStringLiteral("Arial"));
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
    c.Ellipse(p.L.x1, p.L.y1, p.L.x2, p.L.y2);
    c.setPenStyle(psSolid);
    c.Ellipse(p.R.x1, p.R.y1, p.R.x2, p.R.y2);
    // Axis: dashed inside the fibre, solid where it leaves the right end face.
    c.setPenStyle(psDash);
    c.setPenColour(clRed);
    Linie(5, 200, 375, 200);
    c.setPenStyle(psSolid);
    Linie(430, 200, 500, 200);

    // Layer names; "Mantel n_m" and "Kern n_k" with their subscripts written into the blanks.
    c.setFontName(QStringLiteral("Arial"));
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
    c.setFontName(QStringLiteral("symbol"));
    c.TextOut(525, 116, "m");
    c.setFontName(QStringLiteral("arial"));
    c.setFontSize(8);
    runSteps(p.T);
    Linie(565, 200, 565, 203);
    c.TextOut(555, 205, "1.45");
    Linie(665, 200, 665, 203);
    c.TextOut(p.X15, 205, "1.5");
    c.TextOut(685, 205, "n");

    // The index profile: solid segments are the layers' indices, dotted ones the steps.
    runSteps(p.P);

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
    runSteps(p.Q);
    c.setFontSize(13);
    c.setFontName(QStringLiteral("Symbol"));
    runSteps(p.U2);
}

} // namespace kord::chapters
