// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The second diagram of chapter 1: propagation in a step-index fibre, cladding modes, the
// acceptance angle and the numerical aperture. Its first picture, here; the second picture is
// in Kord1Aperture.cpp.
//
// Across the whole width: cladding white from y 150 to 250, core aqua from y 165 to 235, the
// axis dashed at y 200. A red ray meets the core boundary above the critical angle and is
// reflected; a blue one meets it below the critical angle and is refracted into the cladding.
//
// Phase counts the steps of the ray timers (P below), Takt those of the one-second timers.

#include "Kord1Drawing.h"
#include "UnitKord1.h"
#include "chapters/framework/DrawingHelpers.h"
#include "chapters/framework/ShapeTransforms.h"
#include "draw/Rounding.h"

namespace kord::chapters {

using namespace UnitKord1;
using draw::Point;
using framework::kArial;
using framework::kSymbol;
using framework::StyledText;
using framework::useFont;
using framework::writeStyled;
using kord1::segment;

namespace {

// The rays of the first picture climb 35 pixels over a run of 2 pixels per step; the rounded
// slopes make the staircase of each ray. R rounds exact halves to the even neighbour.

// Red, from (15, 200) on the axis down to the core boundary at (313, 235): Timer5, P 1 ... 149.
Point toCoreBoundary(int p) {
    return {2 * p + 15, R(35.0 * p / 150) + 200};
}
// Red, reflected at (315, 235) and rising to (781, 181): Timer6, P 151 ... 383.
Point reflectedInCore(int p) {
    return {2 * p + 15, 270 - R(35.0 * p / 150)};
}
// Blue, steeper, from (15, 200) to the core boundary at (213, 235): Timer8, P 1 ... 99.
Point steepToCoreBoundary(int p) {
    return {2 * p + 15, R(35.0 * p / 100) + 200};
}
// Blue, refracted into the cladding at (215, 235), down to (555, 250): Timer8, P 101 ... 270.
Point refractedIntoCladding(int p) {
    return {2 * p + 15, R(35.0 * (p - 100) / 400) + 235};
}
// Blue single pixels two apart, the light reflected at the cladding's outer edge, rising from
// (559, 249) to (779, 239): Timer8, P 272 ... 382.
Point reflectedInCladding(int p) {
    return {2 * p + 15, 249 - R(35.0 * (p - 270) / 400)};
}

// Last steps of each part of the ray timers.
constexpr int kToCoreBoundaryEnd = 149;
constexpr int kMarkCoreReflection = 150;
constexpr int kReflectedInCoreEnd = 383;
constexpr int kSteepEnd = 99;
constexpr int kMarkCladdingRefraction = 100;
constexpr int kRefractedIntoCladdingEnd = 270;
constexpr int kWriteCladdingModes = 271;
constexpr int kReflectedInCladdingEnd = 382;
constexpr int kTimer8End = 383;

// The fibre is symmetric about its axis, row 200: the outer edges of the cladding and the core
// boundary, each above and below it.
constexpr framework::Mirror kAcrossAxis{framework::MirrorLine::Horizontal, 400};
constexpr auto kCladdingEdges =
    framework::withMirrorImage(framework::Segment{15, 150, 780, 150}, kAcrossAxis);
constexpr auto kCoreBoundary =
    framework::withMirrorImage(framework::Segment{15, 165, 780, 165}, kAcrossAxis);

// The headings of the two cases, "n. Der Einfallswinkel α ist ... als der Grenzwinkel φg :":
// the sentence in black Arial 10 pt on silver, then φg in green and α in the colour of the
// case's ray, written into its gaps.
struct CaseHeading {
    int y;
    const char* sentence;
    int phiX, subscriptX; // φ and its subscript g
    Colour alphaColour;
};
constexpr CaseHeading kFirstCase{
    50, "1. Der Einfallswinkel    ist größer als der Grenzwinkel      :", 362, 373, clRed};
constexpr CaseHeading kSecondCase{
    85, "2. Der Einfallswinkel    ist kleiner als der Grenzwinkel      :", 364, 375, clBlue};

// Writes a case heading; it leaves Symbol 11 pt in force.
void writeCaseHeading(draw::Surface& c, const CaseHeading& h) {
    c.setBrushColour(clSilver);
    const StyledText pieces[] = {
        {50, h.y, h.sentence, clBlack, kArial, 10},
        {h.subscriptX, h.y + 5, "g", clGreen, kArial, 8},
        {h.phiX, h.y - 2, "j", clGreen, kSymbol, 11},
        {170, h.y - 2, "a", h.alphaColour, kSymbol, 11},
    };
    writeStyled(c, pieces);
}

// What happens to each ray at the core boundary, beside the case's heading.
constexpr StyledText kCoreReflectionNote[] = {
    {390, 50, "Der eingespeiste Lichtstrahl wird an der Grenze Kern-Mantel", clBlack, kArial, 10},
    {50, 67, "    reflektiert und pflanzt sich weiter im Kern des LWL fort.", clBlack, kArial, 10},
};
constexpr StyledText kCladdingRefractionNote[] = {
    {390, 85, "Der eingespeiste Lichtstrahl wird in den Mantel gebrochen.", clBlack, kArial, 10},
};

// The gap of twenty-two blanks after "der" takes the blue word "Mantelmoden".
constexpr StyledText kCladdingModes[] = {
    {50, 110,
     "    ====> Entstehung der                      ( die Fortpflanzung der Moden erfolgt "
     "teilweise innerhalb des Mantels, teilweise ",
     clBlack, kArial, 10},
    {50, 125,
     "    werden sie vom Primärcoating absorbiert und ein geringer Teil kann unkontrolliert in "
     "den Kern zurückgebrochen werden).",
     clBlack, kArial, 10},
    {205, 110, "Mantelmoden", clBlue, kArial, 10},
};

// The normal at the ray's point x on the lower core boundary, dotted in the ray's pen, the
// arc of radius 30 from the normal to the ray and α in the ray's colour.
void markAngleOfIncidence(draw::Surface& c, int x, Colour colour) {
    c.setBrushColour(clAqua); // the dots' gaps in the core's colour
    c.setPenStyle(psDot);
    c.Linie(x, 235, x, 165);
    c.Arc(x - 30, 265, x + 30, 205, x, 165, 10, 200);
    useFont(c, colour, kSymbol, 11);
    c.TextOut(x - 15, 215, "a");
}

// The whole diagram in words, its second picture (Kord1Aperture.cpp) too.
constexpr const char* kPropagationLines[] = {
    "Eine Stufenindexfaser im Längsschnitt über die ganze Breite: in der Mitte der Kern, darüber "
    "und darunter der Mantel, gestrichelt die Faserachse.",
    "Erster Fall: Der Einfallswinkel alpha ist größer als der Grenzwinkel phi g.",
    "Der rote Strahl läuft von der Achse schräg zur Grenze zwischen Kern und Mantel, wird dort "
    "reflektiert und pflanzt sich weiter im Kern des LWL fort.",
    "Zweiter Fall: Der Einfallswinkel alpha ist kleiner als der Grenzwinkel phi g.",
    "Der blaue Strahl trifft steiler auf die Grenze und wird in den Mantel gebrochen. Ein Teil "
    "wird am äußeren Rand des Mantels zurückgeworfen.",
    "Daraus folgt die Entstehung der Mantelmoden: Die Fortpflanzung der Moden erfolgt teilweise "
    "innerhalb des Mantels, teilweise werden sie vom Primärcoating absorbiert, und ein geringer "
    "Teil kann unkontrolliert in den Kern zurückgebrochen werden.",
    "Daraus ergibt sich die numerische Apertur A N, der Sinus des halben Öffnungswinkels. Sie ist "
    "eine Kenngröße des LWL und für die Ein- und Auskopplung bedeutsam.",
    "Darunter ein kurzes Faserstück, links seine Stirnfläche. Die Brechzahlen: n null gleich 1 "
    "für Luft als externes Medium, n M gleich 1,46 im Mantel und n K gleich 1,47 im Kern.",
    "Zwei Randstrahlen, rot von oben und violett von unten, treffen die Stirnfläche am Rand des "
    "Kerns, werden gebrochen und an der Grenze zwischen Kern und Mantel reflektiert. Punktiert "
    "ihre Verlängerungen, die sich auf der Achse treffen.",
    "Öffnungswinkel: Theta, der Winkel zwischen den beiden Verlängerungen. Akzeptanzwinkel: phi A "
    "gleich Theta geteilt durch 2.",
    "Am Reflexionspunkt des roten Strahls ist der Grenzwinkel phi g eingezeichnet.",
    "Zusammenhänge: A N gleich sinus phi A gleich Wurzel aus n K hoch zwei minus n M hoch zwei.",
    "Für die oben angegebenen Brechzahlen: A N gleich 0,1712 und phi A gleich 9,9 Grad.",
};
// A longer formula before the shorter ones it holds.
constexpr Description::Formula kPropagationFormulas[] = {
    {"AN = sin ϕA = nK ² - nM ²",
     "A N gleich sinus phi A gleich Wurzel aus n K hoch zwei minus n M hoch zwei"},
    {"AN = 0.1712", "A N gleich 0,1712"},
    {"ϕA = 9.9°", "phi A gleich 9,9 Grad"},
    {"ϕA = Θ /2", "phi A gleich Theta geteilt durch 2"},
    {"nM = 1.46", "n M gleich 1,46"},
    {"nK = 1.47", "n K gleich 1,47"},
    {"n₀ = 1", "n null gleich 1"},
    {"n₀", "n null"},
};
constexpr Description kPropagationDescription{"Ausbreitung der Lichtstrahlen in Glasfasern",
                                              kPropagationLines, kPropagationFormulas};

constexpr const char* kCoreReflectionSaid =
    "Alpha größer als phi g: Der rote Strahl bleibt im Kern.";
// When the reflected ray is this far on, the set-up's caption has been said.
constexpr int kCoreReflectionTold = 340;
constexpr const char* kCladdingRefractionSaid =
    "Alpha kleiner als phi g: Der blaue Strahl wird in den Mantel gebrochen.";

} // namespace

void TBild1::startPropagation() {
    auto& c = canvas();
    setCaption("Grundlagen der Ausbreitung der Lichtwellen im LWL.");

    c.setBrushColour(clSilver);
    c.FillRect(0, 0, 800, 600);
    useFont(c, clBlue, "Arial", 16);
    c.TextOut(30, 15, "Ausbreitung der Lichtstrahlen in Glasfasern");

    // The fibre: cladding, core and the dashed axis, whose gaps take the core's aqua.
    c.setBrushColour(clWhite);
    c.FillRect(15, 150, 780, 250);
    c.setBrushColour(clAqua);
    c.FillRect(15, 165, 780, 235);
    c.setPenColour(clBlack);
    c.setPenStyle(psDash);
    Linie(15, 200, 780, 200);
    c.setPenStyle(psSolid);
    c.setPenWidth(2);
    framework::drawSegments(c, kCladdingEdges);
    c.setPenWidth(1);
    framework::drawSegments(c, kCoreBoundary);

    writeCaseHeading(c, kFirstCase);

    c.setPenColour(clRed);
    Phase = 1;
    sections_->moveTo(0, "Nochmal"); // the next press plays the refraction again
    describe(kPropagationDescription);
    Timer5->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Timer5 and Timer6: the red ray above the critical angle, reflected back into the core.

void TBild1::Timer5Timer() {
    auto& c = canvas();
    const int p = Phase;
    if (p <= kToCoreBoundaryEnd) {
        segment(c, toCoreBoundary, p); // red, solid, from the set-up
    } else if (p == kMarkCoreReflection) {
        markCoreReflection();
        handOver(Timer5, Timer6);
    }
    ++Phase;
}

// The normal and α at the point of reflection (315, 235). The ray stops two pixels short of
// it, so the black core boundary shows through between ray and reflection.
void TBild1::markCoreReflection() {
    auto& c = canvas();
    c.setBrushColour(clSilver);
    writeStyled(c, kCoreReflectionNote);
    markAngleOfIncidence(c, 315, clRed); // the pen is still red
}

void TBild1::Timer6Timer() {
    auto& c = canvas();
    c.setPenStyle(psSolid);
    segment(c, reflectedInCore, Phase);
    if (Phase == kCoreReflectionTold) {
        tell(kCoreReflectionSaid);
    }
    ++Phase;
    if (Phase == kReflectedInCoreEnd + 1) {
        Takt = 0;
        handOver(Timer6, Timer7);
    }
}

// ---------------------------------------------------------------------------------------------
// Timer7: the heading of the second case, a second after the reflected ray.

void TBild1::Timer7Timer() {
    switch (Takt) {
    case 0:
        writeSecondCase();
        Takt = 1;
        break;
    case 1:
        Phase = 1;
        handOver(Timer7, Timer8);
        break;
    default:
        break;
    }
}

void TBild1::writeSecondCase() {
    writeCaseHeading(canvas(), kSecondCase);
}

// ---------------------------------------------------------------------------------------------
// Timer8: the blue ray below the critical angle, refracted into the cladding and partly
// reflected at its outer edge.

void TBild1::Timer8Timer() {
    auto& c = canvas();
    const int p = Phase;
    c.setPenColour(clBlue);
    if (p <= kSteepEnd) {
        segment(c, steepToCoreBoundary, p);
    } else if (p == kMarkCladdingRefraction) {
        markCladdingRefraction();
    } else if (p <= kRefractedIntoCladdingEnd) {
        c.setPenStyle(psSolid);
        segment(c, refractedIntoCladding, p);
    } else if (p == kWriteCladdingModes) {
        writeCladdingModes();
    } else if (p <= kReflectedInCladdingEnd) {
        const Point dot = reflectedInCladding(p);
        c.Pixels(dot.x, dot.y, clBlue);
    } else if (p == kTimer8End) {
        Takt = 0;
        handOver(Timer8, Timer9);
    }
    ++Phase;
}

// The normal and α at the point of refraction (215, 235).
void TBild1::markCladdingRefraction() {
    auto& c = canvas();
    writeStyled(c, kCladdingRefractionNote); // on the silver brush left by the heading
    markAngleOfIncidence(c, 215, clBlue);    // the pen is blue
    tell(kCladdingRefractionSaid);
}

void TBild1::writeCladdingModes() {
    auto& c = canvas();
    c.setBrushColour(clSilver);
    writeStyled(c, kCladdingModes);
}

} // namespace kord::chapters
