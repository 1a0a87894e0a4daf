// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The step-index diagram: three modes leave the sending point (50, 200) at different angles.
// The red one crosses the core steeply and is reflected at both core boundaries, the blue one
// is flatter and reflected once, the lime one runs along the axis. All three travel at the
// same speed along their own paths, so the steeper a ray, the slower it advances along the
// fibre: the red ray by one column per tick, the blue one by 1/cos 15°, the lime one by
// 1/cos 30° columns. On the time axis the pulse of duration T1 arrives widened to
// T2 = tmax - tmin.

#include "UnitKord3.h"
#include "chapters/framework/DrawingHelpers.h"
#include "chapters/framework/SharedProgress.h"
#include "draw/Rounding.h"

#include <array>
#include <cmath>
#include <numbers>

namespace kord::chapters {

using namespace UnitKord3;
using UnitKord4::Zaehler;

namespace {

constexpr TBild3::DiagramFrame kStepIndexFrame{
    "3.1. Ausbreitung der Lichtstrahlen in Stufenindexfasern", 500, 40, 515, true, 165};

constexpr std::array<framework::TextLine, 4> kModeDispersion{{
    {50, 60,
     "Hervorgerufen durch die unterschiedlichen Weglängen der einzelnen Moden kommt es zwischen "
     "ihnen zu Laufzeit-"},
    {50, 80,
     "unterschieden. Dadurch werden die Energieanteile z.B. eines schmalen Impulses der Dauer T  "
     "am Empfangsort auf"},
    {50, 100,
     "die Dauer T  = t      - t      verbreitert. Diesen Vorgang nennt man Modendispersion."},
    {50, 125, "Das soll folgendes Beispiel mit drei ausgewählten Moden deutlich machen:"},
}};
// Into the blanks after T, T and the two t: T1, T2 = tmax - tmin.
constexpr std::array<framework::TextLine, 4> kModeDispersionSubscripts{{
    {590, 85, "1"},
    {115, 105, "2"},
    {141, 105, "max"},
    {177, 105, "min"},
}};

constexpr std::array<framework::TextLine, 4> kStepIndexConclusion{{
    {50, 410,
     "Die Dispersion bestimmt wesentlich die relativ geringe Reichweite bzw. "
     "Übertragungsbandbreite der Stufenindex-LWL."},
    {50, 430,
     "Durch die unterschiedlichen Laufzeiten der einzelnen Moden werden die Impulse verbreitert "
     "und bei zu hoher Übertra-"},
    {50, 450,
     "gungsgeschwindigkeit können sie ineinanderfließen, wodurch die Information verfälscht "
     "werden kann."},
    {50, 470,
     "Um die Laufzeitunterschiede zwischen den Moden annähernd gleich zu halten, verwendet man"},
}};
constexpr framework::TextLine kStepIndexPointer{
    150, 490, "(-->) Gradientenindex- oder (-->) Monomode-Fasern."};

// The diagram in words. It runs in seven seconds, faster than its words: the announcements tell
// the start and the arrivals, the lines hold the texts and the details.
constexpr const char* kStepIndexLines[] = {
    "Eine Stufenindexfaser im Längsschnitt, links der Sendeort, rechts der Empfangsort: in der "
    "Mitte der Kern, oben und unten seine Grenzen zum Mantel, strichpunktiert die Faserachse. "
    "Darunter die Zeitachse t.",
    "Modendispersion: Hervorgerufen durch die unterschiedlichen Weglängen der einzelnen Moden "
    "kommt es zwischen ihnen zu Laufzeitunterschieden. Dadurch werden die Energieanteile zum "
    "Beispiel eines schmalen Impulses der Dauer T eins am Empfangsort auf die Dauer T zwei "
    "gleich t max minus t min verbreitert. Diesen Vorgang nennt man Modendispersion.",
    "Das soll folgendes Beispiel mit drei ausgewählten Moden deutlich machen.",
    "Drei Moden verlassen den Sendeort zugleich unter verschiedenen Winkeln. Der rote läuft am "
    "steilsten und wird an beiden Grenzen zwischen Kern und Mantel reflektiert, im Zickzack. Der "
    "blaue läuft flacher und wird einmal reflektiert. Der grüne läuft gerade entlang der Achse.",
    "Wo sie in die Faser eintreten, markiert die Zeitachse den gesendeten Impuls mit seiner "
    "Impulsdauer T eins.",
    "Alle drei sind gleich schnell, doch je steiler ein Modus, desto länger sein Weg. Der grüne "
    "kommt zuerst am Empfangsort an, zur Zeit t min, dann der blaue, zuletzt der rote, zur Zeit "
    "t max.",
    "Der empfangene Impuls reicht von t min bis t max: Er ist auf die Dauer T zwei verbreitert.",
    "Die Dispersion bestimmt wesentlich die relativ geringe Reichweite beziehungsweise "
    "Übertragungsbandbreite der Stufenindex-LWL. Durch die unterschiedlichen Laufzeiten der "
    "einzelnen Moden werden die Impulse verbreitert, und bei zu hoher "
    "Übertragungsgeschwindigkeit können sie ineinanderfließen, wodurch die Information verfälscht "
    "werden kann.",
    "Um die Laufzeitunterschiede zwischen den Moden annähernd gleich zu halten, verwendet man "
    "Gradientenindexfasern oder Monomodefasern, siehe dort.",
};
// A longer formula before the shorter ones it holds.
constexpr Description::Formula kStepIndexFormulas[] = {
    {"T₂ = tₘₐₓ - tₘᵢₙ", "T zwei gleich t max minus t min"},
    {"t min <--------> t max", "von t min bis t max"},
    {">|<", "Impulsdauer"},
    {"T₁", "T eins"},
    {"T₂", "T zwei"},
    {"(-->)", "siehe dort"},
};
constexpr Description kStepIndexDescription{"Ausbreitung der Lichtstrahlen in Stufenindexfasern",
                                            kStepIndexLines, kStepIndexFormulas};

constexpr const char* kStepIndexStartSaid =
    "Drei Moden laufen zugleich los: Rot steil im Zickzack, Blau flacher, Grün auf der Achse.";
constexpr const char* kStepIndexArrivalSaid =
    "Grün kommt zuerst an, Rot zuletzt: Der Impuls wird breiter.";

// The red ray reaches the sending end face (x 100) on this tick: the pulse is launched.
constexpr int kLaunchTick = 50;
constexpr int kRedArrivalTick = 576;
constexpr int kClosingTick = 600;

// Distances along the fibre, from the sending end face at x 100.
constexpr int kFibreLength = 525;
// The lime ray's distance jumps from 525 straight to 527 and holds 527 for one tick only: its
// arrival is marked at 527, and 526 never occurs.
constexpr int kLimeArrival = 527;
// The blue ray's distance passes 526 on exactly one tick, its arrival.
constexpr int kBlueArrival = 526;
// Where the blue ray is reflected at the upper core boundary (x 400).
constexpr int kBlueReflection = 300;

const double kCos30 = std::cos(std::numbers::pi / 6);
const double kCos15 = std::cos(std::numbers::pi / 12);

// The red ray zigzags through the core at 35 rows per 150 columns, from the axis down to the
// lower core boundary (x 200), up to the upper one (x 500) and down again to (625, 194).
struct RedLeg {
    int fromTick;
    int fromRow;
    int rise;
};
constexpr std::array<RedLeg, 3> kRedLegs{{{0, 200, 35}, {150, 235, -35}, {450, 165, 35}}};
constexpr int kRedRun = 150;

// The row of the red ray's pixel on tick z, at column z + 50.
int redRow(int z) {
    const RedLeg* leg = &kRedLegs.front();
    for (const RedLeg& next : kRedLegs) {
        if (z >= next.fromTick) {
            leg = &next;
        }
    }
    return leg->fromRow + R(double(leg->rise) * (z - leg->fromTick) / kRedRun);
}

// The row of the blue ray at distance d from the sending end face (d < 0 before it): one row
// up per 10 columns from the sending point (50, 200) to the upper core boundary at (400, 165),
// then down again at the same slope to (625, 187).
int blueRow(int d) {
    if (d <= kBlueReflection) {
        return 200 - R((d + 50) / 10.0);
    }
    return 165 + R((d - kBlueReflection) / 10.0);
}

} // namespace

void TBild3::Button1Click() {
    beginDiagram(Button1);
    drawFibre(kStepIndexFrame);
    writeStepIndexTexts();
    drawTimeAxis();
    describe(kStepIndexDescription);
    tell(kStepIndexStartSaid);
    Timer1->setEnabled(true);
}

void TBild3::writeStepIndexTexts() {
    draw::Surface& c = canvas();
    c.setFontColour(clBlack);
    c.setFontSize(11);
    c.TextOut(50, 40, "Modendispersion:");
    c.setFontSize(10);
    framework::writeLines(canvas(), kModeDispersion);
    c.setFontSize(8);
    framework::writeLines(canvas(), kModeDispersionSubscripts);
}

void TBild3::Timer1Timer() {
    Timer1->setEnabled(false);
    Zaehler = 0;
    WegGruen = 0;
    WegBlau = 0;
    Timer2->setEnabled(true);
}

// One tick: the distances of the lime and blue rays, then a pixel of each ray, red first.
void TBild3::Timer2Timer() {
    const int z = Zaehler;
    if (z >= kLaunchTick) {
        WegGruen = R((z - kLaunchTick) / kCos30);
        WegBlau = R((z - kLaunchTick) / kCos15);
    }
    stepIndexRedRay(z);
    stepIndexLimeRay();
    stepIndexBlueRay();
    Zaehler = Zaehler + 1;
}

// The red ray, and what happens on its count of ticks: before the fibre it brings the other
// two rays along, at the sending end face it launches the pulse, at the receiving end it
// arrives last, and a little later the closing text follows.
void TBild3::stepIndexRedRay(int z) {
    draw::Surface& c = canvas();
    if (z < kLaunchTick) {
        c.Pixels(z + 50, redRow(z), clRed);
        c.Pixels(z + 50, 200, clLime);
        c.Pixels(z + 50, blueRow(z - kLaunchTick), clBlue);
    } else if (z == kLaunchTick) {
        c.Pixels(z + 50, redRow(z), clRed);
        launchPulse();
    } else if (z < kRedArrivalTick) {
        c.Pixels(z + 50, redRow(z), clRed);
    } else if (z == kRedArrivalTick) {
        stepIndexRedArrival();
    } else if (z == kClosingTick) {
        writeStepIndexClosingText();
        Timer2->setEnabled(false);
        Button1->setEnabled(true);
    }
}

// The red ray arrives last: t max, and the widened pulse T2 between the lime and red lines.
void TBild3::stepIndexRedArrival() {
    draw::Surface& c = canvas();
    beep();
    const int g = WegGruen + 100;
    markInstant(g, clRed);
    c.setFontSize(10);
    c.TextOut(g - 2, 355, "t");
    c.TextOut(652, 355, "<-------->");
    c.TextOut(675, 375, "T");
    c.setFontSize(8);
    c.TextOut(g + 5, 360, "max");
    c.TextOut(681, 380, "2");
    tell(kStepIndexArrivalSaid);
}

// The lime ray, along the axis; it arrives first: t min.
void TBild3::stepIndexLimeRay() {
    draw::Surface& c = canvas();
    const int g = WegGruen;
    if (g <= kFibreLength) {
        c.Pixels(g + 100, 200, clLime);
    } else if (g == kLimeArrival) {
        beep();
        markInstant(g + 100, clLime);
        c.setFontSize(10);
        c.TextOut(g + 98, 355, "t");
        c.setFontSize(8);
        c.TextOut(g + 105, 360, "min");
    }
}

// The blue ray. Its arrival is marked on the time axis, whose clock is the lime ray's
// distance, not its own.
void TBild3::stepIndexBlueRay() {
    const int b = WegBlau;
    if (b <= kFibreLength) {
        canvas().Pixels(b + 100, blueRow(b), clBlue);
    } else if (b == kBlueArrival) {
        beep();
        markInstant(WegGruen + 100, clBlue);
    }
}

void TBild3::writeStepIndexClosingText() {
    draw::Surface& c = canvas();
    c.setFontSize(10); // black
    framework::writeLines(canvas(), kStepIndexConclusion);
    c.setFontColour(clBlue);
    c.TextOut(kStepIndexPointer.x, kStepIndexPointer.y, kStepIndexPointer.text);
}

} // namespace kord::chapters
