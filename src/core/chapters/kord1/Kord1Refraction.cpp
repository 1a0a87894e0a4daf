// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The first diagram of chapter 1: refraction and reflection at the boundary of two media.
//
// Medium 1 (aqua, n1) lies above medium 2 (white, n2 < n1); the boundary is the row y = 365.
// Three rays meet it at the point of incidence (385, 365): a red one that is refracted, a
// fuchsia one at the critical angle that runs along the boundary, and a green one that is
// totally reflected. Timer1 writes the explanation into the silver band at the top, one text
// a second, and hands over to the ray timers in between.

#include "Kord1Drawing.h"
#include "UnitKord1.h"
#include "chapters/framework/DrawingHelpers.h"

namespace kord::chapters {

using namespace UnitKord1;
using framework::kArial;
using framework::kSymbol;
using framework::StyledText;
using framework::useFont;
using framework::writeStyled;
using kord1::segment;
using kord1::StraightRay;

namespace {

// The rays, as the steps of their ray timers draw them. Each grows by its step vector per
// tick; the vector sets its angle: (3, 2) steep, (2, 1) at the critical angle, (3, 1) flat.
constexpr StraightRay kIncident{{85, 165}, 3, 2};        // Timer2, Z 1 ... 100: to (385, 365)
constexpr StraightRay kRefracted{{85, 265}, 3, 1};       // Timer2, Z 101 ... 232: to (781, 497)
constexpr StraightRay kCritical{{15, 180}, 2, 1};        // Timer3, Z 1 ... 184: to (383, 364)
constexpr StraightRay kAlongBoundary{{15, 365}, 2, 0};   // Timer3, Z 185 ... 383: to (781, 365)
constexpr StraightRay kTotalIncident{{15, 242}, 3, 1};   // Timer4, Z 1 ... 123: to (384, 365)
constexpr StraightRay kTotalReflected{{15, 488}, 3, -1}; // Timer4, Z 124 ... 255: to (780, 233)

// Last steps of each ray timer; the step after the last segment hands over.
constexpr int kIncidentEnd = 100;
constexpr int kRefractedEnd = 232;
constexpr int kTimer2HandOver = 234; // Z = 233 draws nothing: a pause before the next text
constexpr int kCriticalEnd = 184;
constexpr int kAlongBoundaryEnd = 383;
constexpr int kTimer3HandOver = 384;
constexpr int kTotalIncidentEnd = 123;
constexpr int kTotalReflectedEnd = 255;
constexpr int kTimer4End = 256;

// Steps at which the angles are marked, while the ray passes.
constexpr int kMarkIncidence = 101;          // α at the red ray, and the normal
constexpr int kMarkRefraction = 116;         // β at the refracted ray
constexpr int kMarkCriticalIncidence = 185;  // α = φg
constexpr int kMarkCriticalRefraction = 220; // β = 90°
constexpr int kMarkTotalIncidence = 124;     // α > φg
constexpr int kMarkTotalReflection = 150;    // β = α

// The names of the two media, on their own colours: n1 on aqua, n2 and the condition n1 > n2
// on white, each index in 8 pt.
constexpr StyledText kMedium1Name[] = {
    {50, 320, "Medium 1, Brechzahl: n", clBlack, kArial, 10},
    {190, 325, "1", clBlack, kArial, 8},
};
constexpr StyledText kMedium2Name[] = {
    {50, 375, "Medium 2, Brechzahl: n", clBlack, kArial, 10},
    {50, 390, "Voraussetzung: n  > n", clBlack, kArial, 10},
    {190, 380, "2", clBlack, kArial, 8},
    {155, 395, "1", clBlack, kArial, 8},
    {182, 395, "2", clBlack, kArial, 8},
};

// Text 1: the sentence, its red sample of the ray goes into the gap "(    )".
constexpr StyledText kSnelliusSentence[] = {
    {50, 25,
     "1. Auftreffen eines Lichtstrahles (    ) auf die Grenze der beiden Medien und Fortsetzung "
     "des",
     clBlack, kArial, 10},
    {50, 45, "    Lichtstrahles unter Berücksichtigung des Brechungsgesetzes von Snellius:",
     clBlack, kArial, 10},
};
// Snell's law sin α / sin β = n2 / n1: the two sines, then (after the fraction bar) the
// equals sign and the indices.
constexpr StyledText kSnelliusSines[] = {
    {620, 25, "sin       n", clRed, kArial, 10},
    {620, 45, "sin       n", clRed, kArial, 10},
    {640, 25, "a", clRed, kSymbol, 10},
    {640, 45, "b", clRed, kSymbol, 10},
};
constexpr StyledText kSnelliusRatio[] = {
    {650, 36, " = ", clRed, kSymbol, 10},
    {675, 30, "2", clRed, kArial, 8},
    {675, 50, "1", clRed, kArial, 8},
};

// Text 2: sin α = n2/n1 makes sin β = 1, β = 90°; α and the two β go into the sentence's
// gaps. n2 over n1: with n1 > n2 only this quotient can be a sine, and Snell's law above gives
// it.
constexpr StyledText kCriticalCondition[] = {
    {50, 65,
     "2. Wird sin    = n  /n   (     ) , so wird sin    = 1 bzw.     = 90°. Es beginnt die "
     "Reflexion des ankommenden Lichtstrahles.",
     clBlack, kArial, 10},
    {115, 65, "a", clBlack, kSymbol, 10},
    {285, 65, "b", clBlack, kSymbol, 10},
    {355, 65, "b", clBlack, kSymbol, 10},
    {149, 70, "2", clBlack, kArial, 8},
    {169, 70, "1", clBlack, kArial, 8},
};

// Text 3, its second line: the name of the effect in the green of its ray.
constexpr StyledText kTotalReflectionName[] = {
    {65, 125, "Hierbei ist der Reflexionswinkel gleich dem Einfallswinkel - es besteht", clBlack,
     kArial, 10},
    {470, 125, "\"Totalreflexion\".", clGreen, kArial, 10},
};

// The angle marks at the point of incidence: each Greek letter in 14 pt Symbol, its index in
// 8 pt, its name in 10 pt, in the colour of its ray.
constexpr StyledText kIncidenceMark[] = {
    {368, 330, "a", clRed, kSymbol, 14},
    {300, 230, "Einfallswinkel", clRed, kArial, 10},
    {390, 190, "Einfallslot", clBlack, kArial, 10},
};
constexpr StyledText kRefractionMark[] = {
    {390, 370, "b", clRed, kSymbol, 14},
    {390, 480, "Ausfallswinkel", clRed, kArial, 10},
};
constexpr StyledText kCriticalIncidenceMark[] = {
    {340, 302, "a=j", clFuchsia, kSymbol, 14},
    {378, 312, "g", clFuchsia, kArial, 8},
};
constexpr StyledText kCriticalRefractionMark[] = {{390, 370, "b", clFuchsia, kSymbol, 14}};
// The name of the critical angle, φg, in the text band under text 2.
constexpr StyledText kCriticalAngleName[] = {
    {65, 85, "Diesen Winkel nennt man auch den", clBlack, kArial, 10},
    {275, 85, "Grenzwinkel", clFuchsia, kArial, 10},
    {350, 84, "j  .", clFuchsia, kSymbol, 11},
    {362, 90, "g", clFuchsia, kArial, 8},
};
constexpr StyledText kTotalIncidenceMark[] = {
    {400, 230, "Reflexionsswinkel", clGreen, kArial, 10},
    {340, 270, "a>j", clGreen, kSymbol, 14},
    {378, 280, "g", clGreen, kArial, 8},
};

// The diagram in words. The announcements are its gist, each sized to the time until the next
// one (about fourteen characters a second); the lines hold the details.
constexpr const char* kRefractionLines[] = {
    "Oben liegt Medium 1 mit der Brechzahl n eins, darunter Medium 2 mit der Brechzahl n zwei. "
    "Voraussetzung: n eins größer als n zwei.",
    "Alle drei Strahlen treffen im selben Punkt auf die waagerechte Grenzfläche, durch den "
    "senkrecht das Einfallslot geht.",
    "Erstens: Der rote Strahl trifft unter dem Einfallswinkel alpha auf die Grenzfläche und wird "
    "vom Lot weg gebrochen. In Medium 2 bildet er mit dem Lot den Ausfallswinkel beta.",
    "Dabei gilt das Brechungsgesetz von Snellius: sinus alpha geteilt durch sinus beta gleich "
    "n zwei geteilt durch n eins.",
    "Zweitens: Wird sinus alpha gleich n zwei geteilt durch n eins, so wird sinus beta gleich 1, "
    "also beta gleich 90 Grad. Es beginnt die Reflexion des ankommenden Lichtstrahls.",
    "Der violette Strahl trifft unter diesem Winkel auf, alpha gleich phi g, und läuft an der "
    "Grenzfläche entlang. Diesen Winkel nennt man den Grenzwinkel phi g.",
    "Drittens: Bei weiterer Vergrößerung des Einfallswinkels wird das gesamte Licht reflektiert.",
    "Der grüne Strahl trifft unter einem Einfallswinkel alpha größer als phi g auf und wird in "
    "Medium 1 zurückgeworfen. Der Reflexionswinkel ist gleich dem Einfallswinkel, beta gleich "
    "alpha: Es besteht Totalreflexion.",
};
// A longer formula before the shorter ones it holds.
constexpr Description::Formula kRefractionFormulas[] = {
    {"n₁ > n₂", "n eins größer als n zwei"},
    {"sin α / sin β = n₂ / n₁",
     "sinus alpha geteilt durch sinus beta gleich n zwei geteilt durch n eins"},
    {"sin α = n₂ /n₁", "sinus alpha gleich n zwei geteilt durch n eins"},
    {"sin β = 1", "sinus beta gleich 1"},
    {"β = 90°", "beta gleich 90 Grad"},
    {"α=ϕg", "alpha gleich phi g"},
    {"α>ϕg", "alpha größer als phi g"},
    {"β=α", "beta gleich alpha"},
    {"n₁", "n eins"},
    {"n₂", "n zwei"},
};
constexpr Description kRefractionDescription{"Brechung und Reflexion an der Grenze zweier Medien",
                                             kRefractionLines, kRefractionFormulas};

constexpr const char* kRefractedSaid =
    "Der rote Strahl trifft auf die Grenzfläche und wird vom Lot weg gebrochen: sinus alpha "
    "geteilt durch sinus beta gleich n zwei geteilt durch n eins.";
constexpr const char* kCriticalSaid =
    "Der violette Strahl im Grenzwinkel phi g läuft an der Grenzfläche entlang.";
constexpr const char* kTotalReflectionSaid =
    "Bei noch größerem Einfallswinkel wird alles Licht reflektiert: Der Reflexionswinkel ist "
    "gleich dem Einfallswinkel, es besteht Totalreflexion.";

} // namespace

void TBild1::startRefraction() {
    auto& c = canvas();
    setCaption("Brechung und Reflexion an den Grenzen optischer Medien.");
    Zaehler = 0;
    Phase = 0;

    c.setBrushColour(clSilver);
    c.FillRect(0, 0, 800, 600);

    // Medium 1, optically denser, above the boundary.
    c.setBrushColour(clAqua);
    c.FillRect(15, 165, 780, 365);
    writeStyled(c, kMedium1Name);

    // Medium 2 below it, with the condition n1 > n2.
    c.setBrushColour(clWhite);
    c.FillRect(15, 365, 780, 515);
    writeStyled(c, kMedium2Name);

    // The band the explanations go into.
    c.setBrushColour(clSilver);
    c.FillRect(15, 15, 780, 160);

    c.setPenStyle(psSolid);
    c.setPenColour(clBlack);
    c.setFontSize(10);

    sections_->moveTo(1, "Weiter"); // the next press plays the propagation
    describe(kRefractionDescription);
    Timer1->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Timer1: one text per second, and the hand-over to the ray timers. Each ray timer hands back
// by enabling Timer1 again, so each text follows its ray one second later.

void TBild1::Timer1Timer() {
    switch (Phase) {
    case 0:
        writeSnellius();
        Phase = 1;
        break;
    case 1:
        Zaehler = 1;
        handOver(Timer1, Timer2);
        break; // Timer2 moves Phase on when its ray is complete
    case 2:
        writeCriticalCondition();
        Phase = 3;
        break;
    case 3:
        Zaehler = 1;
        handOver(Timer1, Timer3);
        break; // Timer3 moves Phase on
    case 4:
        writeTotalReflection();
        Phase = 5;
        break;
    case 5:
        writeTotalReflectionName();
        Phase = 6;
        break;
    case 6:
        Zaehler = 1;
        handOver(Timer1, Timer4);
        break;
    default:
        break;
    }
}

// 1. Snell's law: the red sample of the ray and sin α / sin β = n2 / n1 at the right.
void TBild1::writeSnellius() {
    auto& c = canvas();
    c.setBrushColour(clSilver);
    c.FillRect(15, 15, 780, 160);
    writeStyled(c, kSnelliusSentence);
    c.setPenColour(clRed);
    Linie(240, 34, 255, 34); // into the gap "(    )"

    writeStyled(c, kSnelliusSines);
    // One bar for both fractions: the equals sign, written after it on its silver box, cuts it
    // in two.
    Linie(620, 44, 685, 44);
    writeStyled(c, kSnelliusRatio);
}

// 2. The condition of the critical angle: sin α = n2/n1 makes sin β = 1, β = 90°.
void TBild1::writeCriticalCondition() {
    auto& c = canvas();
    c.setBrushColour(clSilver);
    writeStyled(c, kCriticalCondition);
    c.setPenColour(clFuchsia); // Timer3 draws its ray with this pen
    Linie(185, 74, 200, 74);   // into the gap "(     )"
}

// 3. Beyond the critical angle all light is reflected.
void TBild1::writeTotalReflection() {
    auto& c = canvas();
    c.setBrushColour(clSilver);
    useFont(c, clBlack, "arial", 10);
    c.TextOut(50, 105,
              "3. Bei weiterer Vergrößerung des Einfallswinkels (     ) wird das gesamte Licht "
              "reflektiert.");
    c.setPenColour(clGreen);
    Linie(340, 114, 355, 114); // into the gap "(     )"
}

void TBild1::writeTotalReflectionName() {
    auto& c = canvas();
    c.setBrushColour(clSilver);
    writeStyled(c, kTotalReflectionName);
    tell(kTotalReflectionSaid);
}

// ---------------------------------------------------------------------------------------------
// Timer2: the red ray, refracted away from the normal into medium 2.

void TBild1::Timer2Timer() {
    auto& c = canvas();
    const int z = Zaehler;
    if (z <= kIncidentEnd) {
        c.setPenColour(clRed);
        segment(c, kIncident, z);
    } else if (z <= kRefractedEnd) {
        c.setPenColour(clRed);
        segment(c, kRefracted, z);
        if (z == kMarkIncidence) {
            markIncidence();
            tell(kRefractedSaid);
        } else if (z == kMarkRefraction) {
            markRefraction();
        }
    } else if (z == kTimer2HandOver) {
        Phase = 2;
        handOver(Timer2, Timer1);
    }
    ++Zaehler;
}

// The angle of incidence α and the normal; the normal is drawn after the first refracted
// segment, so it runs through the point of incidence in black. The arc goes over α; the names
// stand clear of it.
void TBild1::markIncidence() {
    auto& c = canvas();
    c.setBrushColour(clAqua);
    writeStyled(c, kIncidenceMark);
    c.Arc(350, 330, 420, 400, 385, 165, 85, 165); // radius 35, from the normal to the ray
    c.setPenColour(clBlack);
    Linie(385, 165, 385, 515); // the normal, across both media
}

void TBild1::markRefraction() {
    auto& c = canvas();
    c.setBrushColour(clWhite);
    writeStyled(c, kRefractionMark);
    c.Arc(350, 330, 420, 400, 385, 565, 780, 498); // from the downward normal to the ray
}

// ---------------------------------------------------------------------------------------------
// Timer3: the fuchsia ray at the critical angle; its refracted part runs along the boundary.
// It sets no pen of its own: Timer1's segment 2 left the pen fuchsia.

void TBild1::Timer3Timer() {
    auto& c = canvas();
    const int z = Zaehler;
    if (z <= kCriticalEnd) {
        segment(c, kCritical, z);
    } else if (z <= kAlongBoundaryEnd) {
        if (z == kMarkCriticalIncidence) {
            markCriticalIncidence();
        } else if (z == kMarkCriticalRefraction) {
            markCriticalRefraction();
            tell(kCriticalSaid);
        }
        segment(c, kAlongBoundary, z);
    } else if (z == kTimer3HandOver) {
        ++Phase;
        handOver(Timer3, Timer1);
    }
    ++Zaehler;
}

void TBild1::markCriticalIncidence() {
    auto& c = canvas();
    c.setBrushColour(clAqua);
    writeStyled(c, kCriticalIncidenceMark);
    c.Arc(315, 295, 455, 435, 385, 165, 15, 180); // radius 70, from the normal to the ray
}

// The right angle between the downward normal and the boundary, twice for emphasis, and the
// name of the critical angle in the text band.
void TBild1::markCriticalRefraction() {
    auto& c = canvas();
    c.Arc(335, 315, 435, 415, 385, 565, 785, 365); // radius 50
    c.Arc(338, 318, 432, 412, 385, 565, 785, 365); // radius 47
    c.setBrushColour(clWhite);
    writeStyled(c, kCriticalRefractionMark);
    c.setBrushColour(clSilver);
    writeStyled(c, kCriticalAngleName);
}

// ---------------------------------------------------------------------------------------------
// Timer4: the green ray beyond the critical angle, totally reflected back into medium 1.

void TBild1::Timer4Timer() {
    auto& c = canvas();
    const int z = Zaehler;
    c.setPenColour(clGreen);
    if (z <= kTotalIncidentEnd) {
        segment(c, kTotalIncident, z);
    } else if (z <= kTotalReflectedEnd) {
        if (z == kMarkTotalIncidence) {
            markTotalIncidence();
        }
        segment(c, kTotalReflected, z);
        if (z == kMarkTotalReflection) {
            markTotalReflection();
        }
    } else if (z == kTimer4End) {
        Timer4->setEnabled(false); // the diagram is complete
    }
    ++Zaehler;
}

void TBild1::markTotalIncidence() {
    auto& c = canvas();
    c.setBrushColour(clAqua);
    writeStyled(c, kTotalIncidenceMark);
    c.Arc(285, 265, 485, 465, 385, 165, 15, 242); // radius 100, from the normal to the ray
}

void TBild1::markTotalReflection() {
    auto& c = canvas();
    c.setBrushColour(clAqua);
    useFont(c, clGreen, "Symbol", 14);
    c.TextOut(390, 270, "b=a");
    c.setFontName("arial");                        // the size stays 14
    c.Arc(285, 265, 485, 465, 780, 233, 385, 165); // from the reflected ray to the normal
}

} // namespace kord::chapters
