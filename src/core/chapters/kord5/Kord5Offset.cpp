// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The axial-offset diagram: the moving fibre sinks by one pixel per tick below the fixed one,
// the cross-section at the joint shows the shrinking overlap of the two cores, and the
// attenuation curve grows beside them.

#include "Kord5Example.h"
#include "UnitKord5.h"
#include "chapters/framework/DrawingHelpers.h"
#include "chapters/framework/NumberText.h"
#include "draw/Rounding.h"

#include <cmath>

namespace kord::chapters {

using namespace UnitKord5;

namespace {

// The last tick of the example: the moving fibre's axis then lies half a core diameter (30
// pixels) below the fixed fibre's.
constexpr int kLastOffsetTick = 30;
// The tick that starts the offset's dimension arrow, with the arrowhead at its top.
constexpr int kArrowTick = 11;

// The attenuation -10 lg(1 - z/50) at 15 pixels per dB: 65.145 is about 150 / ln 10.
int curveRow(int z) {
    return 400 + R(65.145 * std::log(1.0 - z / 50.0));
}

using framework::fixedText;
using framework::kArial;
using framework::kSymbol;

// Δd/d_k = 0 ... 0.5, and a_dB = -10 lg(1 - Δd/d_k).
constexpr framework::StyledText kOffsetRatio[] = {
    {30, 200, "Verhältnis   d/d   = 0 ... 0.5", clNavy, kArial, 11},
    {127, 205, "k", clNavy, kArial, 11},
    {97, 199, "D", clNavy, kSymbol, 11},
};
constexpr framework::StyledText kOffsetFormula[] = {
    {460, 500, "a     = -10lg(1 -        )", clRed, kArial, 11},
    {570, 490, "d", clRed, kArial, 11},
    {560, 510, "d", clRed, kArial, 11},
    {560, 489, "D", clRed, kSymbol, 11},
    {472, 510, "dB", clRed, kArial, 10},
    {570, 515, "k", clRed, kArial, 10},
};
// The introduction, and the index k of the d_k in the gap of its last line.
constexpr framework::TextLine kOffsetIntro[] = {
    {30, 50,
     "Neben den Oberflächenbeschädigungen und den Verschmutzungen hat der axiale Versatz den "
     "größten Einfluss"},
    {30, 70, "auf die Zusatzdämpfung an Koppelstellen von LWL."},
    {30, 90,
     "Er entsteht, wenn die Achsen der zu koppelnden LWL zueinander verschoben bzw. versetzt "
     "sind. Ursachen dafür"},
    {30, 110,
     "können ungenaue Justage bei der Anfertigung von Steckverbindern oder Spleißverbindungen "
     "aber auch abgenutzte"},
    {30, 130,
     "bzw. verschlissene Stecker oder Hülsen sein (bei Versatz um den Kerndurchmesser gilt:   "
     "d/d    = 1 ; a         )"},
    {640, 135, "k"},
};

constexpr kord5::ExampleAndFormula kOffsetExample{
    "den axialen Versatz", kOffsetRatio, kOffsetFormula, {560, 510, 580, 510}, 610};

// The headings of the picture panel that the offset and the gap page share.
constexpr framework::TextLine kPicturePanelHeadings[] = {
    {50, 225, "Kern im Längsschnitt"},
    {300, 225, "Kern im Querschnitt"},
    {325, 245, "(Nahtstelle)"},
    {550, 225, "Einfügedämpfung"},
};

// The diagram in words: the page's text, then the picture as the example moves it. The one
// announcement is the example's gist, told as it starts; its three seconds carry no more.
constexpr const char* kOffsetLines[] = {
    "Neben den Oberflächenbeschädigungen und den Verschmutzungen hat der axiale Versatz den "
    "größten Einfluss auf die Zusatzdämpfung an Koppelstellen von LWL.",
    "Er entsteht, wenn die Achsen der zu koppelnden LWL zueinander verschoben beziehungsweise "
    "versetzt sind. Ursachen dafür können ungenaue Justage bei der Anfertigung von "
    "Steckverbindern oder Spleißverbindungen, aber auch abgenutzte beziehungsweise verschlissene "
    "Stecker oder Hülsen sein.",
    "Bei Versatz um den Kerndurchmesser gilt: Delta d geteilt durch d k gleich 1, und die "
    "Dämpfung a geht gegen unendlich.",
    "Beispiel: Das Bild zeigt den axialen Versatz und seinen Einfluss auf die Einfügedämpfung von "
    "Stufenindex-LWL bei einem Verhältnis Delta d geteilt durch d k gleich 0 bis 0,5.",
    "Links die Kerne zweier Fasern im Längsschnitt, mit dem Kerndurchmesser d k und der "
    "gemeinsamen, gepunkteten Achse. Die linke Faser steht fest, die rechte wird verschoben; "
    "Delta d ist ihr Versatz an der Nahtstelle.",
    "In der Mitte der Kern im Querschnitt an der Nahtstelle, ein Kreis.",
    "Rechts das Diagramm der Einfügedämpfung: nach oben a in Dezibel, von 1 bis 5, nach rechts "
    "Delta d geteilt durch d k, von 0,1 bis 0,5.",
    "Darunter: Die Einfügedämpfung kann in guter Näherung nach der Formel a d B gleich minus 10 "
    "mal l g von 1 minus Delta d geteilt durch d k berechnet werden.",
    "Start Beispiel: Die rechte Faser sinkt in kleinen Schritten ab, bis ihre Achse einen halben "
    "Kerndurchmesser unter der Achse der linken liegt. Ein Maßpfeil an der Nahtstelle zeigt den "
    "Versatz Delta d.",
    "Im Querschnitt schrumpft dabei die Fläche, in der sich die beiden Kerne noch decken: Nur "
    "diese Linse bleibt hellblau, der Rest des Kerns wird weiß.",
    "Im Diagramm wächst die violette Dämpfungskurve mit, erst flach, dann immer steiler, bis auf "
    "etwa 4 Dezibel bei einem Versatz von einem halben Kerndurchmesser.",
    "Stop hält das Beispiel an, weiter setzt es fort. Danach heißt der Knopf wieder axialer "
    "Versatz, und ein neuer Druck zeichnet das Beispiel von vorn.",
};
// A longer formula before the shorter ones it holds.
constexpr Description::Formula kOffsetFormulas[] = {
    {"a = -10lg(1 - Δd / dₖ )",
     "a d B gleich minus 10 mal l g von 1 minus Delta d geteilt durch d k"},
    {"Δ d/dₖ = 0 ... 0.5", "Delta d geteilt durch d k gleich 0 bis 0,5"},
    {"Δ d/dₖ = 1", "Delta d geteilt durch d k gleich 1"},
};
constexpr Description kOffsetDescription{"Axialer Versatz", kOffsetLines, kOffsetFormulas};

constexpr const char* kOffsetSaid =
    "Die rechte Faser sinkt um einen halben Kerndurchmesser, die Dämpfung steigt auf 4 Dezibel.";

} // namespace

void TBild5::Button1Click() {
    beginDiagram(Button1);
    describe(kOffsetDescription);
    switch (Versatzstufe) {
    case 0:
        drawOffsetSetup();
        versatz_->moveTo(1, "Start Beispiel");
        Zaehler = 1;
        break;
    case 1:
        versatz_->moveTo(2, "Stop");
        Timer1->setEnabled(true);
        break;
    case 2:
        // A pause keeps Zaehler: "weiter" goes on where the example stopped.
        Timer1->setEnabled(false);
        versatz_->moveTo(1, "weiter");
        break;
    default:
        break;
    }
}

// The white picture panel of the offset and gap diagrams with its three headings in black:
// the fibres in longitudinal section, the cross-section at the joint, the attenuation curve.
void TBild5::drawPicturePanel() {
    draw::Surface& c = canvas();
    c.setBrushColour(clWhite);
    c.FillRect(5, 220, 788, 490);
    c.setFontColour(clBlack);
    framework::writeLines(c, kPicturePanelHeadings);
}

void TBild5::drawOffsetSetup() {
    draw::Surface& c = canvas();
    drawHeading("5.1. Axialer Versatz", 250);

    c.setFontSize(11);
    framework::writeLines(c, kOffsetIntro);
    // Δd/d_k = 1 ; a → ∞ in the gaps of its last line: the arrow and the infinity sign in the
    // navy pen, the circles filled silver.
    c.setFontName("symbol");
    c.TextOut(605, 129, "D");
    Linie(697, 139, 710, 139);
    Pfeil(710, 139, 1);
    unendlich(715, 143);

    kord5::writeExampleAndFormula(c, kOffsetExample);

    drawPicturePanel();

    // Both cores in longitudinal section, and the core in cross-section at the joint.
    c.setBrushColour(clAqua);
    c.setPenColour(clBlack);
    c.FillRect(50, 300, 250, 360);
    c.Ellipse(340, 300, 400, 360);
    Linie(50, 300, 250, 300);
    Linie(50, 360, 250, 360);

    // Axes of the attenuation diagram.
    Linie(550, 280, 550, 400);
    Pfeil(550, 280, 3);
    Linie(550, 400, 750, 400);
    Pfeil(750, 400, 1);

    // The joint between the fixed fibre (x 50 to 150) and the moving one (x 150 to 250), and
    // the core diameter d_k.
    Linie(150, 300, 150, 360);
    Linie(52, 302, 52, 358);
    Pfeil(52, 302, 3);
    Pfeil(52, 358, 4);
    c.setFontSize(10);
    c.TextOut(58, 330, "d");
    c.TextOut(65, 333, "k");

    // Δd/d_k at 300 pixels per unit along x, the attenuation at 15 pixels per dB up y.
    c.setBrushColour(clWhite);
    for (int i = 1; i <= 5; ++i) {
        Linie(550 + 30 * i, 400, 550 + 30 * i, 403);
        Zahltext = fixedText(i / 10.0, 1);
        c.TextOut(545 + 30 * i, 410, Zahltext);
        Linie(547, 400 - 15 * i, 550, 400 - 15 * i);
        Zahltext = std::to_string(i);
        c.TextOut(530, 393 - 15 * i, Zahltext);
    }
    c.TextOut(530, 285, "a");
    Linie(525, 300, 545, 300);
    c.TextOut(527, 301, "dB");
    c.TextOut(730, 405, "d");
    c.TextOut(722, 422, "d");
    c.TextOut(730, 427, "k");
    c.setFontName("symbol");
    c.TextOut(720, 405, "D");
    // The label Δd inside the core, left of the joint.
    c.setBrushColour(clAqua);
    c.TextOut(130, 341, "D");
    c.setFontName("arial");
    Linie(715, 420, 740, 420);
    c.TextOut(140, 341, "d");

    // The common fibre axis, its gaps aqua like the core.
    c.setPenStyle(psDot);
    Linie(50, 330, 250, 330);
    c.setPenStyle(psSolid);
}

void TBild5::drawOffsetStep(int yA) {
    draw::Surface& c = canvas();
    const int z = Zaehler;
    // Wipe the moving core's old upper edge, and in the cross-section the rim left by the
    // previous position.
    c.setPenColour(clWhite);
    Linie(151, z + 299, 250, z + 299);
    Linie(339, z + 298, 401, z + 298);
    c.Arc(339, z + 298, 401, z + 361, 402, yA, 338, yA);
    // The old lower edge and the old axis now lie inside the core.
    c.setPenColour(clAqua);
    Linie(151, z + 359, 250, z + 359);
    Linie(151, z + 329, 250, z + 329);
    c.setPenColour(clBlack);
    c.setPenStyle(psDot);
    Linie(151, z + 330, 250, z + 330);
    c.setPenStyle(psSolid);
    // The displaced core's upper outline in the cross-section: it bounds the overlap.
    c.Arc(340, z + 299, 400, z + 359, 420, 330, 320, 330);
    Linie(150, z + 300, 250, z + 300);
    Linie(150, z + 360, 250, z + 360);
    Linie(150, 330, 150, 360);
    // The curve advances 5 pixels a tick (z/60 on the axis) but takes its value at z/50.
    c.setPenColour(clFuchsia);
    Linie(545 + 5 * z, curveRow(z - 1), 550 + 5 * z, curveRow(z));
}

void TBild5::Timer1Timer() {
    const int z = Zaehler;
    if (z == 1) {
        tell(kOffsetSaid);
    }
    if (z >= 1 && z < kArrowTick) {
        drawOffsetStep(330);
    } else if (z >= kArrowTick && z < kLastOffsetTick) {
        if (z == kArrowTick) {
            canvas().setPenColour(clBlack);
            Pfeil(150, 331, 3);
        }
        drawOffsetStep(z + 329);
    } else if (z == kLastOffsetTick) {
        canvas().setPenColour(clBlack);
        Pfeil(150, 359, 4);
        drawOffsetStep(330);
        Timer1->setEnabled(false);
        versatz_->moveTo(0, "axialer Versatz");
    }
    Zaehler = Zaehler + 1;
}

} // namespace kord::chapters
