// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The fibre-structure picture of chapter 2: one drawing, and the table of what differs
// between the step-index, graded-index and monomode pictures.

#include "Kord2Picture.h"

#include "UnitKord2.h"

namespace kord::chapters {

namespace {

using framework::kArial;
using framework::Segment;
using framework::StyledText;
using framework::TextLine;
using kord2::FibrePicture;

// The three pictures in words, for a learner who listens: what the fibre and its profile show,
// the paragraph, and the examples with every value in its spoken form. In the formulas, a longer
// one comes before the shorter ones it holds.
constexpr const char* kFibreInSideView =
    "Oben auf weißem Grund eine Faser in Seitenansicht, links ihre Stirnfläche, rechts die "
    "Schichten stufenweise abgesetzt. Von außen nach innen: die Sekundärbeschichtung als "
    "Schutzschicht, die Primärbeschichtung oder das Coating, dann der Mantel mit der Brechzahl "
    "n M und der Kern mit der Brechzahl n K. Rot gestrichelt die Faserachse.";
constexpr const char* kExampleValues =
    "Zu jeder Faser der Durchmesser d des Mantels und des Kerns in Mikrometer und die "
    "numerische Apertur A N.";

constexpr const char* kStepIndexLines[] = {
    kFibreInSideView,
    "Rechts daneben das Brechzahlprofil: nach oben der Radius r in Mikrometer, nach rechts die "
    "Brechzahl n, markiert bei 1,45 und 1,5. Der Mantel reicht bis zum Radius 125, der Kern bis "
    "100 Mikrometer.",
    "Im ganzen Kern ist die Brechzahl gleich n K; an der Grenze zum Mantel fällt sie in einer "
    "Stufe auf n M: ein Stufenprofil.",
    "Stufenindex-LWL waren ursprünglich der Prototyp der Glasfasern und wurden hauptsächlich im "
    "ersten Fenster, bei 820 Nanometer Wellenlänge, angewandt. Im Fernverkehr werden sie "
    "allerdings selten verwendet, da sie sowohl eine relativ hohe Dämpfung als auch eine große "
    "Modendispersion aufweisen. Im Nahbereich und als Polymerfasern, POF, sind sie allerdings "
    "häufig anzutreffen.",
    "Beispielwerte für Stufenindex-LWL:",
    kExampleValues,
    "S 250 Strich 200: d Mantel 250 Mikrometer, d Kern 200 Mikrometer, A N 0,37.",
    "S 140 Strich 100: d Mantel 140 Mikrometer, d Kern 100 Mikrometer, A N 0,26.",
};
constexpr Description::Formula kStepIndexFormulas[] = {
    {"S 250/200", "S 250 Strich 200"},
    {"S 140/100", "S 140 Strich 100"},
    {"d/Mantel", "d Mantel"},
    {"d/Kern", "d Kern"},
    {"AN : 0.37", "A N 0,37"},
    {"AN : 0.26", "A N 0,26"},
    {"nₖ", "n K"},
    {"nₘ", "n M"},
    {"1.45", "1,45"},
    {"1.5", "1,5"},
};

constexpr const char* kGradedIndexLines[] = {
    kFibreInSideView,
    "Rechts daneben das Brechzahlprofil: nach oben der Radius r in Mikrometer, nach rechts die "
    "Brechzahl n, markiert bei 1,45 und 1,5. Der Mantel reicht bis zum Radius 62,5, der Kern "
    "bis 25 Mikrometer.",
    "Im Kern ist die Brechzahl auf der Achse am größten und nimmt nach außen in einem Bogen "
    "stetig ab, bis sie an der Grenze zum Mantel n M erreicht: ein Gradientenprofil.",
    "Gradientenindex-LWL werden vorrangig für kurze Strecken, zum Beispiel in lokalen Netzen, "
    "LAN, beziehungsweise im Ortsnetzbereich verwendet. Die Kernbrechzahl nimmt nach außen "
    "meistens nach einer quadratischen Funktion ab. Durch geschickte Wahl dieser Funktion können "
    "besonders dispersionsarme LWL hergestellt werden.",
    "Beispielwerte für Gradientenindex-LWL:",
    kExampleValues,
    "G 125 Strich 62,5: d Mantel 125 Mikrometer, d Kern 62,5 Mikrometer, A N 0,2.",
    "G 125 Strich 50: d Mantel 125 Mikrometer, d Kern 50 Mikrometer, A N 0,2.",
};
constexpr Description::Formula kGradedIndexFormulas[] = {
    {"G 125/62.5", "G 125 Strich 62,5"},
    {"G 125/50", "G 125 Strich 50"},
    {"d/Mantel", "d Mantel"},
    {"d/Kern", "d Kern"},
    {"AN : 0.2", "A N 0,2"},
    {"nₖ", "n K"},
    {"nₘ", "n M"},
    {"62.5", "62,5"},
    {"1.45", "1,45"},
    {"1.5", "1,5"},
};

constexpr const char* kMonomodeLines[] = {
    kFibreInSideView,
    "Rechts daneben das Brechzahlprofil: nach oben der Radius r in Mikrometer, nach rechts die "
    "Brechzahl n, markiert bei 1,45 und 1,5. Der Mantel reicht bis zum Radius 62,5, der sehr "
    "dünne Kern nur bis 5 Mikrometer.",
    "Wie bei der Stufenindexfaser ist die Brechzahl im ganzen Kern gleich n K und fällt an der "
    "Grenze zum Mantel in einer Stufe auf n M.",
    "Monomode-LWL sind in der Regel als Stufenindexfaser ausgeführt. Ob nur ein Modus "
    "ausbreitungsfähig ist, hängt vom Verhältnis Kerndurchmesser zu Wellenlänge ab. Da vorrangig "
    "im dritten Fenster, bei 1,55 Mikrometer, gearbeitet wird, ist auch die Dämpfung sehr gering. "
    "Deshalb werden Monomode-LWL vorrangig für Weitverbindungen verwendet; Repeaterabstände bis "
    "etwa 200 Kilometer sind möglich.",
    "Beispielwerte für Monomode-LWL:",
    "Zu jeder Faser der Durchmesser d des Mantels und des Kerns in Mikrometer, zur ersten auch "
    "die Brechzahl n K des Kerns.",
    "E 125 Strich 10: d Mantel 125 Mikrometer, d Kern 10 Mikrometer, n K 1,488.",
    "G 125 Strich 9: d Mantel 125 Mikrometer, d Kern 9 Mikrometer.",
};
constexpr Description::Formula kMonomodeFormulas[] = {
    {"E 125/10", "E 125 Strich 10"},
    {"G 125/9", "G 125 Strich 9"},
    {"d/Mantel", "d Mantel"},
    {"d/Kern", "d Kern"},
    {"nₖ : 1.488", "n K 1,488"},
    {"nₖ", "n K"},
    {"nₘ", "n M"},
    {"62.5", "62,5"},
    {"1.45", "1,45"},
    {"1.55", "1,55"},
    {"1.5", "1,5"},
};

// clang-format off

// A_N: the same subscripts serve the step-index and graded-index examples.
constexpr TextLine kApertureSubscripts[] = {
    {157, 480, "Mantel"}, {302, 480, "Kern"}, {440, 480, "N"},
    {157, 505, "Mantel"}, {302, 505, "Kern"}, {440, 505, "N"},
};
constexpr TextLine kStepIndexMicroSigns[] = {
    {238, 473, "m"}, {371, 473, "m"},
    {239, 498, "m"}, {371, 498, "m"},
};
constexpr TextLine kGradedMicroSigns[] = {
    {238, 473, "m"}, {374, 473, "m"},
    {238, 498, "m"}, {374, 498, "m"},
};
constexpr TextLine kMonomodeSubscripts[] = {
    {157, 480, "Mantel"}, {302, 480, "Kern"}, {440, 480, "k"},
    {157, 505, "Mantel"}, {302, 505, "Kern"},
};
// The first micro sign completes "1.55 µm" in the paragraph.
constexpr TextLine kMonomodeMicroSigns[] = {
    {691, 378, "m"},
    {237, 473, "m"}, {373, 473, "m"},
    {237, 498, "m"}, {374, 498, "m"},
};

// The runs of blanks in the example lines are exact: the subscripts and the micro signs are
// written into them.
const std::array<FibrePicture, 3> kPictures{{
    {
        .heading = "2.1. Multimode-Stufenindex-Lichtwellenleiter", .underlineEnd = 450,
        .coreTop = 170, .coreEnd = 377,
        .coreLeftFace = {55, 230, 85, 170}, .coreRightFace = {415, 230, 445, 170},
        .claddingNameY = 151, .claddingIndexY = 153, .coreNameY = 180, .coreIndexY = 183,
        .radiusMarks = {.cladding = "125", .claddingX = 522, .coreTop = {522, 164, "100"}, .coreBottom = {522, 224, "100"}},
        .indexMark15X = 655,
        .profile = {.graded = false, .claddingLabelX = 595, .coreLabelX = 638, .tickEnd = 203},
        .paragraph = {
            "Stufenindex-LWL waren ursprünglich der Prototyp der Glasfasern und wurden hauptsächlich im 1. Fenster,",
            "bei 820 nm Wellenlänge angewandt. Im Fernverkehr werden sie allerdings selten verwendet, da sie sowohl",
            "eine relativ hohe Dämpfung als auch eine große Modendispersion aufweisen. Im Nahbereich und als Poly-",
            "merfasern (POF) sind sie allerdings häufig anzutreffen."},
        .examplesHeading = "Beispielwerte für Stufenindex-LWL sind:",
        .examples = {
            "S 250/200:    d/           : 250   m,      d/        : 200   m,       A    : 0.37;",
            "S 140/100:    d/           : 140   m,      d/        : 100   m,       A    : 0.26;"},
        .exampleSubscripts = kApertureSubscripts, .microSigns = kStepIndexMicroSigns,
        .description = {"Multimode-Stufenindex-Lichtwellenleiter", kStepIndexLines, kStepIndexFormulas},
        .said = "Stufenindexfaser: Die Brechzahl fällt an der Grenze vom Kern zum Mantel in einer Stufe ab.",
    },
    {
        .heading = "2.2.Multimode-Gradientenindex-Lichtwellenleiter", .underlineEnd = 480,
        .coreTop = 180, .coreEnd = 377,
        .coreLeftFace = {58, 220, 82, 180}, .coreRightFace = {418, 220, 442, 180},
        .claddingNameY = 154, .claddingIndexY = 157, .coreNameY = 181, .coreIndexY = 184,
        .radiusMarks = {.cladding = "62.5", .claddingX = 520, .coreTop = {525, 174, "25"}, .coreBottom = {525, 214, "25"}},
        .indexMark15X = 657,
        .profile = {.graded = true, .claddingLabelX = 595, .coreLabelX = 636, .tickEnd = 203},
        .paragraph = {
            "Gradientenindex-LWL werden vorrangig für kurze Strecken, z.B. in lokalen Netzen (LAN) bzw. im Orts-",
            "netzbereich verwendet. Die Kernbrechzahl nimmt nach außen meistens nach einer quadratischen Funk-",
            "tion ab. Durch geschickte Wahl dieser Funktion können besonders dispersionsarme LWL hergestellt",
            "werden."},
        .examplesHeading = "Beispielwerte für Gradientenindex-LWL sind:",
        .examples = {
            "G 125/62.5:   d/           : 125   m,      d/        : 62.5   m,      A    : 0.2;",
            "G 125/50   :   d/           : 125   m,      d/        :  50     m,       A    : 0.2;"},
        .exampleSubscripts = kApertureSubscripts, .microSigns = kGradedMicroSigns,
        .description = {"Multimode-Gradientenindex-Lichtwellenleiter", kGradedIndexLines, kGradedIndexFormulas},
        .said = "Gradientenindexfaser: Die Brechzahl nimmt im Kern von der Achse nach außen stetig ab.",
    },
    {
        .heading = "2.3. Monomode-Lichtwellenleiter", .underlineEnd = 350,
        .coreTop = 197, .coreEnd = 375,
        .coreLeftFace = {68, 204, 72, 196}, .coreRightFace = {428, 204, 432, 196},
        .claddingNameY = 154, .claddingIndexY = 157, .coreNameY = 178, .coreIndexY = 181,
        .radiusMarks = {.cladding = "62.5", .claddingX = 522, .coreTop = {535, 183, "5"}, .coreBottom = {535, 207, "5"}},
        .indexMark15X = 655,
        .profile = {.graded = false, .claddingLabelX = 602, .coreLabelX = 635, .tickEnd = 202},
        .paragraph = {
            "Monomode-LWL sind in der Regel als Stufenindexfaser ausgeführt. Ob nur ein Modus ausbreitungsfähig",
            "ist, hängt vom Verhältnis Kerndurchmesser-Wellenlänge ab. Da vorrangig im 3. Fenster (1.55    m) gear-",
            "beitet wird, ist auch die Dämpfung sehr gering. Deshalb werden Monomode-LWL vorrangig für Weit-",
            "verbindungen verwendet (Repeaterabstände bis ca. 200 km sind möglich)."},
        .examplesHeading = "Beispielwerte für Monomode-LWL sind:",
        .examples = {
            "E 125/10   :   d/           : 125   m,      d/        :  10     m,       n    : 1.488;",
            "G 125/9     :   d/           : 125   m,      d/        :    9      m."},
        .exampleSubscripts = kMonomodeSubscripts, .microSigns = kMonomodeMicroSigns,
        .description = {"Monomode-Lichtwellenleiter", kMonomodeLines, kMonomodeFormulas},
        .said = "Monomodefaser: Der Kern ist sehr dünn, an seiner Grenze fällt die Brechzahl in einer Stufe ab.",
    },
}};
// clang-format on

// Rows of the four paragraph lines and of the two examples.
constexpr int kParagraphRows[4] = {360, 380, 400, 420};
constexpr int kExampleRows[2] = {475, 500};

// A layer of the fibre: its colour, its upper edge (the lower one is the mirror image across the
// axis) and its end faces, ellipses seen at a slant: the left one whole, the right one where the
// layer is cut back.
struct FibreLayer {
    Colour colour;
    Segment upperEdge;
    draw::Box leftFace, rightFace;
};
constexpr FibreLayer kSecondaryCoating{
    clOlive, {70, 90, 430, 90}, {15, 310, 125, 90}, {375, 310, 485, 90}};
constexpr FibreLayer kPrimaryCoating{
    clGreen, {70, 120, 390, 120}, {30, 280, 110, 120}, {390, 280, 470, 120}};
constexpr FibreLayer kCladding{
    clBlue, {70, 150, 382, 150}, {45, 250, 95, 150}, {405, 250, 455, 150}};

// The profile's frame: the radius axis upwards and the index axis to the right, each with its
// arrowhead.
constexpr Segment kProfileAxes[] = {
    {550, 320, 550, 100}, {550, 100, 545, 105}, {555, 105, 550, 100},
    {548, 200, 700, 200}, {700, 200, 695, 205}, {695, 195, 700, 200},
};

void drawEdges(draw::Surface& c, const FibreLayer& layer) {
    framework::drawSegments(c,
                            framework::withMirrorImage(layer.upperEdge, kord2::kAcrossFibreAxis));
}

// The outermost layer is seen from outside: its edges and faces solid, then the far half of
// its left face, hidden, dotted over from the face's lowest point to its highest.
void drawOuterLayer(draw::Surface& c, const FibreLayer& layer) {
    c.setPenColour(layer.colour);
    drawEdges(c, layer);
    framework::drawEllipse(c, layer.leftFace);
    framework::drawEllipse(c, layer.rightFace);
    c.setPenStyle(psDot);
    const draw::Box& f = layer.leftFace;
    const int middle = (f.left + f.right) / 2;
    c.Arc(f.left, f.top, f.right, f.bottom, middle, f.top, middle, f.bottom);
}

// An inner layer is hidden behind the outer ones up to the right end, where it is cut back: its
// edges and left face dotted, its right face solid. The solid pen stays in force.
void drawInnerLayer(draw::Surface& c, const FibreLayer& layer) {
    c.setPenColour(layer.colour);
    c.setPenStyle(psDot);
    drawEdges(c, layer);
    framework::drawEllipse(c, layer.leftFace);
    c.setPenStyle(psSolid);
    framework::drawEllipse(c, layer.rightFace);
}

} // namespace

const std::array<FibrePicture, 3>& kord2::pictures() {
    return kPictures;
}

// The cladding's radius at the top and bottom of the radius axis, the core's radius beside the
// ticks at its edges, and 0 at the axis.
void TBild2::drawRadiusMarks(const FibrePicture& p) {
    draw::Surface& c = canvas();
    const kord2::RadiusMarks& m = p.radiusMarks;
    c.TextOut(m.claddingX, 144, m.cladding);
    Linie(548, p.coreTop, 550, p.coreTop);
    c.TextOut(m.coreTop.x, m.coreTop.y, m.coreTop.text);
    c.TextOut(535, 195, "0");
    Linie(548, p.coreBottom(), 550, p.coreBottom());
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
    const kord2::Profile& f = p.profile;
    const int top = p.coreTop;
    const int bottom = p.coreBottom();
    const TextLine labels[] = {
        {f.claddingLabelX, 205, "n"},
        {f.coreLabelX, 205, "n"},
        {f.claddingLabelX + 9, 210, "m"},
        {f.coreLabelX + 9, 210, "k"},
    };
    if (f.graded) {
        framework::writeLines(c, labels);
    }
    c.setPenStyle(psDot);
    Linie(547, 150, 600, 150);
    c.setPenStyle(psSolid);
    c.LineTo(600, top);
    if (f.graded) {
        c.Arc(565, bottom, 635, top, 600, bottom, 600, top);
        Linie(600, bottom, 600, 250);
    } else {
        c.setPenStyle(psDot);
        c.LineTo(635, top);
        c.setPenStyle(psSolid);
        c.LineTo(635, bottom);
        c.setPenStyle(psDot);
        c.LineTo(600, bottom);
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
    c.TextOut(30, 15, p.heading);
    c.setPenColour(clNavy);
    Linie(30, 40, p.underlineEnd, 40);

    // The white panel that holds the fibre and its profile.
    c.setBrushColour(clWhite);
    c.Rectangle(5, 50, 787, 349);

    // The fibre: its left end face is an ellipse whose far half is hidden; the right end is cut
    // back layer by layer. Each white-filled ellipse covers what the larger one before it drew
    // inside, so the layers nest.
    drawOuterLayer(c, kSecondaryCoating);
    drawInnerLayer(c, kPrimaryCoating);
    drawInnerLayer(c, kCladding);
    drawInnerLayer(
        c, {clMaroon, {70, p.coreTop, p.coreEnd, p.coreTop}, p.coreLeftFace, p.coreRightFace});
    // Axis: dashed inside the fibre, solid where it leaves the right end face.
    c.setPenStyle(psDash);
    c.setPenColour(clRed);
    Linie(5, 200, 375, 200);
    c.setPenStyle(psSolid);
    Linie(430, 200, 500, 200);

    // Layer names; "Mantel n_m" and "Kern n_k" with their indices written into the blanks.
    const StyledText layerNames[] = {
        {130, 95, "Sekundärbeschichtung (Schutzschicht)", clOlive, kArial, 11},
        {130, 125, "Primärbeschichtung (Coating)", clGreen, kArial, 11},
        {130, p.claddingNameY, "Mantel  n", clBlue, kArial, 11},
        {189, p.claddingIndexY, "m", clBlue, kArial, 10},
        {130, p.coreNameY, "Kern    n", clMaroon, kArial, 11},
        {189, p.coreIndexY, "k", clMaroon, kArial, 10},
    };
    framework::writeStyled(c, layerNames);

    // The profile's frame.
    framework::useFont(c, clBlack, kArial, 11);
    c.TextOut(550, 75, "Brechzahlprofil:");
    c.setPenColour(clBlack);
    c.setPenStyle(psSolid);
    framework::drawSegments(c, kProfileAxes);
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
    c.TextOut(p.indexMark15X, 205, "1.5");
    c.TextOut(685, 205, "n");

    drawIndexProfile(p);

    // The paragraph and the two examples, on silver under the panel.
    c.setFontSize(12);
    c.setFontColour(clNavy);
    c.setBrushColour(clSilver);
    for (std::size_t i = 0; i < p.paragraph.size(); ++i) {
        c.TextOut(50, kParagraphRows[i], p.paragraph[i]);
    }
    c.TextOut(50, 450, p.examplesHeading);
    for (std::size_t i = 0; i < p.examples.size(); ++i) {
        c.TextOut(50, kExampleRows[i], p.examples[i]);
    }
    c.setFontSize(10);
    framework::writeLines(c, p.exampleSubscripts);
    c.setFontSize(13);
    c.setFontName("Symbol");
    framework::writeLines(c, p.microSigns);
}

} // namespace kord::chapters
