// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The graded-index diagram: instead of being reflected at the core boundary, the three rays
// are bent back gradually by the refractive index that falls towards the outside of the core,
// so they follow waves of different amplitude and period. Where a ray runs further out it is
// also faster, so the three arrive close together and the pulse widens far less than in the
// step-index fibre.
//
// Each ray advances along the fibre by its own distance per tick (the red one by 1/cos 9°
// columns, the blue one by one column, the lime one by 1/cos 12° columns) and stands that
// distance's sine wave away from the axis. The lime ray's distance is the clock of the time
// axis: every arrival line stands at that distance + 50 on the tick its own ray arrives.

#include "UnitKord3.h"
#include "chapters/framework/DrawingHelpers.h"
#include "chapters/framework/SharedProgress.h"
#include "draw/Rounding.h"

#include <array>
#include <cmath>
#include <numbers>

namespace kord::chapters {

using UnitKord4::Zaehler;

namespace {

constexpr TBild3::DiagramFrame kGradedIndexFrame{
    "3.2. Ausbreitung der Lichtstrahlen in Gradientenindexfasern", 535, 45, 515, true, 175};

constexpr std::array<framework::TextLine, 4> kGradedIndexIntroduction{{
    {50, 50,
     "Die eingespeisten Lichtstrahlen werden nicht erst an der Grenze Kern-Mantel reflektiert, "
     "sondern durch die nach außen"},
    {50, 70,
     "abnehmende Brechzahl allmählich abgelenkt (gebrochen). Dadurch werden die Moden stärker "
     "gebündelt und die Laufzeit-"},
    {50, 90,
     "unterschiede geringer. Hinzu kommt, dass die Ausbreitungsgeschwindigkeit nach außen hin "
     "zunimmt, weil die Brechzahl"},
    {50, 110, "(optische Dichte) kleiner wird."},
}};

constexpr std::array<framework::TextLine, 5> kGradedIndexConclusion{{
    {50, 400,
     "Bei Erreichen des Winkels 0 zur Längsachse des LWL würden sich die Lichtstrahlen weiter "
     "parallel zu ihr ausbreiten. Durch"},
    {50, 420,
     "Biegungen und andere Inhomogenitäten des LWL tritt auch wieder eine Brechung zur Mitte "
     "auf, sodass die Ausbreitung wie"},
    {50, 440,
     "im Beispiel gezeigt angenommen werden kann. Da der Brechungsindex nicht mehr über der "
     "gesamten Fläche des Kerns"},
    {50, 460,
     "konstant ist, verändert sich auch die numerische Apertur. Während sie in der Mitte des "
     "LWL ihr Maximum hat, wird sie"},
    {50, 480,
     "nach außen hin immer geringer. Insgesamt ist sie um einiges niedriger als die der "
     "Stufenindexfaser."},
}};

// The diagram in words; the announcements tell the start and the arrival, the lines the texts
// and the details.
constexpr const char* kGradedIndexLines[] = {
    "Eine Gradientenindexfaser im Längsschnitt, wie zuvor mit Sendeort, Empfangsort, Faserachse "
    "und der Zeitachse t darunter.",
    "Die eingespeisten Lichtstrahlen werden nicht erst an der Grenze Kern-Mantel reflektiert, "
    "sondern durch die nach außen abnehmende Brechzahl allmählich abgelenkt, also gebrochen. "
    "Dadurch werden die Moden stärker gebündelt und die Laufzeitunterschiede geringer. Hinzu "
    "kommt, dass die Ausbreitungsgeschwindigkeit nach außen hin zunimmt, weil die Brechzahl, die "
    "optische Dichte, kleiner wird.",
    "Drei Strahlen verlassen den Sendeort zugleich und laufen in Wellen durch den Kern, immer "
    "wieder sanft zur Achse zurückgebogen: der rote in einer langen Welle, der blaue in kürzeren "
    "Wellen mit dem größten Ausschlag, der grüne flach nahe der Achse.",
    "Wo sie in die Faser eintreten, markiert die Zeitachse den gesendeten Impuls mit seiner "
    "Impulsdauer T eins.",
    "Die drei Strahlen kommen fast gleichzeitig am Empfangsort an, zuerst der grüne, dann der "
    "rote, zuletzt der blaue. Der empfangene Impuls mit der Dauer T zwei ist nur wenig breiter "
    "als der gesendete.",
    "Bei Erreichen des Winkels 0 zur Längsachse des LWL würden sich die Lichtstrahlen weiter "
    "parallel zu ihr ausbreiten. Durch Biegungen und andere Inhomogenitäten des LWL tritt auch "
    "wieder eine Brechung zur Mitte auf, sodass die Ausbreitung wie im Beispiel gezeigt "
    "angenommen werden kann.",
    "Da der Brechungsindex nicht mehr über der gesamten Fläche des Kerns konstant ist, verändert "
    "sich auch die numerische Apertur. Während sie in der Mitte des LWL ihr Maximum hat, wird sie "
    "nach außen hin immer geringer. Insgesamt ist sie um einiges niedriger als die der "
    "Stufenindexfaser.",
};
constexpr Description::Formula kGradedIndexFormulas[] = {
    {">| |<", "Dauer T zwei"},
    {">|<", "Impulsdauer"},
    {"T₁", "T eins"},
    {"T 2", "T zwei"},
};
constexpr Description kGradedIndexDescription{
    "Ausbreitung der Lichtstrahlen in Gradientenindexfasern", kGradedIndexLines,
    kGradedIndexFormulas};

constexpr const char* kGradedIndexStartSaid =
    "Drei Strahlen laufen in Wellen, zur Achse gebogen statt reflektiert.";
constexpr const char* kGradedIndexArrivalSaid =
    "Alle drei kommen fast gleichzeitig an: Der Impuls bleibt schmal.";

// The rays reach the sending end face (x 100) on this tick: the pulse is launched.
constexpr int kLaunchTick = 50;
// After the last ray has arrived: the bracket of the received pulse, then the closing text.
constexpr int kBracketTick = 600;
// Distances along the fibre, from x 50. A ray is drawn up to the receiving end face and
// arrives at the next distance.
constexpr int kLastColumn = 575;
constexpr int kArrival = 576;

// One ray, in the order they are drawn.
struct GradedRay {
    Colour colour;
    // Before the fibre: straight from the sending point, rows per 50 columns (down > 0).
    int launchRise;
    // In the fibre: the cosine of the ray's angle, by which its distance outruns the ticks,
    // and its wave: amplitude, period and phase in pixels, and whether it starts down (+1) or
    // up (-1).
    double cosine;
    int amplitude, period, phase, direction;
};
const std::array<GradedRay, 3> kGradedRays{{
    {clRed, 12, std::cos(std::numbers::pi / 20), 20, 500, 0, +1},
    {clBlue, -18, 1.0, 23, 275, 12, -1},
    {clLime, -6, std::cos(std::numbers::pi / 15), 14, 650, 0, -1},
}};
constexpr std::size_t kLime = 2;

// Where a ray stands on one tick: its distance along the fibre and its row. Zero distance
// draws nothing.
struct WavePoint {
    int distance = 0;
    int row = 200;
};

WavePoint wavePoint(const GradedRay& ray, int z) {
    const int distance = R(z / ray.cosine);
    const double angle = 2 * std::numbers::pi * (distance - ray.phase) / ray.period;
    return {distance, 200 + ray.direction * R(ray.amplitude * std::sin(angle))};
}

} // namespace

void TBild3::Button2Click() {
    beginDiagram(Button2);
    drawFibre(kGradedIndexFrame);
    writeGradedIndexTexts();
    drawTimeAxis();
    describe(kGradedIndexDescription);
    tell(kGradedIndexStartSaid);
    Timer3->setEnabled(true);
}

void TBild3::writeGradedIndexTexts() {
    canvas().setFontColour(clBlack);
    canvas().setFontSize(10);
    framework::writeLines(canvas(), kGradedIndexIntroduction);
}

void TBild3::Timer3Timer() {
    Timer3->setEnabled(false);
    Zaehler = 0;
    Timer4->setEnabled(true);
}

void TBild3::Timer4Timer() {
    draw::Surface& c = canvas();
    const int z = Zaehler;
    std::array<WavePoint, 3> at{};
    if (z <= kLaunchTick) {
        for (const GradedRay& ray : kGradedRays) {
            c.Pixels(z + 50, 200 + R(ray.launchRise * z / 50.0), ray.colour);
        }
        if (z == kLaunchTick) {
            launchPulse();
        }
    } else if (z < kBracketTick) {
        for (std::size_t i = 0; i < kGradedRays.size(); ++i) {
            at[i] = wavePoint(kGradedRays[i], z);
        }
    } else if (z == kBracketTick) {
        Timer4->setEnabled(false);
        writeGradedIndexBracket();
        Timer5->setEnabled(true);
    }

    const int clock = at[kLime].distance;
    for (std::size_t i = 0; i < kGradedRays.size(); ++i) {
        const int distance = at[i].distance;
        if (distance >= 1 && distance <= kLastColumn) {
            c.Pixels(distance + 50, at[i].row, kGradedRays[i].colour);
        } else if (distance == kArrival) {
            markInstant(clock + 50, kGradedRays[i].colour);
            beep();
        }
    }
    Zaehler = Zaehler + 1;
}

// The received pulse, only a little wider than the sent one: ">|" T2 "|<" around the three
// arrival lines.
void TBild3::writeGradedIndexBracket() {
    draw::Surface& c = canvas();
    c.setFontSize(10);
    c.TextOut(616, 355, ">|");
    c.TextOut(630, 375, "T");
    c.TextOut(639, 355, "|<");
    c.setFontSize(8);
    c.TextOut(635, 380, "2");
    tell(kGradedIndexArrivalSaid);
}

void TBild3::Timer5Timer() {
    canvas().setPenColour(clBlack);
    canvas().setFontSize(10); // black on the white brush of the frame
    framework::writeLines(canvas(), kGradedIndexConclusion);
    Timer5->setEnabled(false);
    Button2->setEnabled(true);
}

} // namespace kord::chapters
