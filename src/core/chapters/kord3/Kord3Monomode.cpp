// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The monomode diagram: the core is so thin that only one mode travels, straight along the
// axis, one column per tick from x 50 to the receiving end at x 625. On the time axis the
// pulse arrives as wide as it was sent, T1 = T2; a closing text then introduces chromatic
// dispersion, the widening that remains.

#include "UnitKord3.h"
#include "chapters/framework/DrawingHelpers.h"
#include "chapters/framework/SharedProgress.h"

#include <array>

namespace kord::chapters {

using UnitKord4::Zaehler;

namespace {

constexpr TBild3::DiagramFrame kMonomodeFrame{
    "3.3. Ausbreitung der Lichtstrahlen in Monomodefasern", 500, 45, 525, false, 199};

// The blanks before the two "m" of the second line take the Greek mu: 6 µm, 10 µm.
constexpr std::array<framework::TextLine, 3> kMonomodeIntroduction{{
    {50, 50,
     "Bei Monomodefasern liegt der Kerndurchmesser annähernd im Bereich der Wellenlänge des zu "
     "übertragenden Lichtes."},
    {50, 70,
     "Z.B. beträgt er für die Wellenlänge 850 nm: ca. 6   m und für 1550 nm: 10   m. Dadurch "
     "wird gewährleistet, dass sich"},
    {50, 90,
     "nur noch ein Modus ausbreiten kann. Bei diesen Fasern kann keine Modendispersion mehr "
     "auftreten."},
}};
constexpr std::array<framework::TextLine, 2> kMicroSigns{{{333, 68, "m"}, {475, 68, "m"}}};

constexpr std::array<framework::TextLine, 6> kChromaticDispersion{{
    {50, 410,
     "Abhängig vom Spektrum des verwendeten Senders können Lichtanteile unterschiedlicher "
     "Wellenlänge (Farbe) auftreten."},
    {50, 430,
     "Da die Ausbreitungsgeschwindigkeit wellenlängenabhängig ist, bestehen zwischen diesen "
     "Anteilen Laufzeitunterschiede,"},
    {50, 450,
     "die ebenfalls zur Dispersion führen. Diese nennt man chromatische (farbabhängige) "
     "Dispersion. Sie spielt bei der Stufen-"},
    {50, 470,
     "indexfaser keine Rolle, bei der Gradientenindexfaser sind beide Dispersionsarten "
     "annähernd gleich und bei der Monomode-"},
    {50, 490,
     "faser überwiegt letztere. Der Einfluss dieser Dispersion ist allerdings nur bei hohen "
     "Übertragungsraten und großen Entfer-"},
    {50, 510,
     "nungen von Bedeutung. Sie wird physikalisch in Materialdispersion und "
     "Wellenleiterdispersion unterschieden."},
}};

// The diagram in words; the announcements tell the start and the arrival, the lines the texts
// and the details.
constexpr const char* kMonomodeLines[] = {
    "Eine Monomodefaser im Längsschnitt mit Sendeort, Empfangsort und der Zeitachse t darunter. "
    "Ihr Kern ist so dünn, dass er nur als schmaler Streifen auf der Achse erscheint.",
    "Bei Monomodefasern liegt der Kerndurchmesser annähernd im Bereich der Wellenlänge des zu "
    "übertragenden Lichtes. Zum Beispiel beträgt er für die Wellenlänge 850 Nanometer etwa "
    "6 Mikrometer und für 1550 Nanometer 10 Mikrometer. Dadurch wird gewährleistet, dass sich nur "
    "noch ein Modus ausbreiten kann. Bei diesen Fasern kann keine Modendispersion mehr auftreten.",
    "Ein einziger violetter Modus läuft gerade entlang der Achse vom Sendeort zum Empfangsort. Wo "
    "er in die Faser eintritt, markiert die Zeitachse den gesendeten Impuls mit seiner "
    "Impulsdauer T eins.",
    "Der Impuls kommt so breit an, wie er gesendet wurde: Die Impulsdauer T zwei am Empfangsort "
    "ist gleich T eins.",
    "Chromatische Dispersion: Abhängig vom Spektrum des verwendeten Senders können Lichtanteile "
    "unterschiedlicher Wellenlänge, also Farbe, auftreten. Da die Ausbreitungsgeschwindigkeit "
    "wellenlängenabhängig ist, bestehen zwischen diesen Anteilen Laufzeitunterschiede, die "
    "ebenfalls zur Dispersion führen. Diese nennt man chromatische, farbabhängige Dispersion.",
    "Sie spielt bei der Stufenindexfaser keine Rolle, bei der Gradientenindexfaser sind beide "
    "Dispersionsarten annähernd gleich, und bei der Monomodefaser überwiegt letztere. Der "
    "Einfluss dieser Dispersion ist allerdings nur bei hohen Übertragungsraten und großen "
    "Entfernungen von Bedeutung. Sie wird physikalisch in Materialdispersion und "
    "Wellenleiterdispersion unterschieden.",
};
constexpr Description::Formula kMonomodeFormulas[] = {
    {">|<", "Impulsdauer"},
    {"T₁", "T eins"},
    {"T₂", "T zwei"},
};
constexpr Description kMonomodeDescription{"Ausbreitung der Lichtstrahlen in Monomodefasern",
                                           kMonomodeLines, kMonomodeFormulas};

constexpr const char* kMonomodeStartSaid =
    "Nur ein Modus läuft gerade entlang der Achse durch den dünnen Kern.";
constexpr const char* kMonomodeArrivalSaid =
    "Der Impuls kommt so breit an, wie er gesendet wurde: keine Modendispersion.";

// The ray reaches the sending end face (x 100) on this tick: the pulse is launched.
constexpr int kLaunchTick = 50;
constexpr int kLastRayTick = 575;      // the pixel at the receiving end face, x 625
constexpr int kArrivalTick = 576;      // the arrival line at x 625
constexpr int kArrivalMarksTick = 600; // T2 under it, as wide as T1
constexpr int kClosingTick = 650;

} // namespace

void TBild3::Button3Click() {
    beginDiagram(Button3);
    drawFibre(kMonomodeFrame);
    writeMonomodeTexts();
    drawTimeAxis();
    describe(kMonomodeDescription);
    tell(kMonomodeStartSaid);
    Timer6->setEnabled(true);
}

void TBild3::writeMonomodeTexts() {
    draw::Surface& c = canvas();
    c.setFontColour(clBlack);
    c.setFontSize(10);
    framework::writeLines(canvas(), kMonomodeIntroduction);
    c.setFontSize(11);
    c.setFontName("symbol");
    framework::writeLines(canvas(), kMicroSigns);
    c.setFontName("arial");
}

void TBild3::Timer6Timer() {
    Timer6->setEnabled(false);
    Zaehler = 0;
    Timer7->setEnabled(true);
}

void TBild3::Timer7Timer() {
    draw::Surface& c = canvas();
    const int z = Zaehler;
    if (z <= kLastRayTick) {
        c.Pixels(z + 50, 200, clFuchsia);
        if (z == kLaunchTick) {
            beep();
            writeLaunchMarks();
            markInstant(100, clFuchsia);
        }
    } else if (z == kArrivalTick) {
        markInstant(625, clFuchsia);
        beep();
        tell(kMonomodeArrivalSaid);
    } else if (z == kArrivalMarksTick) {
        writeMonomodeArrivalMarks();
    } else if (z == kClosingTick) {
        writeMonomodeClosingText();
        Timer7->setEnabled(false);
        Button3->setEnabled(true);
    }
    Zaehler = Zaehler + 1;
}

// The launch marks again, under the arrival: the pulse has kept its width.
void TBild3::writeMonomodeArrivalMarks() {
    writePulseMarks(625, "2");
}

void TBild3::writeMonomodeClosingText() {
    draw::Surface& c = canvas();
    c.setFontSize(11);
    c.setFontColour(clRed);
    c.TextOut(50, 390, "Chromatische Dispersion:");
    c.setFontSize(10);
    c.setFontColour(clBlack);
    framework::writeLines(canvas(), kChromaticDispersion);
}

} // namespace kord::chapters
