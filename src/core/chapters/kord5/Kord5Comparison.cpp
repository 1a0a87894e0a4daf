// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The last page of the tilt sequence: a tilt of 30° on a step-index, a graded-index and a
// monomode fibre. Each fibre piece sends out its cone of light; a receiving fibre tilted by
// 30° is laid over the cone, and what it does not catch stays visible, hatched as light loss.

#include "Kord5Angles.h"
#include "UnitKord5.h"
#include "chapters/framework/DrawingHelpers.h"

#include <array>
#include <cmath>

namespace kord::chapters {

using namespace UnitKord5;
using kord5::radians;

namespace {

// One panel: a fibre piece from x `left` to left + 50, its cladding at y 300 to 330, its core
// between coreTop and coreBottom, and the cone that leaves the core with half-angle `degrees`,
// starting at the end face (x coneStart) with the span y 300 + inset to 330 - inset.
struct FibrePanel {
    const char* name;
    int left;
    int coreTop, coreBottom;
    int degrees;
    int inset;
    int coneStart;
};
constexpr std::array<FibrePanel, 3> kPanels{{
    {"Stufenindexfaser:", 100, 306, 326, 21, 5, 151},
    {"Gradientenindexfaser:", 350, 311, 321, 11, 10, 401},
    {"Monomodefaser:", 600, 314, 317, 5, 14, 651},
}};
constexpr int kConeColumns = 60;

// The tilted receiving fibres: cladding and core, four corners each.
constexpr std::array<std::array<draw::Point, 4>, 3> kTiltedCladdings{{
    {{{151, 330}, {166, 304}, {209, 329}, {194, 355}}},
    {{{401, 330}, {416, 304}, {459, 329}, {444, 355}}},
    {{{651, 330}, {666, 304}, {709, 329}, {694, 355}}},
}};
constexpr std::array<std::array<draw::Point, 4>, 3> kTiltedCores{{
    {{{153, 325}, {163, 309}, {206, 334}, {197, 351}}},
    {{{406, 321}, {411, 313}, {454, 338}, {449, 346}}},
    {{{658, 318}, {659, 316}, {703, 341}, {702, 343}}},
}};

using framework::kArial;
using framework::kSymbol;
using framework::StyledText;

// The explanation on the silver page: the two names in blue, the advantage of a wide opening
// angle in red, then what the picture shows, at φ_K = 30°, "(stark übertrieben)" at the right
// of that line.
constexpr StyledText kExplanation[] = {
    {30, 50,
     "Wenn die Stirnflächen der LWL bei der Verbindung einen Winkel zueinander bilden, so spricht "
     "man von einer",
     clNavy, kArial, 11},
    {110, 70, "oder vom", clNavy, kArial, 11},
    {30, 90,
     "Die Größe der Einfügedämpfung ist in diesem Falle sowohl vom Winkel zwischen den beiden "
     "Fasern als auch",
     clNavy, kArial, 11},
    {30, 110,
     "von ihrer numerischen Apertur, d.h. vom Öffnungswinkel abhängig. Die Ursachen für die "
     "Verluste sind zum",
     clNavy, kArial, 11},
    {30, 130,
     "einen in der verminderten Aufnahmefähigkeit des Kerns gegenüber dem Lichtkegel, zum "
     "anderen aber auch in",
     clNavy, kArial, 11},
    {30, 150,
     "stärkeren Reflexionen an den nicht mehr parallel zueinander stehenden Stirnflächen der LWL "
     "zu suchen.",
     clNavy, kArial, 11},
    {30, 70, "Verkippung", clBlue, kArial, 11},
    {175, 70, "Fehlwinkel.", clBlue, kArial, 11},
    {30, 175,
     "Im Gegensatz zum Fehlwinkel kann bei der Verkippung ein größerer Öffnungswinkel oftmals "
     "günstiger sein.",
     clRed, kArial, 11},
    {30, 200,
     "Das Bild zeigt die Verkippung und ihren Einfluß auf die Einfügedämpfung unterschiedlicher "
     "LWL",
     clNavy, kArial, 11},
    {30, 220, "bei        = 30°: ", clNavy, kArial, 11},
    {55, 218, "j", clNavy, kSymbol, 11},
    {67, 225, "K", clNavy, kArial, 8},
    {650, 200, "(stark übertrieben)", clRed, kArial, 11},
};
// a_Einf beside each picture, and the legend φ_K = Kippwinkel, hatch = Lichtverluste.
constexpr StyledText kLegend[] = {
    {100, 370, "a      ~ 10 dB", clNavy, kArial, 11},
    {350, 370, "a      ~ 20 dB", clNavy, kArial, 11},
    {600, 370, "a      > 60 dB", clNavy, kArial, 11},
    {85, 425, "= Lichtverluste", clNavy, kArial, 11},
    {85, 400, "= Kippwinkel", clNavy, kArial, 11},
    {55, 398, "j", clNavy, kSymbol, 11},
    {110, 375, "Einf", clNavy, kArial, 8},
    {360, 375, "Einf", clNavy, kArial, 8},
    {610, 375, "Einf", clNavy, kArial, 8},
    {66, 407, "K", clNavy, kArial, 8},
};

// The page in words; its announcement is the three results.
constexpr const char* kComparisonLines[] = {
    "Wenn die Stirnflächen der LWL bei der Verbindung einen Winkel zueinander bilden, so spricht "
    "man von einer Verkippung oder vom Fehlwinkel.",
    "Die Größe der Einfügedämpfung ist in diesem Falle sowohl vom Winkel zwischen den beiden "
    "Fasern als auch von ihrer numerischen Apertur, das heißt vom Öffnungswinkel, abhängig.",
    "Die Ursachen für die Verluste sind zum einen in der verminderten Aufnahmefähigkeit des Kerns "
    "gegenüber dem Lichtkegel, zum anderen aber auch in stärkeren Reflexionen an den nicht mehr "
    "parallel zueinander stehenden Stirnflächen der LWL zu suchen.",
    "In Rot: Im Gegensatz zum Fehlwinkel kann bei der Verkippung ein größerer Öffnungswinkel "
    "oftmals günstiger sein.",
    "Das Bild zeigt, stark übertrieben, die Verkippung und ihren Einfluss auf die "
    "Einfügedämpfung unterschiedlicher LWL bei phi K gleich 30 Grad.",
    "Drei Faserstücke nebeneinander, jedes mit blaugrünem Mantel und hellblauem Kern: links "
    "eine Stufenindexfaser mit breitem Kern, in der Mitte eine Gradientenindexfaser mit "
    "schmalerem Kern, rechts eine Monomodefaser mit sehr dünnem Kern.",
    "Aus jedem Kern tritt ein gelber Lichtkegel, am weitesten bei der Stufenindexfaser, am "
    "engsten bei der Monomodefaser. Über jeden Kegel ist eine um 30 Grad gekippte Empfangsfaser "
    "gelegt, die an der unteren Kante der Stirnfläche ansetzt.",
    "Was die gekippte Faser nicht auffängt, ist violett schraffiert: bei den beiden "
    "Mehrmodenfasern ein Keil am oberen Rand des Kegels, bei der Monomodefaser der ganze Kegel.",
    "Die Einfügedämpfung unter den Bildern: bei der Stufenindexfaser a Einf ungefähr 10 Dezibel, "
    "bei der Gradientenindexfaser a Einf ungefähr 20 Dezibel, bei der Monomodefaser a Einf größer "
    "als 60 Dezibel.",
    "Die Legende links: phi K gleich Kippwinkel; gelb mit violetter Schraffur gleich "
    "Lichtverluste.",
};
constexpr Description::Formula kComparisonFormulas[] = {
    {"ϕK = Kippwinkel", "phi K gleich Kippwinkel"},
    {"ϕK = 30°", "phi K gleich 30 Grad"},
    {"aEinf > 60 dB", "a Einf größer als 60 Dezibel"},
    {"= Lichtverluste", "gelb mit violetter Schraffur gleich Lichtverluste"},
};
constexpr Description kComparisonDescription{"Verkippung bei drei Fasertypen", kComparisonLines,
                                             kComparisonFormulas};

constexpr const char* kComparisonSaid =
    "Stufenindex 10, Gradientenindex 20, Monomode über 60 Dezibel.";

} // namespace

void TBild5::drawTiltComparison() {
    draw::Surface& c = canvas();
    describe(kComparisonDescription);
    drawHeading("5.3. Verkippung und Fehlwinkel 2", 310);
    c.setBrushColour(clWhite);
    c.FillRect(5, 250, 788, 540);
    c.setBrushColour(clSilver);
    framework::writeStyled(c, kExplanation);
    c.setFontColour(clNavy);

    c.setBrushColour(clWhite);
    for (const FibrePanel& panel : kPanels) {
        c.TextOut(panel.left, 255, panel.name);
    }
    // Claddings, then cores, outlined in the navy pen; then the outer lines and end faces.
    c.setBrushColour(clTeal);
    for (const FibrePanel& panel : kPanels) {
        c.Rectangle(panel.left, 300, panel.left + 51, 331);
    }
    c.setBrushColour(clAqua);
    for (const FibrePanel& panel : kPanels) {
        c.Rectangle(panel.left, panel.coreTop, panel.left + 51, panel.coreBottom);
    }
    c.setPenStyle(psSolid);
    c.setPenColour(clBlack);
    for (const FibrePanel& panel : kPanels) {
        Linie(panel.left, 300, panel.left + 50, 300);
    }
    for (const FibrePanel& panel : kPanels) {
        Linie(panel.left, 330, panel.left + 50, 330);
    }
    for (const FibrePanel& panel : kPanels) {
        Linie(panel.left + 50, 300, panel.left + 50, 330);
    }

    // The cones of light, yellow, widening by floor(j tan a) on each side at column j. Every
    // third column is hatched in fuchsia where light is lost: a wedge at the top of the two
    // multimode cones (the upper rows before the tilted fibre begins, then a band that thins
    // out), the whole column of the monomode cone.
    for (std::size_t p = 0; p < kPanels.size(); ++p) {
        const FibrePanel& panel = kPanels[p];
        const int i = static_cast<int>(p) + 1;
        const int b = panel.inset;
        const auto t = static_cast<float>(std::tan(radians(panel.degrees)));
        for (int j = 1; j <= kConeColumns; ++j) {
            const int x = panel.coneStart + j;
            const auto T = static_cast<int>(j * static_cast<double>(t));
            c.setPenColour(clYellow);
            Linie(x, 300 + b - T, x, 330 - b + T);
            if (j % 3 == 0) {
                c.setPenColour(clFuchsia);
                int lower = 330 - b + T;
                if (i < 3) {
                    lower = j < 14 ? 313 - T : 300 + b + j / (3 * i);
                }
                Linie(x, 300 + b - T, x, lower);
            }
        }
    }

    // The receiving fibres, tilted by 30° about the lower corner of each end face.
    c.setBrushColour(clTeal);
    c.setPenColour(clBlack);
    for (const auto& corners : kTiltedCladdings) {
        c.Polygon(corners);
    }
    c.setBrushColour(clAqua);
    for (const auto& corners : kTiltedCores) {
        c.Polygon(corners);
    }

    // The legend's hatch sample follows the texts, on yellow.
    c.setBrushColour(clWhite);
    framework::writeStyled(c, kLegend);
    c.setBrushColour(clYellow);
    c.FillRect(50, 427, 75, 438);
    c.setPenColour(clFuchsia);
    for (int i = 0; i <= 8; ++i) {
        Linie(50 + 3 * i, 427, 50 + 3 * i, 438);
    }
    tell(kComparisonSaid);
}

} // namespace kord::chapters
