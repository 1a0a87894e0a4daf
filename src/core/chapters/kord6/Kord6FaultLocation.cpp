// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Fault location by pulse echo: the principle with the block diagram of a fault locator, then
// an endless example in which a laser pulse runs along a fibre, is reflected at an
// inhomogeneity (x 350) and at the fibre end (x 700), and the oscillograph records the launch
// and the two echoes. Further presses stop and resume the example.

#include "UnitKord6.h"
#include "chapters/framework/DrawingHelpers.h"
#include "chapters/framework/SharedProgress.h"
#include "draw/Rounding.h"

namespace kord::chapters {

using namespace UnitKord6;
using UnitKord4::Zaehler;

namespace {

using framework::kArial;
using framework::Segment;
using framework::StyledText;
using framework::TextLine;

constexpr TextLine kPrincipleText[] = {
    {30, 50,
     "Wie in den Kupferleitungen kann auch in der LWL-Technik die Fehlerortung mit Hilfe der "
     "Reflexion der Lichtwellen"},
    {30, 70,
     "an Inhomogenitäten wie z.B. nichtangepassten Koppelstellen, Faserbrüchen usw. erfolgen. "
     "Dabei wird ein Lichtim-"},
    {30, 90,
     "puls in die Faser eingekoppelt und die von solchen Inhomogenitäten als \"Pulsecho\" "
     "reflektierte Energie auf einem"},
    {30, 110,
     "Oszillografen dargestellt. Unter Berücksichtigung der in der Glasfaser auftretenden "
     "Fortpflanzungsgeschwindigkeit"},
    {30, 130,
     "kann aus der Zeitdauer vom Aussenden des Impulses bis zum Eintreffen des Echos die "
     "Entfernung bis zur Inhomo-"},
    {30, 150, "genität nach der Beziehung"},
    {600, 190, "berechnet werden."},
};
// s = c t / (2 n_k) in its yellow box, in the 11 pt of the text.
constexpr TextLine kDistanceFormula[] = {
    {410, 155, "c*t"},
    {375, 165, "s ="},
    {405, 175, "2*n"},
    {430, 180, "k"},
};
// Trigger, pulse laser, broadband amplifier, photo receiver.
constexpr draw::Box kLocatorBlocks[] = {
    {175, 325, 225, 375},
    {275, 325, 325, 375},
    {175, 400, 225, 450},
    {350, 400, 400, 450},
};
// On the oscillograph's screen: a tall launch pulse and a smaller echo.
constexpr Segment kScreenTrace[] = {
    {60, 435, 65, 435},   {65, 435, 67, 400},   {67, 400, 69, 435},   {69, 435, 100, 435},
    {100, 435, 102, 420}, {102, 420, 104, 435}, {104, 435, 115, 435},
};
// A joint in the fibre, then the electrical connections: trigger to laser, amplifier to
// receiver, oscillograph to trigger (down and across), oscillograph to amplifier.
constexpr Segment kJointAndWiring[] = {
    {599, 348, 599, 352}, {601, 348, 601, 352}, {225, 350, 275, 350}, {225, 425, 350, 425},
    {87, 350, 87, 385},   {87, 350, 175, 350},  {125, 425, 175, 425},
};
// The optical paths: down from the beam splitter to the receiver, and the fibre on both sides
// of the joint.
constexpr Segment kOpticalPaths[] = {
    {375, 350, 375, 400},
    {325, 350, 599, 350},
    {601, 350, 700, 350},
};
// The names of the two instruments, of the beam splitter, the fibre and its length, and the
// oscillograph's time axis.
constexpr StyledText kPrincipleNames[] = {
    {185, 295, "Optisches Fehlerortungsgerät", clNavy, kArial, 12},
    {45, 295, "Oszillograf", clNavy, kArial, 12},
    {345, 320, "Strahlteiler", clNavy, kArial, 10},
    {500, 365, "S", clNavy, kArial, 10},
    {487, 320, "LWL", clNavy, kArial, 10},
    {55, 450, "t", clNavy, kArial, 8},
};
constexpr TextLine kPrincipleBoxLabels[] = {
    {180, 340, "Trigger"}, {280, 335, "Impuls-"}, {280, 350, "laser"},    {352, 410, "Fotoemp-"},
    {355, 425, "fänger"},  {180, 405, "Breit-"},  {180, 420, "bandver-"}, {180, 435, "stärker"},
};
constexpr TextLine kPrincipleClosing[] = {
    {30, 500,
     "Die Taktfrequenz des Lasers bestimmt die maximal mögliche Messentfernung, d.h. die Zeit "
     "zwischen den Impulsen"},
    {30, 520, "muß größer sein, als die Gesamtlaufzeit des hin- und rücklaufenden Impulses!"},
};
constexpr TextLine kExampleLabels[] = {
    {20, 290, "Oszillograf"},       {95, 290, "Fehlerortungs-"}, {110, 310, "gerät"},
    {350, 310, "Messobjekt (LWL)"}, {310, 355, "Inhomogenität"}, {660, 360, "Faserende"},
};
constexpr TextLine kExampleSmallLabels[] = {
    {105, 335, "el."},
    {125, 350, "opt."},
    {265, 375, "(z.B. Steckverbinder, Faserbruch oä.)"},
};
// The fibre's walls; its core is the white rows 350 and 351.
constexpr Segment kFibreWalls[] = {
    {150, 349, 700, 349},
    {150, 352, 700, 352},
};
// The mark of the inhomogeneity across the fibre at x 350: a short line either side of it and
// the bar across it, which the passing pulses wipe out and the example mends.
constexpr Segment kInhomogeneityBar{350, 347, 350, 353};
// The cable from the oscillograph, the line between the locator's electrical and optical
// halves, and the mark of the inhomogeneity.
constexpr Segment kExampleWiring[] = {
    {80, 350, 100, 350},  {100, 369, 150, 330}, {348, 347, 352, 347},
    {348, 353, 352, 353}, kInhomogeneityBar,
};
// The locator's optical port, white, or fuchsia while the laser fires.
constexpr draw::Box kOpticalPort{146, 353, 151, 348};
// Beside the oscillograph: pale while a pulse travels, navy when an echo is recorded.
constexpr TextLine kRecordingCaption[] = {
    {5, 380, "Aufzeichnung des"},
    {10, 395, "reflektierten"},
    {20, 410, "Impulses"},
};

// The example's clock Z at its events; the clock advances by 2 a tick.
constexpr int kLaunch = 0;
constexpr int kDeparture = 2;
constexpr int kAtInhomogeneity = 202;   // the first echo starts back
constexpr int kFirstEchoBack = 402;     // and is recorded
constexpr int kAtFibreEnd = 552;        // the second echo starts back
constexpr int kPastInhomogeneity = 904; // the second echo has passed the mark
constexpr int kSecondEchoBack = 1102;   // and is recorded
constexpr int kFade = 1120;             // the recording fades; the clock starts over

// The recorded launch pulse, the beam's track and both echoes, greyed when the recording fades.
constexpr Segment kFadedRecording[] = {
    {32, 360, 32, 335},
    {32, 360, 76, 360},
    {48, 360, 48, 345},
    {76, 360, 76, 350},
};

// The three pulses as (x of the block drawn) = offset + direction * Z; each tick erases the
// block it drew on the previous tick, two columns behind.
struct Pulse {
    int offset;
    int direction;
};
constexpr Pulse kOutgoing{150, 1};
constexpr Pulse kInhomogeneityEcho{549, -1};
constexpr Pulse kFibreEndEcho{1250, -1};

int drawnAt(const Pulse& p, int z) {
    return p.offset + p.direction * z;
}
int erasedAt(const Pulse& p, int z) {
    return drawnAt(p, z) - 2 * p.direction;
}

std::string blanks(int count) {
    return std::string(static_cast<std::size_t>(count), ' ');
}

// P with the index LWL and the direction H (out) or R (back) below it: the power in the fibre.
void writeFibrePower(draw::Surface& c, int x, int y, Colour colour, const char* direction) {
    const StyledText pieces[] = {
        {x, y, "P", colour, kArial, 12},
        {x + 10, y + 8, "LWL", colour, kArial, 8},
        {x + 35, y + 11, direction, colour, kArial, 8},
    };
    framework::writeStyled(c, pieces);
}

// The section in words. The principle page is static; the example runs endlessly, and its
// cycle is told once, at the launch and when both echoes are recorded (a screen reader does not
// repeat it until the learner acts); the description holds each step of the cycle.
constexpr const char* kPrincipleLines[] = {
    "Wie in den Kupferleitungen kann auch in der LWL-Technik die Fehlerortung mit Hilfe der "
    "Reflexion der Lichtwellen an Inhomogenitäten erfolgen, wie zum Beispiel an nicht "
    "angepassten Koppelstellen oder Faserbrüchen.",
    "Dabei wird ein Lichtimpuls in die Faser eingekoppelt, und die von solchen Inhomogenitäten "
    "als Pulsecho reflektierte Energie wird auf einem Oszillografen dargestellt.",
    "Unter Berücksichtigung der in der Glasfaser auftretenden Fortpflanzungsgeschwindigkeit kann "
    "aus der Zeitdauer vom Aussenden des Impulses bis zum Eintreffen des Echos die Entfernung bis "
    "zur Inhomogenität berechnet werden, nach der Beziehung s gleich c mal t geteilt durch 2 mal "
    "n k, in einem gelben Kasten.",
    "Darunter das Prinzip der Fehlerortung an Glasfaserkabeln: das optische Fehlerortungsgerät "
    "mit Trigger, Impulslaser, Fotoempfänger und Breitbandverstärker, links davon der "
    "Oszillograf.",
    "Der Trigger startet den Impulslaser und den Oszillografen. Der Laser sendet die Leistung P "
    "LWL H durch einen Strahlteiler in die Faser, die über eine Trommel zu einer Verbindungsstelle "
    "läuft; S ist der Weg entlang der Faser.",
    "Die zurücklaufende Leistung P LWL R lenkt der Strahlteiler nach unten in den Fotoempfänger. "
    "Sein Signal geht über den Breitbandverstärker zum Oszillografen, dessen Bild über der "
    "Zeitachse t einen hohen Sendeimpuls und ein kleineres Echo zeigt.",
    "Die Taktfrequenz des Lasers bestimmt die maximal mögliche Messentfernung, das heißt, die "
    "Zeit zwischen den Impulsen muss größer sein als die Gesamtlaufzeit des hin- und "
    "rücklaufenden Impulses.",
};
constexpr const char* kExampleLines[] = {
    "Oben steht weiter die Erklärung der Fehlerortung mit der Beziehung s gleich c mal t geteilt "
    "durch 2 mal n k.",
    "Funktionsbeispiel: links der Bildschirm des Oszillografen, daneben das Fehlerortungsgerät, "
    "geteilt in eine elektrische und eine optische Hälfte. Von seinem optischen Ausgang läuft die "
    "Faser, das Messobjekt, nach rechts. Auf gut einem Drittel ihrer Länge liegt eine "
    "Inhomogenität, zum Beispiel ein Steckverbinder oder ein Faserbruch; rechts ist das "
    "Faserende.",
    "Der Laser sendet einen Impuls: Der Ausgang leuchtet kurz auf, und auf dem Bildschirm steht "
    "der "
    "Sendeimpuls, ein hoher Strich. Der hinlaufende Impuls wandert als violetter Punkt durch die "
    "Faser.",
    "An der Inhomogenität wird ein Teil des Impulses reflektiert: Der reflektierte Impuls läuft "
    "zurück, der Rest läuft weiter zum Faserende.",
    "Das Echo der Inhomogenität erreicht das Gerät und wird als mittelhoher Strich aufgezeichnet. "
    "Am Faserende wird der Rest reflektiert und läuft den ganzen Weg zurück.",
    "Das Echo vom Faserende kommt später an und wird als kleinster Strich weiter rechts "
    "aufgezeichnet: Je später ein Echo eintrifft, desto weiter entfernt ist seine Ursache.",
    "Dann verblasst die Aufzeichnung zu Grau, und darunter steht: Eine Weiterentwicklung der "
    "Fehlerortung ist das Rückstreumess- beziehungsweise Reflektometerverfahren, siehe "
    "Reflektometrie.",
    "Nach einer halben Sekunde sendet der Laser den nächsten Impuls, und der Ablauf wiederholt "
    "sich, bis Stop gedrückt wird; Fortsetzen lässt ihn weiterlaufen.",
};
// The fraction reads in three lines: its numerator, "s =", its denominator.
constexpr Description::Formula kDistanceFormulas[] = {
    {"s =", "s gleich c mal t geteilt durch 2 mal n k"},
};
constexpr Description kPrincipleDescription{"Fehlerortung: Prinzip", kPrincipleLines,
                                            kDistanceFormulas};
constexpr Description kExampleDescription{"Fehlerortung: Funktionsbeispiel", kExampleLines,
                                          kDistanceFormulas};

constexpr const char* kPrincipleSaid = "Fehlerortung.";
constexpr const char* kLaunchSaid = "Ein Laserimpuls läuft los, Echos kommen zurück.";
constexpr const char* kEchoesSaid =
    "Beide Echos sind aufgezeichnet: zuerst das der Inhomogenität, später und kleiner das vom "
    "Faserende.";

} // namespace

void TBild6::Button3Click() {
    beginDiagram(Button3);
    const int stage = Ortungsstufe;
    describe(stage == 0 ? kPrincipleDescription : kExampleDescription);
    if (stage == 0) {
        drawFaultLocationPrinciple();
        tell(kPrincipleSaid);
    } else if (stage == 1) {
        drawFaultLocationExample();
    } else if (stage == 2) {
        // Stop: the timers are off already, the picture stays.
        faultLocation_->moveTo(3, "Fortsetzen");
    } else if (stage == 3) {
        // Resume with the clock value and the interval the example stopped at.
        faultLocation_->moveTo(0, "Fehlerortung");
        Timer1->setEnabled(true);
    }
}

// The explanation, the distance formula s = c t / (2 n_k) and the block diagram of an optical
// fault locator.
void TBild6::drawFaultLocationPrinciple() {
    draw::Surface& c = canvas();
    drawHeading("6.3. Fehlerortung", 220);
    c.setFontSize(11);
    framework::writeLines(c, kPrincipleText);

    c.setBrushColour(clYellow);
    c.Rectangle(350, 152, 465, 198);
    c.setFontColour(clRed);
    framework::writeLines(c, kDistanceFormula);
    c.setPenColour(clRed);
    Linie(400, 173, 440, 173);

    drawPanel(210, 490, "Prinzip der Fehlerortung an Glasfaserkabeln:", clBlue);
    c.setPenColour(clBlack);
    framework::drawRectangles(c, kLocatorBlocks);

    // The oscillograph and the trace on its screen.
    c.setBrushColour(clTeal);
    c.FillRect(50, 385, 125, 450);
    c.Rectangle(50, 385, 125, 450);
    c.setBrushColour(clWhite);
    c.setPenColour(clAqua);
    framework::drawSegments(c, kScreenTrace);

    c.setPenColour(clBlack);
    framework::drawSegments(c, kJointAndWiring);
    c.setPenColour(clTeal);
    framework::drawSegments(c, kOpticalPaths);
    c.Ellipse(475, 300, 525, 350); // the fibre drum
    drawBeamSplitter(370, 355, 380, 345, 2);

    framework::writeStyled(c, kPrincipleNames);
    c.setPenColour(clNavy);
    Pfeil1(75, 456, 1);
    framework::writeLines(c, kPrincipleBoxLabels);

    // The outgoing power over the fibre, the returning power under it and turned down into
    // the receiver.
    writeFibrePower(c, 420, 314, clRed, "H");
    c.setPenColour(clRed);
    Pfeil1(450, 340, 1);
    writeFibrePower(c, 552, 362, clBlue, "R");
    c.setPenColour(clBlue);
    Pfeil1(560, 360, 2);
    writeFibrePower(c, 385, 375, clBlue, "R");
    Pfeil1(385, 370, 4);

    c.setBrushColour(clSilver);
    c.setFontSize(11);
    framework::writeLines(c, kPrincipleClosing);

    faultLocation_->moveTo(1, "Funktionsbeispiel");
}

// The working example over the white panel: oscillograph screen, fault locator, the fibre
// with an inhomogeneity at x 350 and its end at x 700; then the animation starts.
void TBild6::drawFaultLocationExample() {
    draw::Surface& c = canvas();
    drawPanel(210, 490, "Funktion der Fehlerortung (Funktionsbeispiel):", clNavy);
    c.setPenColour(clBlack);
    c.setBrushColour(clSilver);
    c.Rectangle(30, 330, 80, 370);
    c.setBrushColour(clWhite);
    c.Rectangle(100, 330, 150, 370);

    c.setFontSize(10);
    framework::writeLines(c, kExampleLabels);
    c.setFontSize(8);
    framework::writeLines(c, kExampleSmallLabels);

    c.setPenColour(clTeal);
    framework::drawSegments(c, kFibreWalls);
    c.setPenColour(clBlack);
    framework::drawSegments(c, kExampleWiring);
    framework::drawEllipse(c, kOpticalPort);

    faultLocation_->moveTo(2, "Stop");
    Timer1->setInterval(200);
    Timer1->setEnabled(true);
    Zaehler = -2;
}

void TBild6::Timer1Timer() {
    faultLocationTick(Zaehler);
    // Added to the variable rather than to the clock value the tick started with, so that the
    // fade's -2 becomes 0 and the laser fires again.
    Zaehler = Zaehler + 2;
}

void TBild6::pulse(int x, Colour colour) {
    draw::Surface& c = canvas();
    c.Pixels(x, 350, colour);
    c.Pixels(x + 1, 350, colour);
    c.Pixels(x, 351, colour);
    c.Pixels(x + 1, 351, colour);
}

// Each tick the oscillograph's beam moves on: moment Z lies at x 32 + R(Z / 25).
void TBild6::recordingDot(int z) {
    canvas().Pixels(32 + R(z / 25.0), 360, clBlack);
}

// One tick of the example at clock value z. From the launch on the brush is white, so texts
// stand on white boxes and runs of blanks erase the labels they are written over.
void TBild6::faultLocationTick(int z) {
    draw::Surface& c = canvas();
    if (z == kLaunch) {
        c.setBrushColour(clWhite);
        c.setFontSize(10);
        c.setFontColour(clFuchsia);
        c.TextOut(125, 390, "Laserimpuls");
        c.setBrushColour(clFuchsia);
        framework::drawEllipse(c, kOpticalPort); // the port lights up
        c.setPenColour(clBlack);
        Linie(32, 360, 32, 335); // the launch pulse on the screen
        Timer1->setInterval(10);
        tell(kLaunchSaid);
    } else if (z == kDeparture) {
        c.setBrushColour(clWhite);
        framework::drawEllipse(c, kOpticalPort);
        c.setFontColour(clSilver);
        c.TextOut(125, 390, "Laserimpuls");
        framework::writeLines(c, kRecordingCaption);
        c.setFontSize(10);
        c.setFontColour(clNavy);
        c.TextOut(300, 420, "Ausbreitung des Lichtimpulses im LWL");
        c.setFontColour(clFuchsia);
        c.TextOut(250, 390, "hinlaufender Impuls");
        pulse(drawnAt(kOutgoing, z), clFuchsia);
    } else if (z > kDeparture && z < kAtInhomogeneity) {
        pulse(drawnAt(kOutgoing, z), clFuchsia);
        pulse(erasedAt(kOutgoing, z), clWhite);
        recordingDot(z);
    } else if (z >= kAtInhomogeneity && z < kFirstEchoBack) {
        if (z == kAtInhomogeneity) {
            c.TextOut(250, 390, blanks(40));
        }
        pulse(drawnAt(kOutgoing, z), clFuchsia);
        pulse(drawnAt(kInhomogeneityEcho, z), clFuchsia);
        pulse(erasedAt(kOutgoing, z), clWhite);
        pulse(erasedAt(kInhomogeneityEcho, z), clWhite);
        recordingDot(z);
        if (z == kAtInhomogeneity) {
            // The outgoing pulse has crossed the mark; mend it and relabel.
            framework::drawSegment(c, kInhomogeneityBar);
            c.setFontColour(clFuchsia);
            c.TextOut(250, 390, "reflektierter Impuls");
            c.TextOut(500, 390, "hinlaufender Impuls");
        }
    } else if (z == kFirstEchoBack) {
        c.TextOut(250, 390, blanks(40));
        c.setFontColour(clNavy);
        framework::writeLines(c, kRecordingCaption);
        pulse(erasedAt(kInhomogeneityEcho, z), clWhite);
        pulse(drawnAt(kOutgoing, z), clFuchsia);
        pulse(erasedAt(kOutgoing, z), clWhite);
        c.setPenColour(clBlack);
        Linie(48, 360, 48, 345); // the first echo on the screen
        framework::drawEllipse(c, kOpticalPort);
    } else if (z > kFirstEchoBack && z < kAtFibreEnd) {
        pulse(drawnAt(kOutgoing, z), clFuchsia);
        pulse(erasedAt(kOutgoing, z), clWhite);
        recordingDot(z);
    } else if (z >= kAtFibreEnd && z < kSecondEchoBack) {
        if (z < kPastInhomogeneity) {
            c.TextOut(500, 390, blanks(40));
            c.setFontColour(clFuchsia);
            c.TextOut(300, 390, "am Faserende reflektierter Impuls");
        }
        pulse(drawnAt(kFibreEndEcho, z), clFuchsia);
        pulse(erasedAt(kFibreEndEcho, z), clWhite);
        recordingDot(z);
        if (z == kPastInhomogeneity) {
            framework::drawSegment(c, kInhomogeneityBar);
        }
    } else if (z == kSecondEchoBack) {
        c.TextOut(300, 390, blanks(56));
        pulse(erasedAt(kFibreEndEcho, z), clWhite);
        c.setPenColour(clBlack);
        Linie(76, 360, 76, 350); // the second echo on the screen
        framework::drawEllipse(c, kOpticalPort);
        tell(kEchoesSaid);
    } else if (z == kFade) {
        Timer1->setInterval(500);
        c.setFontColour(clSilver);
        framework::writeLines(c, kRecordingCaption);
        c.setPenColour(clGray);
        framework::drawSegments(c, kFadedRecording);
        Zaehler = -2;
        c.setFontColour(clNavy);
        c.setFontSize(11);
        c.TextOut(30, 465,
                  "Eine Weiterentwicklung der Fehlerortung ist das Rückstreumess- bzw. "
                  "Reflektometerverfahren ( ==> 6.4 ).");
        // The example's last picture: from here it starts over.
        cycleComplete();
    }
}

} // namespace kord::chapters
