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
using framework::useFont;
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

} // namespace

void TBild1::startRefraction() {
    auto& c = canvas();
    setCaption(QStringLiteral("Brechung und Reflexion an den Grenzen optischer Medien."));
    Zaehler = 0;
    Phase = 0;

    c.setBrushColour(clSilver);
    c.FillRect(0, 0, 800, 600);

    // Medium 1, optically denser, above the boundary.
    c.setBrushColour(clAqua);
    c.FillRect(15, 165, 780, 365);
    useFont(c, clBlack, "Arial", 10);
    c.TextOut(50, 320, "Medium 1, Brechzahl: n");
    c.setFontSize(8);
    c.TextOut(190, 325, "1");

    // Medium 2 below it, with the condition n1 > n2.
    c.setBrushColour(clWhite);
    c.FillRect(15, 365, 780, 515);
    c.setFontSize(10);
    c.TextOut(50, 375, "Medium 2, Brechzahl: n");
    c.TextOut(50, 390, "Voraussetzung: n  > n");
    c.setFontSize(8);
    c.TextOut(190, 380, "2");
    c.TextOut(155, 395, "1");
    c.TextOut(182, 395, "2");

    // The band the explanations go into.
    c.setBrushColour(clSilver);
    c.FillRect(15, 15, 780, 160);

    c.setPenStyle(psSolid);
    c.setPenColour(clBlack);
    c.setFontSize(10);

    sections_->moveTo(1, QStringLiteral("Weiter")); // the next press plays the propagation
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
    // The font is still black Arial 10 pt from the set-up.
    c.TextOut(50, 25,
              "1. Auftreffen eines Lichtstrahles (    ) auf die Grenze der beiden Medien und "
              "Fortsetzung des");
    c.TextOut(50, 45,
              "    Lichtstrahles unter Berücksichtigung des Brechungsgesetzes von Snellius:");
    c.setPenColour(clRed);
    Linie(240, 34, 255, 34); // into the gap "(    )"

    c.setFontColour(clRed);
    c.TextOut(620, 25, "sin       n");
    c.TextOut(620, 45, "sin       n");
    c.setFontName(QStringLiteral("Symbol"));
    c.TextOut(640, 25, "a");
    c.TextOut(640, 45, "b");
    Linie(620, 44, 685, 44); // fraction bar
    c.TextOut(650, 36, " = ");
    c.setFontName(QStringLiteral("arial"));
    c.setFontSize(8);
    c.TextOut(675, 30, "2");
    c.TextOut(675, 50, "1");
}

// 2. The condition of the critical angle: sin α = n2/n1 makes sin β = 1, β = 90°.
void TBild1::writeCriticalCondition() {
    auto& c = canvas();
    c.setBrushColour(clSilver);
    c.setFontColour(clBlack);
    c.setFontSize(10); // name still "arial"
    c.TextOut(
        50, 65,
        "2. Wird sin    = n  /n   (     ) , so wird sin    = 1 bzw.     = 90°. Es beginnt die "
        "Reflexion des ankommenden Lichtstrahles.");
    c.setFontName(QStringLiteral("Symbol"));
    c.TextOut(115, 65, "a");
    c.TextOut(285, 65, "b");
    c.TextOut(355, 65, "b");
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(8);
    // n2 over n1: with n1 > n2 only this quotient can be a sine, and Snell's law above gives it.
    c.TextOut(149, 70, "2");
    c.TextOut(169, 70, "1");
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
    c.setFontSize(10);
    c.setFontColour(clBlack);
    c.TextOut(65, 125, "Hierbei ist der Reflexionswinkel gleich dem Einfallswinkel - es besteht");
    c.setFontColour(clGreen);
    c.TextOut(470, 125, "\"Totalreflexion\".");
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
// segment, so it runs through the point of incidence in black.
void TBild1::markIncidence() {
    auto& c = canvas();
    c.setBrushColour(clAqua);
    useFont(c, clRed, "Symbol", 14);
    c.TextOut(368, 330, "a");
    c.setFontName(QStringLiteral("arial"));
    c.setFontSize(10);
    c.TextOut(300, 230, "Einfallswinkel");
    c.Arc(350, 330, 420, 400, 385, 165, 85, 165); // radius 35, from the normal to the ray
    c.setFontColour(clBlack);
    c.TextOut(390, 190, "Einfallslot");
    c.setPenColour(clBlack);
    Linie(385, 165, 385, 515); // the normal, across both media
}

void TBild1::markRefraction() {
    auto& c = canvas();
    c.setBrushColour(clWhite);
    useFont(c, clRed, "Symbol", 14);
    c.TextOut(390, 370, "b");
    c.Arc(350, 330, 420, 400, 385, 565, 780, 498); // from the downward normal to the ray
    c.setFontName(QStringLiteral("arial"));
    c.setFontSize(10);
    c.TextOut(390, 480, "Ausfallswinkel");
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
    useFont(c, clFuchsia, "Symbol", 14);
    c.TextOut(340, 302, "a=j");
    c.setFontName(QStringLiteral("arial"));
    c.setFontSize(8);
    c.TextOut(378, 312, "g");
    c.Arc(315, 295, 455, 435, 385, 165, 15, 180); // radius 70, from the normal to the ray
}

// The right angle between the downward normal and the boundary, twice for emphasis, and the
// name of the critical angle in the text band.
void TBild1::markCriticalRefraction() {
    auto& c = canvas();
    c.Arc(335, 315, 435, 415, 385, 565, 785, 365); // radius 50
    c.Arc(338, 318, 432, 412, 385, 565, 785, 365); // radius 47
    c.setBrushColour(clWhite);
    useFont(c, clFuchsia, "Symbol", 14);
    c.TextOut(390, 370, "b");
    c.setBrushColour(clSilver);
    useFont(c, clBlack, "arial", 10);
    c.TextOut(65, 85, "Diesen Winkel nennt man auch den");
    c.setFontColour(clFuchsia);
    c.TextOut(275, 85, "Grenzwinkel");
    c.setFontName(QStringLiteral("symbol"));
    c.setFontSize(11);
    c.TextOut(350, 84, "j  .");
    c.setFontName(QStringLiteral("arial"));
    c.setFontSize(8);
    c.TextOut(362, 90, "g");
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
    c.setFontColour(clGreen);
    c.setFontSize(10); // name still "arial"
    c.TextOut(400, 230, "Reflexionsswinkel");
    c.setFontName(QStringLiteral("Symbol"));
    c.setFontSize(14);
    c.TextOut(340, 270, "a>j");
    c.setFontName(QStringLiteral("arial"));
    c.setFontSize(8);
    c.TextOut(378, 280, "g");
    c.Arc(285, 265, 485, 465, 385, 165, 15, 242); // radius 100, from the normal to the ray
}

void TBild1::markTotalReflection() {
    auto& c = canvas();
    c.setBrushColour(clAqua);
    useFont(c, clGreen, "Symbol", 14);
    c.TextOut(390, 270, "b=a");
    c.setFontName(QStringLiteral("arial"));        // the size stays 14
    c.Arc(285, 265, 485, 465, 780, 233, 385, 165); // from the reflected ray to the normal
}

} // namespace kord::chapters
