// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Optical time-domain reflectometry: the block diagram of a reflectometer, a second page with
// the empty frame of a backscatter diagram, and an example trace that Timer4 draws into the
// frame piece by piece with its labels and two pitfalls.

#include "UnitKord6.h"
#include "chapters/framework/DrawingHelpers.h"

#include <iterator>

namespace kord::chapters {

using namespace UnitKord6;

namespace {

using framework::kArial;
using framework::Segment;
using framework::StyledText;
using framework::TextLine;

constexpr TextLine kReflectometerText[] = {
    {30, 50,
     "Das Rückstreumessverfahren beruht auf gleichem Prinzip, wie die Fehlerortung. Allerdings "
     "ist dafür ein wesent-"},
    {30, 70,
     "lich empfindlicherer Empfänger erforderlich, da dieses Verfahren die Rayleighstreuung in "
     "den Fasern ausnutzt."},
    {30, 90,
     "Damit ist es möglich, nicht nur Orte von Steckverbindern bzw. Brüchen sondern auch den "
     "gesamten Dämpfungs-,"},
    {30, 110,
     "verlauf eines LWL d.h. seine kilometrische Dämpfung sowie Ort und Dämpfung von "
     "Spleißstellen bzw. anderen "},
    {30, 130,
     "Inhomogenitäten zu bestimmen. Die für diese Messung bestimmten Geräte heißen "
     "Reflektometer."},
    {30, 150,
     "Neben dem optischen Sender (Impulslaser) und Empfänger (Avalanche-Fotodiode) bestehen sie "
     "aus dem integrier-"},
    {30, 170,
     "ten Bordrechner, Bildschirm bzw. LCD-Display, Diskettenlaufwerk und Plotter zur Ausgabe der "
     "Messergebnisse."},
};
// Trigger, pulse laser, amplifier, photo receiver, on-board computer, plotter and disk drive.
constexpr draw::Box kReflectometerBlocks[] = {
    {235, 325, 285, 375}, {305, 325, 355, 375}, {235, 400, 285, 450}, {370, 400, 420, 450},
    {165, 325, 215, 450}, {95, 325, 145, 360},  {95, 365, 145, 400},
};
// The connections: trigger to laser, receiver to amplifier, amplifier and trigger to the
// computer, the computer to plotter, disk drive and display.
constexpr Segment kReflectometerWiring[] = {
    {285, 350, 305, 350}, {285, 425, 370, 425}, {215, 425, 235, 425}, {215, 350, 235, 350},
    {145, 342, 165, 342}, {145, 382, 165, 382}, {145, 427, 165, 427},
};
// A backscatter trace on the display: its axis, the start pulse, two reflections on the
// falling level and the fall to the noise, over the base line.
constexpr Segment kDisplayTrace[] = {
    {98, 410, 98, 445},   {98, 415, 100, 416},  {100, 416, 101, 428}, {101, 428, 119, 432},
    {119, 432, 120, 426}, {120, 426, 122, 426}, {122, 426, 123, 435}, {123, 435, 135, 438},
    {135, 438, 136, 433}, {136, 433, 138, 433}, {138, 433, 140, 445}, {98, 445, 143, 445},
};
// The fibre end's mark.
constexpr Segment kFibreEndMark[] = {
    {701, 348, 701, 352},
    {703, 348, 703, 352},
};
// The optical paths: down from the beam splitter to the receiver, and along the fibre.
constexpr Segment kReflectometerPaths[] = {
    {395, 350, 395, 400},
    {355, 350, 700, 350},
};
// Where each connection's signal goes: an arrowhead at its tip (direction as for Pfeil).
struct ArrowTip {
    int x, y, direction;
};
constexpr ArrowTip kSignalDirections[] = {
    {295, 350, 1}, {225, 350, 1}, {225, 425, 2}, {155, 342, 2},
    {155, 382, 2}, {155, 427, 2}, {327, 425, 2},
};
constexpr TextLine kReflectometerSubscripts[] = {
    {480, 327, "LWL"}, {505, 333, "H"},   {630, 362, "LWL"},
    {655, 368, "R"},   {420, 372, "LWL"}, {445, 378, "R"},
};
constexpr TextLine kReflectometerBoxLabels[] = {
    {242, 343, "Trigger"},  {312, 335, "Impuls-"}, {318, 350, "laser"},
    {372, 410, "Fotoemp-"}, {380, 430, "fänger"},  {247, 403, "Breit-"},
    {238, 418, "bandver-"}, {242, 433, "stärker"}, {370, 325, "Strahlteiler"},
    {175, 360, "Bord-"},    {170, 375, "rechner"}, {105, 337, "Plotter"},
    {105, 367, "Disk.-"},   {98, 382, "laufwerk"}, {105, 450, "Display"},
};
constexpr TextLine kBackscatterText[] = {
    {30, 50,
     "Der Verlauf der rückgestreuten Leistung wird als Funktion des Weges auf dem Bildschirm "
     "sichtbar gemacht."},
    {30, 70,
     "Die Ordinate ist zumeist in dB geeicht. Mittels beweglicher Cursorlinien können die "
     "Ereignisse auf dem Bildschirm"},
    {30, 90,
     "angesprochen und Entfernungen und Dämpfungen gemessen werden. Da die empfangene Leistung "
     "äußerst gering "},
    {30, 110,
     "ist, werden viele aufeinanderfolgende Messreihen gemittelt. Dadurch ist es möglich, sehr "
     "genaue Messergebnisse"},
    {30, 130,
     "zu erzielen. Impulsbreite und Impulsfolgefrequenz können je nach Messaufgabe gewählt "
     "werden. Die Impulsbreite"},
    {30, 150,
     "bestimmt dabei die Auflösung und die Impulsfolgefrequenz bestimmt die maximal mögliche "
     "Messentfernung."},
    {30, 170,
     "Außerdem sind für die Messung noch folgende Kenngrößen relevant und müssen beachtet "
     "werden:"},
    {200, 190, "- Faserart (SM,GI,SI),"},
    {200, 210, "- Messwellenlänge (850, 1310 oder 1550nm),"},
    {200, 230, "- Kernbrechzahl."},
};

// The example trace as its pieces: corners of a polyline in the frame.
constexpr draw::Point kStartPulse[] = {{151, 355}, {153, 355}, {155, 385}};
constexpr draw::Point kFirstSection[] = {{155, 385}, {220, 390}};
// The reflection and the loss at a connector.
constexpr draw::Point kConnector[] = {{220, 390}, {221, 365}, {223, 365}, {227, 404}};
constexpr draw::Point kSecondSection[] = {{228, 405}, {358, 410}};
// The loss step at a splice.
constexpr draw::Point kSplice[] = {{359, 411}, {362, 416}};
constexpr draw::Point kThirdSection[] = {{363, 417}, {475, 425}};
// The reflection at the fibre end and the fall to the noise.
constexpr draw::Point kFibreEndFall[] = {{476, 424}, {477, 411}, {479, 410}, {484, 474}};
// A ghost of a multiple reflection in the second section.
constexpr draw::Point kGhostPeak[] = {{290, 407}, {292, 395}, {293, 395}, {295, 408}};
// The third section as an apparent gain, from the splice on.
constexpr draw::Point kApparentGain[] = {{359, 411}, {360, 390}, {362, 408}, {475, 412},
                                         {477, 401}, {479, 400}, {484, 474}};

// The labels of the example, in the 8 pt the timer sets for each step.
constexpr StyledText kStartLabel[] = {{151, 330, "Startimpuls", clNavy, kArial, 8}};
constexpr StyledText kFirstSectionLabel[] = {{152, 415, "1.LWL-Abschnitt", clNavy, kArial, 8}};
constexpr StyledText kSlopeNote[] = {
    {160, 445, "  (die Steilheit der Linie entspricht", clRed, kArial, 8},
    {160, 460, "   der kilometrischen Dämpfung)", clRed, kArial, 8},
};
constexpr StyledText kConnectorLabel[] = {
    {210, 335, "Steckverbinder,", clNavy, kArial, 8},
    {210, 350, "Riss, Blase o.ä.", clNavy, kArial, 8},
};
constexpr StyledText kSecondSectionLabel[] = {{255, 425, "2.LWL-Abschnitt", clNavy, kArial, 8}};
constexpr StyledText kSpliceLabel[] = {
    {340, 345, "Spleiß oder", clNavy, kArial, 8},
    {340, 360, "Knickstelle", clNavy, kArial, 8},
};
constexpr StyledText kThirdSectionLabel[] = {{375, 435, "3.LWL-Abschnitt", clNavy, kArial, 8}};
constexpr StyledText kFibreEndLabel[] = {{435, 370, "Faserende", clNavy, kArial, 8}};
constexpr StyledText kGhostNote[] = {
    {500, 300, "Phänomene:", clRed, kArial, 8},
    {500, 320, "1.Eine Mehrfachreflexion von reflektierten Impulsen", clNavy, kArial, 8},
    {510, 335, "kann zu", clNavy, kArial, 8},
    {605, 335, "im Kurvenverlauf führen,", clNavy, kArial, 8},
    {550, 335, "\"Geistern\"", clFuchsia, kArial, 8},
};
constexpr StyledText kGhostMark[] = {{290, 380, "1", clFuchsia, kArial, 8}};
constexpr StyledText kGainNote[] = {
    {500, 355, "2.Unterschiedliche LWL-Parameter, wie z.B.Typ,", clNavy, kArial, 8},
    {510, 370, "Kerndurchmesser u.a. können einen", clNavy, kArial, 8},
    {510, 385, "Dämpfungsverlauf vortäuschen.", clNavy, kArial, 8},
    {690, 370, "negativen", clFuchsia, kArial, 8},
};
constexpr StyledText kGainMark[] = {{390, 380, "2", clFuchsia, kArial, 8}};

// One step of the example: labels written first, then a piece of the trace in its pen, then
// marks written on it; the interval to the next step, where the step changes it; and what is
// said of it, where it is said.
struct ExampleStep {
    std::span<const StyledText> labels = {};
    std::span<const draw::Point> trace = {};
    Colour pen = clBlack;
    draw::PenStyle style = psSolid;
    std::span<const StyledText> marks = {};
    int interval = 0;
    const char* said = nullptr;
};
// Each piece of the trace appears a quarter second before its label; the two pitfalls follow
// after the whole trace. The labelled events are said, each in the time until the next one is.
constexpr ExampleStep kExampleSteps[] = {
    {.trace = kStartPulse, .interval = 250},
    {.labels = kStartLabel, .interval = 1000, .said = "Startimpuls, dann der erste Abschnitt."},
    {.trace = kFirstSection, .interval = 250},
    {.labels = kFirstSectionLabel, .interval = 500},
    {.labels = kSlopeNote, .interval = 1000},
    {.trace = kConnector, .interval = 250},
    {.labels = kConnectorLabel, .interval = 1000, .said = "Steckverbinder: Spitze und Stufe."},
    {.trace = kSecondSection, .interval = 250},
    {.labels = kSecondSectionLabel, .interval = 1000},
    {.trace = kSplice, .interval = 250},
    {.labels = kSpliceLabel, .interval = 1000, .said = "Spleiß: eine Stufe."},
    {.trace = kThirdSection, .interval = 250},
    {.labels = kThirdSectionLabel, .interval = 1000},
    {.trace = kFibreEndFall, .interval = 250},
    {.labels = kFibreEndLabel,
     .interval = 2000,
     .said = "Am Faserende eine Spitze, dann nur Rauschen."},
    {.labels = kGhostNote},
    {.trace = kGhostPeak,
     .pen = clFuchsia,
     .marks = kGhostMark,
     .said = "Ein Geist durch Mehrfachreflexion im zweiten Abschnitt."},
    {.labels = kGainNote},
    {.labels = kGainMark,
     .trace = kApparentGain,
     .pen = clFuchsia,
     .style = psDashDot,
     .interval = 250,
     .said = "Andere Faserparameter täuschen am Spleiß einen Gewinn vor."},
};
// The step after the last one ends the example.
constexpr int kExampleEnd = static_cast<int>(std::size(kExampleSteps));

// The section in words: the reflectometer's page, then the second page, whose description
// grows by the example trace once it starts.
constexpr const char* kReflectometerLines[] = {
    "Das Rückstreumessverfahren beruht auf dem gleichen Prinzip wie die Fehlerortung. Allerdings "
    "ist dafür ein wesentlich empfindlicherer Empfänger erforderlich, da dieses Verfahren die "
    "Rayleighstreuung in den Fasern ausnutzt.",
    "Damit ist es möglich, nicht nur Orte von Steckverbindern beziehungsweise Brüchen, sondern "
    "auch den gesamten Dämpfungsverlauf eines LWL, das heißt seine kilometrische Dämpfung, sowie "
    "Ort und Dämpfung von Spleißstellen oder anderen Inhomogenitäten zu bestimmen. Die für diese "
    "Messung bestimmten Geräte heißen Reflektometer.",
    "Neben dem optischen Sender, einem Impulslaser, und dem Empfänger, einer "
    "Avalanche-Fotodiode, bestehen sie aus dem integrierten Bordrechner, Bildschirm "
    "beziehungsweise LCD-Display, Diskettenlaufwerk und Plotter zur Ausgabe der Messergebnisse.",
    "Das Bild zeigt den Aufbau eines Reflektometers, O T D R. Gestrichelt umrandet das "
    "Rückstreumessgerät mit Trigger, Impulslaser, Fotoempfänger und Breitbandverstärker; links "
    "davon der Bordrechner, an den Plotter, Diskettenlaufwerk und Display angeschlossen sind. Das "
    "Display zeigt eine kleine Rückstreukurve.",
    "Der Bordrechner startet über den Trigger den Impulslaser. Dessen Licht geht durch einen "
    "Strahlteiler als P LWL H in die Faser, die über eine Trommel zum Faserende läuft. Die "
    "zurückgestreute Leistung P LWL R lenkt der Strahlteiler nach unten in den Fotoempfänger; "
    "sein Signal geht über den Breitbandverstärker in den Bordrechner. Ein roter Pfeil s zeigt "
    "die Entfernung entlang der Faser.",
};
constexpr const char* kBackscatterLines[] = {
    // The second page.
    "Der Verlauf der rückgestreuten Leistung wird als Funktion des Weges auf dem Bildschirm "
    "sichtbar gemacht. Die Ordinate ist zumeist in Dezibel geeicht. Mittels beweglicher "
    "Cursorlinien können die Ereignisse auf dem Bildschirm angesprochen und Entfernungen und "
    "Dämpfungen gemessen werden.",
    "Da die empfangene Leistung äußerst gering ist, werden viele aufeinanderfolgende Messreihen "
    "gemittelt. Dadurch ist es möglich, sehr genaue Messergebnisse zu erzielen. Impulsbreite und "
    "Impulsfolgefrequenz können je nach Messaufgabe gewählt werden: Die Impulsbreite bestimmt "
    "dabei die Auflösung, die Impulsfolgefrequenz die maximal mögliche Messentfernung.",
    "Außerdem sind für die Messung noch folgende Kenngrößen relevant und müssen beachtet werden: "
    "die Faserart, also Monomode-, Gradientenindex- oder Stufenindexfaser, die Messwellenlänge, "
    "850, 1310 oder 1550 Nanometer, und die Kernbrechzahl.",
    "Darunter das leere Diagramm einer Rückstreumesskurve: nach oben der Pegel in Dezibel, nach "
    "rechts die Entfernung in Kilometern.",
    // The example trace.
    "Start Beispiel: Die Kurve wird Stück für Stück gezeichnet. Zuerst der Startimpuls, eine hohe "
    "Spitze am Anfang.",
    "Dann fällt die Linie im ersten LWL-Abschnitt gleichmäßig ab; die Steilheit der Linie "
    "entspricht der kilometrischen Dämpfung.",
    "Ein Steckverbinder, ein Riss, eine Blase oder Ähnliches: eine kurze Spitze durch die "
    "Reflexion, danach eine Stufe nach unten, der Verlust.",
    "Der zweite LWL-Abschnitt fällt wieder gleichmäßig ab. Ein Spleiß oder eine Knickstelle: eine "
    "kleine Stufe nach unten, ohne Spitze.",
    "Der dritte LWL-Abschnitt, dann am Faserende eine Spitze durch die Reflexion; danach fällt "
    "die Kurve ins Rauschen.",
    "Phänomene: Erstens kann eine Mehrfachreflexion von reflektierten Impulsen zu Geistern im "
    "Kurvenverlauf führen: eine violette Spitze im zweiten Abschnitt, mit 1 markiert.",
    "Zweitens können unterschiedliche LWL-Parameter, wie zum Beispiel Typ oder Kerndurchmesser, "
    "einen negativen Dämpfungsverlauf vortäuschen: violett strichpunktiert, mit 2 markiert, "
    "springt die Kurve am Spleiß nach oben, als gewänne die Faser dort Leistung.",
};
constexpr std::size_t kBackscatterPageLines = 4;
constexpr Description kReflectometerDescription{
    "Reflektometrie: Aufbau eines Reflektometers", kReflectometerLines, {}};
constexpr const char* kBackscatterTitle = "Reflektometrie: Rückstreumesskurve";
constexpr Description kBackscatterFrameDescription{
    kBackscatterTitle, {kBackscatterLines, kBackscatterPageLines}, {}};
constexpr Description kBackscatterDescription{kBackscatterTitle, kBackscatterLines, {}};

constexpr const char* kSectionCaption = "Reflektometrie";

} // namespace

void TBild6::Button4Click() {
    beginDiagram(Button4);
    const int stage = Reflexstufe;
    if (stage == 0) {
        describe(kReflectometerDescription);
        drawReflectometer();
    } else if (stage == 1) {
        describe(kBackscatterFrameDescription);
        drawBackscatterFrame();
    } else if (stage == 2) {
        describe(kBackscatterDescription);
        // The example draws nothing at once: its first piece comes one interval later.
        Button4->setEnabled(false);
        reflectometry_->moveTo(0, kSectionCaption);
        Schritt4 = 0;
        Timer4->setEnabled(true);
    }
}

// The explanation and the block diagram of a reflectometer.
void TBild6::drawReflectometer() {
    draw::Surface& c = canvas();
    drawHeading("6.4. Reflektometrie", 205);
    c.setFontSize(11);
    framework::writeLines(c, kReflectometerText);
    drawPanel(210, 490, "Aufbau eines Reflektometers (OTDR):", clBlue);

    // The instrument's outline.
    c.setPenColour(clBlack);
    c.setPenStyle(psDash);
    c.Rectangle(70, 295, 455, 475);
    c.setPenStyle(psSolid);

    framework::drawRectangles(c, kReflectometerBlocks);
    c.setBrushColour(clTeal);
    c.Rectangle(95, 405, 145, 450); // the display
    c.setBrushColour(clWhite);
    framework::drawSegments(c, kReflectometerWiring);
    c.setPenColour(clAqua);
    framework::drawSegments(c, kDisplayTrace);

    c.setPenColour(clBlack);
    framework::drawSegments(c, kFibreEndMark);
    c.setPenColour(clTeal);
    framework::drawSegments(c, kReflectometerPaths);
    c.Ellipse(545, 300, 596, 351); // the fibre drum
    drawBeamSplitter(385, 360, 405, 340, 3);
    for (const ArrowTip& tip : kSignalDirections) {
        Pfeil(tip.x, tip.y, tip.direction);
    }

    // P_LWL,H out over the fibre, P_LWL,R back under it and down to the receiver.
    Pfeil1(495, 345, 1);
    c.setFontSize(11);
    c.setFontColour(clBlack);
    c.TextOut(470, 320, "P");
    Pfeil1(630, 355, 2);
    c.TextOut(620, 355, "P");
    Pfeil1(400, 380, 4);
    c.TextOut(410, 365, "P");
    c.TextOut(95, 300, "Rückstreumessgerät - Reflektometer");
    c.TextOut(555, 320, "LWL");
    c.setFontSize(8);
    framework::writeLines(c, kReflectometerSubscripts);

    c.setFontColour(clNavy);
    framework::writeLines(c, kReflectometerBoxLabels);

    // The distance coordinate s.
    c.setFontColour(clRed);
    c.setFontSize(11);
    c.TextOut(485, 360, "s");
    c.setPenColour(clRed);
    Pfeil1(495, 357, 1);

    reflectometry_->moveTo(1, "Fortsetzung");
}

// The second page and the empty frame of the backscatter diagram: level in dB over distance
// in km.
void TBild6::drawBackscatterFrame() {
    draw::Surface& c = canvas();
    drawHeading("6.4. Reflektometrie", 205);
    c.TextOut(250, 15, "(Fortsetzung)");
    c.setFontSize(11);
    framework::writeLines(c, kBackscatterText);

    drawPanel(250, 500, "Beispiel für eine Rückstreumesskurve:", clBlue);

    c.setPenColour(clBlack);
    c.setFontSize(10);
    c.setFontColour(clBlack);
    c.Rectangle(150, 300, 490, 475);
    for (int i = 1; i <= 10; ++i) {
        Linie(148, 300 + 15 * i, 152, 300 + 15 * i);
    }
    c.TextOut(125, 315, "dB");
    for (int i = 1; i <= 16; ++i) {
        Linie(150 + 20 * i, 473, 150 + 20 * i, 477);
    }
    c.TextOut(465, 480, "km");

    reflectometry_->moveTo(2, "Start Beispiel");
}

void TBild6::Timer4Timer() {
    canvas().setFontSize(8);
    reflectometryStep(Schritt4);
    Schritt4 = Schritt4 + 1;
}

// One step of the example trace. The brush is white as the frame left it, so texts stand on
// white; a piece of the trace begins where the previous one ended or one pixel to the right of
// it. The pen keeps the colour of the last piece, solid.
void TBild6::reflectometryStep(int step) {
    if (step >= 0 && step < kExampleEnd) {
        const ExampleStep& s = kExampleSteps[static_cast<std::size_t>(step)];
        draw::Surface& c = canvas();
        framework::writeStyled(c, s.labels);
        if (!s.trace.empty()) {
            c.setPenColour(s.pen);
            c.setPenStyle(s.style);
            c.MoveTo(s.trace.front().x, s.trace.front().y);
            for (const draw::Point& corner : s.trace.subspan(1)) {
                c.LineTo(corner.x, corner.y);
            }
            c.setPenStyle(psSolid);
        }
        framework::writeStyled(c, s.marks);
        if (s.interval != 0) {
            Timer4->setInterval(s.interval);
        }
        if (s.said) {
            tell(s.said);
        }
    } else if (step == kExampleEnd) {
        Timer4->setInterval(1000);
        Timer4->setEnabled(false);
        Button4->setEnabled(true);
    }
}

} // namespace kord::chapters
