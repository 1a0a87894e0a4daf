// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The fibre-gap diagram: the receiving fibre moves away from the sending one while the cone
// of light spreads into the gap; in the cross-section the light spot grows beyond the core,
// and the attenuation curve of the chosen acceptance angle grows beside them. Up to five
// curves, each in its own colour, collect in one diagram with their angle and aperture.

#include "Kord5Angles.h"
#include "Kord5Example.h"
#include "UnitKord5.h"
#include "chapters/framework/NumberText.h"
#include "draw/Rounding.h"

#include <array>
#include <cmath>
#include <string>

namespace kord::chapters {

using namespace UnitKord5;
using kord5::radians;

namespace {

// By Kurve: the colour of the curve and of its column in the value table.
constexpr std::array<Colour, 5> kCurveColours{clNavy, clRed, clGreen, clFuchsia, clBlue};
constexpr int kCurves = 5;
// The run ends on the tick after the gap has grown to a core diameter (60 pixels).
constexpr int kLastGapTick = 60;

// tan of the acceptance angle, taken as sine over cosine and held in single precision: every
// rounded position of the run is computed from this value.
float tangent(int degrees) {
    return static_cast<float>(std::sin(radians(degrees)) / std::cos(radians(degrees)));
}

// The row of the attenuation -10 lg(1 - x) at 30 pixels per dB (130.29 is about 300 / ln 10).
// For a gap of e pixels, that is e/60 core diameters, x is e/120 tan φ_A.
int curveRow(double x) {
    return 400 + R(130.29 * std::log(1.0 - x));
}

using framework::fixedText;
using framework::kArial;
using framework::kSymbol;
using framework::rightJustified;

// Δz/d_k = 0 ... 1, and a_dB = -10 lg(1 - Δz/(2 d_K) tan φ_A).
constexpr framework::StyledText kGapRatio[] = {
    {30, 200, "Verhältnis    z/d   = 0 ... 1", clNavy, kArial, 11},
    {131, 206, "k", clNavy, kArial, 11},
    {100, 199, "D", clNavy, kSymbol, 11},
};
constexpr framework::StyledText kGapFormula[] = {
    {455, 500, "a     = -10lg(1 -        tan      )", clRed, kArial, 11},
    {570, 490, "z", clRed, kArial, 11},
    {558, 510, "2d", clRed, kArial, 11},
    {560, 489, "D", clRed, kSymbol, 11},
    {608, 499, "j", clRed, kSymbol, 11},
    {468, 510, "dB", clRed, kArial, 10},
    {575, 515, "K", clRed, kArial, 8},
    {618, 512, "A", clRed, kArial, 8},
};
// The introduction, its last line partly in red, and the index k of the d_k in the gap of
// that line.
constexpr framework::StyledText kGapIntro[] = {
    {30, 50,
     "Eine weitere Ursache für eine erhöhte Einfügedämpfung an Koppelstellen von LWL ist der "
     "Abstand zwischen den",
     clNavy, kArial, 11},
    {30, 70,
     "Stirnflächen der zu koppelnden Fasern. Die Ursache der dadurch entstehenden "
     "Einfügedämpfung ist einmal auf ",
     clNavy, kArial, 11},
    {30, 90,
     "das Verhältnis Kernoberfläche zu Strahlenkegel und zum anderen auf die Reflexion an den "
     "Glas-Luft-Übergängen",
     clNavy, kArial, 11},
    {30, 110,
     "zurückzuführen. Wie zu sehen ist, ist jedoch der Einfluss des Faserabstandes geringer als "
     "der des Versatzes",
     clNavy, kArial, 11},
    {30, 130, "und vom Öffnungswinkel", clRed, kArial, 11},
    {200, 130, "abhängig.", clNavy, kArial, 11},
    {300, 130, " Für den Faserabstand gilt : a             erst bei    z/d              !", clRed,
     kArial, 11},
    {627, 136, "k", clRed, kArial, 11},
};

constexpr kord5::ExampleAndFormula kGapExample{
    "den Faserabstand", kGapRatio, kGapFormula, {558, 510, 580, 510}, 640};

// The diagram in words: the page's text, the set-up, then what a run shows. A run tells its
// angle and aperture as it starts and its gist late in the run; its four and a half seconds
// carry no more, the description holds the rest.
constexpr const char* kGapLines[] = {
    "Eine weitere Ursache für eine erhöhte Einfügedämpfung an Koppelstellen von LWL ist der "
    "Abstand zwischen den Stirnflächen der zu koppelnden Fasern.",
    "Die dadurch entstehende Einfügedämpfung ist einmal auf das Verhältnis Kernoberfläche zu "
    "Strahlenkegel und zum anderen auf die Reflexion an den Glas-Luft-Übergängen zurückzuführen.",
    "Wie zu sehen ist, ist jedoch der Einfluss des Faserabstandes geringer als der des Versatzes "
    "und vom Öffnungswinkel abhängig.",
    "Für den Faserabstand gilt: a geht erst gegen unendlich, wenn Delta z geteilt durch d k gegen "
    "unendlich geht.",
    "Beispiel: Das Bild zeigt den Faserabstand und seinen Einfluss auf die Einfügedämpfung von "
    "Stufenindex-LWL bei einem Verhältnis Delta z geteilt durch d k gleich 0 bis 1.",
    "Links die Kerne zweier Fasern im Längsschnitt, mit dem Kerndurchmesser d k. Ihre "
    "Stirnflächen berühren sich, zwei Pfeilspitzen zeigen auf die Nahtstelle; Delta z ist der "
    "Abstand zwischen ihnen.",
    "In der Mitte der Kern im Querschnitt an der Nahtstelle, ein Kreis.",
    "Rechts das Diagramm der Einfügedämpfung: nach oben a in Dezibel, von 0,5 bis 2,5, nach "
    "rechts Delta z geteilt durch d k, von 0,2 bis 1.",
    "Darunter: Die Einfügedämpfung kann in guter Näherung nach der Formel a d B gleich minus 10 "
    "mal l g von 1 minus Delta z geteilt durch 2 d K mal tangens phi A berechnet werden.",
    "Links unten: Bitte zuerst auswählen: phi A, der Akzeptanzwinkel, mit dem Schieberegler von 5 "
    "bis 30 Grad; daneben steht der gewählte Winkel.",
    "Start Beispiel: Die rechte Faser rückt Schritt für Schritt von der linken ab, bis der Spalt "
    "Delta z einen Kerndurchmesser breit ist. Ein gelber Lichtkegel füllt den Spalt und weitet "
    "sich mit dem Akzeptanzwinkel.",
    "Im Querschnitt wächst der gelbe Lichtfleck über den Kern hinaus: Das Licht außerhalb des "
    "Kerns geht verloren.",
    "Im Diagramm wächst die Dämpfungskurve des gewählten Winkels, umso steiler, je größer phi A "
    "ist: bei 30 Grad bis knapp 1,5 Dezibel, bei 15 Grad bis etwa 0,6 und bei 5 Grad bis 0,2 "
    "Dezibel.",
    "Eine Tabelle unter dem Diagramm hält zu jeder Kurve in deren Farbe fest: phi A gleich dem "
    "gewählten Winkel und A N gleich sinus phi A, die numerische Apertur, bei 30 Grad 0,5, bei "
    "15 Grad 0,2588, bei 5 Grad 0,0872.",
    "Noch einmal bereitet die nächste Kurve vor: Die Fasern stehen wieder aneinander, und ein "
    "neuer Winkel lässt sich wählen. Bis zu fünf Kurven sammeln sich, in Dunkelblau, Rot, Grün, "
    "Violett und Blau; die sechste beginnt ein neues Diagramm.",
};
// A longer formula before the shorter ones it holds. The value table's rows grow with every
// run; what follows their heads is numbers.
constexpr Description::Formula kGapFormulas[] = {
    {"a = -10lg(1 - Δz / 2dK tan ϕ )",
     "a d B gleich minus 10 mal l g von 1 minus Delta z geteilt durch 2 d K mal tangens phi A"},
    {"a erst bei Δ z/dₖ",
     "a geht erst gegen unendlich, wenn Delta z geteilt durch d k gegen unendlich geht"},
    {"Δ z/dₖ = 0 ... 1", "Delta z geteilt durch d k gleich 0 bis 1"},
    {"ϕA =", "phi A gleich"},
    {"AN =", "A N gleich"},
};
constexpr Description kGapDescription{"Faserabstand", kGapLines, kGapFormulas};

constexpr const char* kGapSaid = "Der Spalt wächst, der Lichtfleck wird größer als der Kern.";
// The width of the gap in pixels at which the run's gist is told, its angle said.
constexpr int kGapGistTold = 48;

// The run's angle and aperture as they are said: "phi A gleich 30 Grad, A N gleich 0,5".
std::string angleSaid(int degrees, float aperture) {
    std::string value = fixedText(static_cast<double>(aperture), 4);
    value.replace(value.find('.'), 1, ",");
    value.erase(value.find_last_not_of('0') + 1);
    return "phi A gleich " + std::to_string(degrees) + " Grad, A N gleich " + value + ".";
}

} // namespace

void TBild5::Button2Click() {
    beginDiagram(Button2);
    describe(kGapDescription);
    switch (Abstandsstufe) {
    case 0:
        drawGapSetup();
        Kurve = 0;
        abstand_->moveTo(2, "Start Beispiel");
        break;
    case 1:
        prepareNextCurve();
        abstand_->moveTo(2, "Start Beispiel");
        break;
    case 2:
        startGapRun();
        break;
    default:
        break;
    }
}

void TBild5::TrackBar1Change() {
    // Only the shown angle changes; a run reads the position when it starts.
    Zahltext = std::to_string(TrackBar1->position());
    StaticText1->setCaption(Zahltext + "°");
}

// Both cores touching at x 100, the cross-section at the joint, the axes of the diagram and
// the arrows of the core diameter and of the joint. Drawn in the pen in force (black).
void TBild5::drawFibresTouching() {
    draw::Surface& c = canvas();
    c.setBrushColour(clAqua);
    c.FillRect(50, 320, 151, 380);
    c.Ellipse(339, 320, 399, 380);
    Linie(50, 320, 151, 320);
    Linie(50, 380, 151, 380);
    Linie(560, 300, 560, 400);
    Pfeil(560, 300, 3);
    Linie(560, 400, 750, 400);
    Pfeil(750, 400, 1);
    Linie(100, 320, 100, 380);
    Linie(52, 322, 52, 378);
    Pfeil(52, 322, 3);
    Pfeil(52, 378, 4);
    Pfeil(99, 350, 1);
    Pfeil(101, 350, 2);
}

// d_k and Δz on the aqua core, and the dotted axis of the sending fibre.
void TBild5::labelGapFibres() {
    draw::Surface& c = canvas();
    c.setFontSize(11);
    c.TextOut(58, 350, "d");
    c.TextOut(65, 353, "k");
    c.TextOut(88, 330, "z");
    c.setFontName("symbol");
    c.TextOut(79, 330, "D");
    c.setFontName("arial");
    c.setPenStyle(psDot);
    Linie(50, 350, 125, 350);
    c.setPenStyle(psSolid);
}

void TBild5::drawGapSetup() {
    draw::Surface& c = canvas();
    drawHeading("5.2. Faserabstand", 250);

    framework::writeStyled(c, kGapIntro);
    // a → ∞ only when Δz/d_k → ∞ in the gaps of its last line: arrows and infinity signs in
    // red, the circles silver.
    c.setPenColour(clRed);
    Linie(495, 140, 515, 140);
    Pfeil(515, 140, 1);
    unendlich(522, 144);
    Linie(640, 140, 660, 140);
    Pfeil(660, 140, 1);
    unendlich(667, 144);
    c.setFontName("symbol");
    c.TextOut(596, 129, "D");

    kord5::writeExampleAndFormula(c, kGapExample);

    drawPicturePanel();
    c.setPenColour(clBlack);

    drawFibresTouching();
    labelGapFibres();

    // Δz/d_k at 150 pixels per unit along x, the attenuation at 30 pixels per dB up y.
    c.setBrushColour(clWhite);
    c.setFontColour(clBlack);
    for (int i = 1; i <= 5; ++i) {
        Linie(560 + 30 * i, 400, 560 + 30 * i, 403);
        Zahltext = fixedText(i / 5.0, 1);
        c.TextOut(555 + 30 * i, 405, Zahltext);
        Linie(557, 400 - 15 * i, 560, 400 - 15 * i);
        Zahltext = fixedText(i / 2.0, 1);
        c.TextOut(525, 395 - 15 * i, Zahltext);
    }
    c.TextOut(535, 285, "a");
    c.TextOut(532, 300, "dB");
    Linie(530, 300, 550, 300);
    c.setFontName("symbol");
    c.TextOut(730, 401, "D");
    c.setFontName("arial");
    c.TextOut(740, 401, "z");
    c.TextOut(730, 416, "d");
    c.TextOut(740, 421, "k");
    Linie(730, 416, 750, 416);

    // The outline of the cross-section, and φ_A left of the track bar, on a clear brush.
    c.setBrushStyle(bsClear);
    c.Ellipse(339, 320, 399, 380);
    c.setFontName("Symbol");
    c.setFontSize(14);
    c.TextOut(210, 450, "j");
    c.setFontName("arial");
    c.setFontSize(12);
    c.TextOut(50, 455, "Bitte zuerst auswählen:");
    c.TextOut(225, 460, "A");

    TrackBar1->move(250, 450);
    TrackBar1->show();
    TrackBar1->setEnabled(true);
    StaticText1->move(420, 450);
    StaticText1->show();
}

void TBild5::prepareNextCurve() {
    draw::Surface& c = canvas();
    // Both pictures of the fibres go; the curves and the table stay.
    c.setBrushColour(clWhite);
    c.FillRect(5, 280, 450, 449);
    c.setFontColour(clBlack);
    c.setFontName("arial");
    c.setFontSize(12);
    c.TextOut(50, 455, "Bitte zuerst auswählen:");
    c.setPenColour(clBlack);
    drawFibresTouching();
    labelGapFibres();

    TrackBar1->setEnabled(true);
    Kurve = Kurve + 1;
    if (Kurve == kCurves) {
        // The sixth run starts a new diagram: the table and the curves go, axes and labels stay.
        c.setBrushColour(clWhite);
        c.FillRect(475, 435, 775, 480);
        c.FillRect(561, 310, 740, 400);
        Kurve = 0;
    }
}

void TBild5::startGapRun() {
    draw::Surface& c = canvas();
    Zaehler = 0;
    TrackBar1->setEnabled(false);
    Winkel = TrackBar1->position();
    Apertur = static_cast<float>(std::sin(radians(Winkel)));

    // The row heads of the value table, φ_A = and A_N =.
    c.setBrushColour(clWhite);
    c.setFontColour(clBlack);
    c.setFontSize(11);
    c.setFontName("symbol");
    c.TextOut(475, 432, "j   =");
    c.setFontName("arial");
    c.setFontSize(8);
    c.TextOut(485, 440, "A");
    c.setFontSize(10);
    c.TextOut(475, 455, "A   =");
    c.setFontSize(8);
    c.TextOut(485, 460, "N");
    // "Bitte zuerst auswählen:" goes.
    c.FillRect(50, 450, 210, 475);

    // This curve's column of the table.
    const Colour colour = kCurveColours[static_cast<std::size_t>(Kurve)];
    c.setFontColour(colour);
    c.setFontSize(10);
    Zahltext = std::to_string(Winkel);
    c.TextOut(510 + 50 * Kurve, 435, Zahltext + "°,");
    Zahltext = rightJustified(fixedText(static_cast<double>(Apertur), 4), 5);
    c.TextOut(510 + 50 * Kurve, 455, Zahltext + ",");

    tell(angleSaid(Winkel, Apertur).c_str());
    Button2->setEnabled(false);
    Timer2->setEnabled(true);
}

void TBild5::Timer2Timer() {
    const int d = Zaehler;
    if (d < kLastGapTick) {
        draw::Surface& c = canvas();
        const int e = d + 1; // the gap's width after this tick
        const float t = tangent(Winkel);
        const int g = R(e * static_cast<double>(t)); // how far the cone has widened

        // The black rim of the light spot in the cross-section, radius 32 + g.
        c.setBrushColour(clWhite);
        c.setPenColour(clBlack);
        c.setBrushStyle(bsClear);
        c.Ellipse(337 - g, 318 - g, 401 + g, 382 + g);
        if (e < 10) {
            Pfeil(d + 102, 350, 2); // travels with the receiving end face
        }
        // One column of the light cone in the gap; the yellow circle just inside the new rim
        // covers the previous rim, so the ring outside the core fills with light.
        c.setPenColour(clYellow);
        Linie(d + 100, 320 - g, d + 100, 380 + g);
        c.setBrushStyle(bsClear);
        c.Ellipse(338 - g, 319 - g, 400 + g, 381 + g);
        // The receiving fibre moves one column on: its core grows at the far end, its end face
        // stands one column further right.
        c.setPenColour(clAqua);
        Pfeil(d + 101, 350, 2);
        Linie(d + 151, 320, d + 151, 380);
        c.setPenColour(clBlack);
        if (d == 0) {
            Linie(100, 320, 100, 380);
        }
        Linie(d + 101, 320, d + 101, 380);
        if (e == kGapGistTold) {
            tell(kGapSaid);
        }
        if (e > 35) {
            // The label Δz, in the gap once it is wide enough.
            c.setFontColour(clBlack);
            c.TextOut(125, 356, "z");
            c.setFontName("symbol");
            c.TextOut(115, 356, "D");
            c.setFontName("arial");
        }
        if (e == 10) {
            // From now on the arrowheads point outwards from inside the gap.
            c.setPenColour(clAqua);
            Pfeil(99, 350, 1);
            c.setPenColour(clBlack);
            Pfeil(101, 350, 2);
        }
        if (e >= 10) {
            c.setPenColour(clBlack);
            Pfeil(d + 101, 350, 1);
            c.setPenColour(clYellow);
            Pfeil(d + 100, 350, 1);
        }
        if (e % 2 == 1) {
            // Dotted edges of the cone and the dotted axis.
            c.Pixels(d + 100, 320 - g, clBlack);
            c.Pixels(d + 100, 380 + g, clBlack);
            c.Pixels(d + 100, 350, clBlack);
        }
        if (e % 4 == 0) {
            c.Pixels(d + 151, 350, clBlack);
        }
        c.Pixels(d + 151, 320, clBlack);
        c.Pixels(d + 151, 380, clBlack);

        // The next piece of the curve. The first piece keeps its own formula (divisor 100,
        // end at x 565), so the second starts at x 562, a kink the diagram always had.
        c.setPenColour(kCurveColours[static_cast<std::size_t>(Kurve)]);
        if (d == 0) {
            Linie(560, 400, 565, curveRow(t / 100.0));
        } else {
            Linie(560 + R(5.0 * d / 2), curveRow(d * static_cast<double>(t) / 120),
                  560 + R(5.0 * e / 2), curveRow(e * static_cast<double>(t) / 120));
        }
    } else if (d == kLastGapTick) {
        Timer2->setEnabled(false);
        Button2->setEnabled(true);
        abstand_->moveTo(1, "noch einmal");
    }
    Zaehler = Zaehler + 1;
}

} // namespace kord::chapters
