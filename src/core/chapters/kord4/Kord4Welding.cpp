// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Fusion welding: the sequencer Timer6 and its sub-animations Timer7 (coating removal), Timer8
// (sliding the ends together), Timer9 (centring) and Timer10 (the electric arc).

#include "Kord4Joining.h"
#include "UnitKord4.h"
#include "chapters/framework/DrawingHelpers.h"

namespace kord::chapters {

using namespace UnitKord4;

namespace {

using framework::TextLine;

constexpr TextLine kCleaving[] = {
    {50, 70,
     "Dann werden mittels eines Trenngerätes rechtwinklige Brüche der LWL-Enden hergestellt. "
     "Auch hier ist"},
    {50, 90,
     "großer Wert auf glatte Bruchstellen zu legen, um gute Vorraussetzungen für die Herstellung "
     "einer däm-"},
    {50, 110, "pfungsarmen Schweißstelle zu schaffen."},
};
constexpr TextLine kClamping[] = {
    {50, 130,
     "Anschließend werden die LWL-Enden in die Schweißapparatur eingespannt und zentriert, bis "
     "die"},
    {50, 150,
     "geringste Übergangsdämpfung erreicht wird.Dieser Vorgang wird bei modernen "
     "Schweißgeräten "},
    {50, 170, "automatisch ausgeführt."},
};
constexpr TextLine kArc[] = {
    {50, 190,
     "Wenn das erreicht ist, wird das Glas mittels eines Lichtbogens so erhitzt, dass die beiden "
     "Faserenden"},
    {50, 210, "miteinander verschmelzen."},
};
constexpr TextLine kSecuring[] = {
    {50, 230, "Danach wird der Spleiß wie beim Kleben gegen Zug, Stoß und Bruch gesichert."},
};

// The sequence in words; its steps come every two seconds, each said in its gist.
constexpr const char* kWeldingLines[] = {
    kord4::kFibreSetupInWords,
    "Auch beim Schweißen befreit man die Enden der Glasfasern zuerst vom Coating: Es verschwindet "
    "an beiden Fasern Stück für Stück bis zu den Enden.",
    "Dann werden mittels eines Trenngerätes rechtwinklige Brüche der LWL-Enden hergestellt. Auch "
    "hier ist großer Wert auf glatte Bruchstellen zu legen, um gute Voraussetzungen für die "
    "Herstellung einer dämpfungsarmen Schweißstelle zu schaffen. Erst das raue linke, dann das "
    "spitze rechte Ende wird abgetrennt.",
    "Anschließend werden die LWL-Enden in die Schweißapparatur eingespannt und zentriert, bis die "
    "geringste Übergangsdämpfung erreicht wird. Dieser Vorgang wird bei modernen Schweißgeräten "
    "automatisch ausgeführt. Über und unter der Stoßstelle stehen zwei spitze Elektroden; die "
    "Fasern rücken bis auf einen haarfeinen Spalt zusammen, dann wird die rechte angehoben, bis "
    "sie genau mit der linken fluchtet.",
    "Wenn das erreicht ist, wird das Glas mittels eines Lichtbogens so erhitzt, dass die beiden "
    "Faserenden miteinander verschmelzen: Zwischen den Elektroden leuchtet der Lichtbogen auf, "
    "danach sind die Enden eine durchgehende Faser, nur eine gepunktete Naht zeigt die "
    "Schweißstelle.",
    "Danach wird der Spleiß wie beim Kleben gegen Zug, Stoß und Bruch gesichert: Über die "
    "freigelegten Enden legen sich olivgrüne Bänder, darüber und darunter schraffierte "
    "Schutzstreifen.",
};
constexpr Description kWeldingDescription{"Schweißen von Lichtwellenleitern", kWeldingLines, {}};

constexpr kord4::JoiningTexts kWeldingTexts{
    kWeldingDescription,
    "Schweißen: Auch hier wird zuerst das Coating entfernt.",
    {kCleaving, "Auch hier werden die Enden rechtwinklig gebrochen, links und rechts."},
    {kClamping, "Die Enden werden zwischen die Elektroden gespannt und zentriert."},
    {kArc, "Gleich erhitzt ein Lichtbogen das Glas."},
    {kSecuring, "Zum Schluss sichert eine Schutzhülle den Spleiß."},
};
// When the arc stands between the electrodes.
constexpr const char* kArcSaid = "Der Lichtbogen brennt, die Enden verschmelzen.";

// The arc as concentric filled ellipses around the joint, outermost first.
struct ArcRing {
    Colour colour;
    draw::Box box;
};
constexpr ArcRing kArcRings[] = {
    {clFuchsia, {385, 355, 415, 445}},
    {clRed, {388, 357, 412, 443}},
    {clYellow, {390, 360, 410, 440}},
};

} // namespace

const kord4::JoiningTexts& kord4::weldingTexts() {
    return kWeldingTexts;
}

void TBild4::Timer6Timer() {
    sequencerStep({kord4::Joint::Welding, Timer6, Timer7, Timer8, Timer9, Timer10, Button2},
                  kWeldingTexts);
}

// Two black electrodes above and below the joint, each with a tip narrowing by one pixel per
// side and row towards the fibres.
void TBild4::drawElectrodes() {
    draw::Surface& c = canvas();
    c.setBrushColour(clBlack);
    c.FillRect(390, 333, 410, 348);
    c.FillRect(390, 453, 410, 468);
    drawElectrodeTips();
}

void TBild4::drawElectrodeTips() {
    canvas().setPenColour(clBlack);
    for (int k = 0; k <= 10; ++k) {
        Linie(390 + k, 348 + k, 410 - k, 348 + k);
        Linie(390 + k, 453 - k, 410 - k, 453 - k);
    }
}

void TBild4::Timer7Timer() {
    coatingRemovalTick(Timer7, Timer6);
}

void TBild4::Timer8Timer() {
    slidingTick(20, Timer8, Timer6); // leaves the one free column x 400
}

void TBild4::Timer9Timer() {
    centringTick(401, 566, Timer9, Timer6);
}

// One tick every 2 s: the first draws nothing, the second the arc, the third replaces the arc
// with the finished splice and hands back to the sequencer.
void TBild4::Timer10Timer() {
    draw::Surface& c = canvas();
    if (Zaehler == 1) {
        for (const ArcRing& ring : kArcRings) {
            c.setPenColour(ring.colour);
            c.setBrushColour(ring.colour);
            framework::drawEllipse(c, ring.box);
        }
        c.setBrushColour(clWhite); // the white-hot centre, in the yellow pen
        c.Ellipse(395, 365, 405, 435);
        tell(kArcSaid);
    } else if (Zaehler == 2) {
        // Erase the arc, draw the joint as one continuous fibre with a dotted seam at x 400,
        // and mend the electrode tips the erasing clipped.
        c.setPenColour(clWhite);
        c.setBrushColour(clWhite);
        framework::drawEllipse(c, kArcRings[0].box);
        c.setBrushColour(clTeal);
        c.FillRect(380, 380, 420, 420);
        c.setBrushColour(clAqua);
        c.FillRect(380, 390, 420, 410);
        c.setPenColour(clBlack);
        c.setPenStyle(psDot);
        Linie(400, 380, 400, 420);
        c.setPenStyle(psSolid);
        drawElectrodeTips();
        handBack(Timer10, Timer6);
    }
    Zaehler = Zaehler + 1;
}

} // namespace kord::chapters
