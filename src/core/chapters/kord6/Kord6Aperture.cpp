// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Measuring the numerical aperture from the far field: the set-up with a probe on an arc of
// radius 75 around the fibre end at (200, 365), then a sweep of the probe from +25° to -25°
// that plots the received power, and the evaluation of the curve step by step.

#include "UnitKord6.h"
#include "chapters/framework/DrawingHelpers.h"
#include "chapters/framework/SharedProgress.h"
#include "draw/Rounding.h"

#include <cmath>
#include <numbers>

namespace kord::chapters {

using namespace UnitKord6;
using UnitKord4::Zaehler;

namespace {

constexpr double kPi = std::numbers::pi;

// Where the measured power at probe angle phi (degrees) is plotted: phi to the left of 0° at
// x 590, three pixels a degree; the relative power p = cos²(phi π / 50) up from y 400, the
// value 1 at y 300.
draw::Point curvePoint(int phi) {
    const double root = std::cos(phi * kPi / 50);
    return {590 - 3 * phi, 400 - R(100 * root * root)};
}

// The sweep's first probe angle and its number of steps of one degree.
constexpr int kFirstAngle = 25;
constexpr int kSweepSteps = 50;

// The probe's mark: a small diamond whose pixels lie at these offsets from (199, 364) plus
// the probe's position.
constexpr draw::Point kProbeMark[] = {{0, 0}, {1, 0}, {-1, 1}, {0, 1},
                                      {1, 1}, {2, 1}, {0, 2},  {1, 2}};

void drawProbeMark(draw::Surface& c, int x, int y, Colour colour) {
    for (const draw::Point& p : kProbeMark) {
        c.Pixels(x + 199 + p.x, y + 364 + p.y, colour);
    }
}

using framework::kArial;
using framework::kSymbol;
using framework::StyledText;
using framework::TextLine;

// The explanation on the silver page, around the far-field condition L > 2a²/λ, which stands
// in red in its yellow box; the headings of the two halves of the white picture in blue.
constexpr StyledText kMeasurementIntro[] = {
    {50, 80,
     "   Die numerische Apertur von LWL kann durch Ausmessen des Fernfeldes eines "
     "Lichtwellenleiters mittels ",
     clNavy, kArial, 11},
    {50, 100, "   einer Sonde erfolgen. Dabei wird in einem Abstand von", clNavy, kArial, 11},
};
// The fraction bar of 2a²/λ is drawn after it.
constexpr StyledText kFarFieldCondition[] = {
    {395, 121, "2a²", clRed, kArial, 11},
    {370, 130, "L >", clRed, kArial, 11},
    {400, 139, "l", clRed, kSymbol, 12},
};
constexpr StyledText kFarFieldText[] = {
    {450, 130, "(a = Kernradius)", clNavy, kArial, 11},
    {50, 170,
     "   um den fest eingespannten LWL herum (Fernfeldbedingung) eine Sonde (Fotodiode oder LWL) "
     "bewegt,",
     clNavy, kArial, 11},
    {50, 190, "   die mit einem Verstärker und einem Messgerät verbunden ist.", clNavy, kArial, 11},
};
constexpr StyledText kPictureHeadings[] = {
    {50, 220, "   Messanordnung:", clBlue, kArial, 11},
    {500, 220, "   Messergebnis:", clBlue, kArial, 11},
};
// The optical sender and the measuring receiver.
constexpr draw::Box kSenderAndReceiver[] = {{80, 350, 121, 381}, {380, 350, 421, 381}};
// The angle axis, the power axis with its tick at 1, and the fraction bar of P / P_max, its
// name.
constexpr framework::Segment kResultAxes[] = {
    {500, 400, 680, 400},
    {590, 400, 590, 270},
    {588, 300, 592, 300},
    {568, 286, 583, 286},
};
constexpr StyledText kPowerAxisName[] = {
    {570, 272, "P", clBlack, kArial, 8},
    {562, 285, "P", clBlack, kArial, 8},
    {568, 289, "max", clBlack, kArial, 7},
};
constexpr TextLine kApertureLabels[] = {
    {580, 300, "1"},
    {588, 401, "0°"},
    {50, 320, "Optischer Sender"},
    {370, 320, "Messempfänger"},
    {300, 400, "Sonde"},
};

// The section in words, in the order it is drawn: the set-up's description is its first
// lines, the measurement's all of them, as its picture still holds the set-up. The sweep takes
// five seconds and each evaluation step two: the announcements are their gists.
constexpr const char* kApertureLines[] = {
    // The set-up.
    "Die numerische Apertur von LWL kann durch Ausmessen des Fernfeldes eines "
    "Lichtwellenleiters mittels einer Sonde erfolgen.",
    "Dabei wird um den fest eingespannten LWL herum eine Sonde bewegt, eine Fotodiode oder ein "
    "LWL, und zwar in einem Abstand L größer als 2 a hoch zwei geteilt durch lambda, mit a gleich "
    "Kernradius: die Fernfeldbedingung. Die Sonde ist mit einem Verstärker und einem Messgerät "
    "verbunden.",
    "Links die Messanordnung: der optische Sender, ein Kasten, aus dem die Faser nach rechts "
    "führt. Aus ihrem Ende tritt ein violetter Lichtkegel mit dem Winkel phi.",
    "Im Abstand L liegt um das Faserende ein Bogen, auf dem die rote Sonde fährt. Sie steht "
    "zuerst bei plus 25 Grad, unterhalb der Achse, und ist mit einem Kabel an den Messempfänger "
    "rechts angeschlossen.",
    "Rechts das leere Diagramm des Messergebnisses: waagerecht der Winkel phi, 0 Grad in der "
    "Mitte, senkrecht P geteilt durch P max, die 1 markiert.",
    // The measurement.
    "Start Messung: Der Intensitätsverlauf der optischen Strahlung wird normiert aufgezeichnet, "
    "mit dem Bezugswert P max ungefähr gleich P bei 0 Grad.",
    "Die Sonde schwenkt in Schritten von einem Grad von plus 25 bis minus 25 Grad über die Achse, "
    "und zu jeder Stellung setzt sich ein roter Punkt in das Diagramm. So entsteht eine "
    "Glockenkurve: auf der Achse am höchsten, bei plus und minus 25 Grad null.",
    "Dann werden die Punkte zur Kurve verbunden, und daraus wird der Öffnungswinkel Theta "
    "bestimmt. Als Grenzwerte für Theta werden in der Regel die Schnittpunkte der an die Kurve "
    "gelegten Tangenten mit der Abszisse festgelegt.",
    "Zwei gepunktete Tangenten an den Flanken der Kurve treffen die Winkelachse; zwischen ihren "
    "Fußpunkten zeigt ein Maßpfeil den Winkel Theta.",
    "Zur Näherung können auch die 10-Prozent-Punkte herangezogen werden, P gleich P max geteilt "
    "durch 10: Eine strichpunktierte Linie bei 0,1 schneidet die Kurve, zwei gepunktete Lote "
    "markieren die Schnittpunkte.",
    "Nun kann man die numerische Apertur nach der Beziehung A N gleich sinus von Theta geteilt "
    "durch 2 bestimmen.",
};
constexpr std::size_t kApertureSetupLines = 5;
// The far-field condition reads in two lines, its numerator above its bar; the formula A_N =
// sin(Θ/2) reads without its Θ, which stands over the bar.
constexpr Description::Formula kApertureFormulas[] = {
    {"L > λ", "L größer als 2 a hoch zwei geteilt durch lambda"},
    {"2a²", "L größer als 2 a hoch zwei geteilt durch lambda"},
    {"a = Kernradius", "a gleich Kernradius"},
    {"Pₘₐₓ ~ P0°", "P max ungefähr gleich P bei 0 Grad"},
    {"P = Pₘₐₓ /10", "P gleich P max geteilt durch 10"},
    {"AN = sin(₂ )", "A N gleich sinus von Theta geteilt durch 2"},
};
constexpr std::size_t kApertureSetupFormulas = 3;
constexpr const char* kApertureTitle = "Messen der numerischen Apertur";
constexpr Description kApertureSetupDescription{kApertureTitle,
                                                {kApertureLines, kApertureSetupLines},
                                                {kApertureFormulas, kApertureSetupFormulas}};
constexpr Description kApertureDescription{kApertureTitle, kApertureLines, kApertureFormulas};

constexpr const char* kSetupSaid = "Fernfeldmessung mit einer Sonde.";
constexpr const char* kStartSaid = "Die Sonde schwenkt.";
// Told as the probe passes the fibre's axis, halfway through the sweep.
constexpr const char* kSweepSaid =
    "Die Sonde steht auf der Achse, die Leistung ist am größten; die Punkte zeichnen eine "
    "Glockenkurve.";
constexpr const char* kTangentsSaid = "Tangenten an die Flanken begrenzen den Winkel Theta.";
constexpr const char* kTenPercentSaid = "Näherung: die 10-Prozent-Punkte.";
constexpr const char* kApertureSaid = "A N gleich sinus von Theta geteilt durch 2.";

} // namespace

void TBild6::Button2Click() {
    beginDiagram(Button2);
    const int stage = Aperturstufe;
    if (stage == 0) {
        describe(kApertureSetupDescription);
        drawApertureSetup();
        tell(kSetupSaid);
    } else if (stage == 1) {
        describe(kApertureDescription);
        startApertureMeasurement();
        tell(kStartSaid);
    }
}

void TBild6::sonde(int x, int y) {
    drawProbeMark(canvas(), x, y, clRed);
}

void TBild6::sondex(int x, int y) {
    drawProbeMark(canvas(), x, y, clWhite);
}

void TBild6::placeProbe(int phi) {
    const double angle = phi * kPi / 180;
    SondeX = R(75 * std::cos(angle));
    SondeY = R(75 * std::sin(angle));
}

// The probe's cable runs from the mark's rightmost pixel to the middle of the receiver's left
// edge.
void TBild6::drawProbeCable() {
    Linie(SondeX + 201, SondeY + 365, 380, 365);
}

// The explanation, the far-field condition L > 2a²/λ, the set-up and the empty axes of the
// result diagram.
void TBild6::drawApertureSetup() {
    draw::Surface& c = canvas();
    drawHeading("6.2. Messen der Numerischen Apertur", 360);
    c.setBrushColour(clWhite);
    c.FillRect(5, 210, 788, 465);
    c.setBrushColour(clSilver);
    framework::writeStyled(c, kMeasurementIntro);

    c.setBrushColour(clYellow);
    c.Rectangle(350, 120, 440, 160);
    framework::writeStyled(c, kFarFieldCondition);
    c.setPenColour(clRed);
    Linie(395, 138, 420, 138);

    c.setBrushColour(clSilver);
    framework::writeStyled(c, kFarFieldText);
    c.setBrushColour(clWhite);
    framework::writeStyled(c, kPictureHeadings);

    c.setPenColour(clBlack);
    c.setBrushColour(clWhite);
    framework::drawRectangles(c, kSenderAndReceiver);

    // The result axes: angle φ across, P / P_max up.
    framework::drawSegments(c, kResultAxes);
    framework::writeStyled(c, kPowerAxisName);
    Pfeil(500, 400, 2);
    Pfeil(680, 400, 1);
    Pfeil(590, 270, 3);
    c.setFontSize(11);
    c.setFontName("symbol");
    c.TextOut(510, 401, "j");
    c.TextOut(665, 401, "j");

    c.setFontName("arial");
    c.setFontColour(clNavy);
    c.setFontSize(10);
    framework::writeLines(canvas(), kApertureLabels);

    // The distance L from the fibre end.
    Linie(203, 415, 272, 415);
    Pfeil(203, 415, 2);
    Pfeil(272, 415, 1);
    c.TextOut(235, 430, "L");

    // The fibre: grey cladding, teal core, aqua axis.
    c.setBrushColour(clGray);
    c.FillRect(121, 363, 200, 368);
    c.setBrushColour(clTeal);
    c.FillRect(121, 364, 200, 367);
    c.setPenColour(clAqua);
    Linie(121, 365, 200, 365);

    // The probe's path: the part of the circle that faces the fibre end, about ±29°.
    c.setPenColour(clSilver);
    c.Arc(125, 440, 275, 290, 263, 400, 263, 330);

    // The emitted cone with its angle φ.
    c.setPenColour(clFuchsia);
    Linie(200, 365, 263, 390);
    Linie(200, 365, 263, 340);
    c.Arc(155, 410, 245, 320, 263, 388, 263, 341);
    c.setBrushColour(clWhite);
    c.setFontColour(clFuchsia);
    c.setFontSize(11);
    c.setFontName("symbol");
    c.TextOut(225, 355, "j");
    c.setFontName("arial");

    // The probe at +25° with its cable.
    c.setPenColour(clBlack);
    placeProbe(kFirstAngle);
    sonde(SondeX, SondeY);
    drawProbeCable();

    c.setBrushColour(clWhite);
    aperture_->moveTo(1, "Start Messung");
}

void TBild6::startApertureMeasurement() {
    draw::Surface& c = canvas();
    c.setBrushColour(clSilver);
    c.setFontColour(clNavy);
    c.TextOut(50, 475,
              "   Der Intensitätsverlauf der optischen Strahlung wird normiert aufgezeichnet "
              "(Bezugswert: P       ~ P    )");
    c.setFontSize(10);
    c.TextOut(645, 480, "max");
    c.TextOut(700, 480, "0°");
    Zaehler = 0;
    Schritt3 = 0;
    Timer3->setEnabled(true);
    // While it measures the button names the section and cannot be pressed; the stage stays 1
    // until the evaluation is complete.
    Button2->setCaption("Numerische Apertur");
    Button2->setEnabled(false);
}

void TBild6::Timer2Timer() {
    const int z = Zaehler;
    draw::Surface& c = canvas();
    if (z == 0) {
        placeProbe(kFirstAngle);
        sonde(SondeX, SondeY);
        c.setPenColour(clBlack);
        drawProbeCable();
    } else if (z >= 1 && z <= kSweepSteps) {
        // Erase mark and cable at the old position and mend the path under the mark.
        sondex(SondeX, SondeY);
        c.setPenColour(clSilver);
        c.Arc(125, 440, 275, 290, 263, 400, 263, 330);
        c.setPenColour(clWhite);
        drawProbeCable();
        // One degree on, the mark, the measured point and the cable.
        const int phi = kFirstAngle - z;
        placeProbe(phi);
        sonde(SondeX, SondeY);
        const draw::Point point = curvePoint(phi);
        c.Pixels(point.x, point.y, clRed);
        c.setPenColour(clBlack);
        drawProbeCable();
        if (phi == 0) {
            tell(kSweepSaid);
        }
    } else if (z == kSweepSteps + 1) {
        Timer2->setEnabled(false);
        Timer3->setEnabled(true);
        Schritt3 = 2;
    }
    Zaehler = z + 1;
}

void TBild6::Timer3Timer() {
    apertureStep(Schritt3);
    Schritt3 = Schritt3 + 1;
}

// The measured curve as a line through the points of the sweep, from (515, 400) to
// (665, 400).
void TBild6::drawMeasuredCurve() {
    canvas().setPenColour(clRed);
    for (int n = kFirstAngle - 1; n >= -kFirstAngle; --n) {
        const draw::Point from = curvePoint(n + 1);
        const draw::Point to = curvePoint(n);
        Linie(from.x, from.y, to.x, to.y);
    }
}

// One step of Timer3: the start delay, the hand-over to the sweep and, after it, the
// evaluation. Texts stand on the silver brush of the start unless a step sets another.
void TBild6::apertureStep(int step) {
    draw::Surface& c = canvas();
    switch (step) {
    case 0: // start delay
        break;
    case 1:
        handOver(Timer3, Timer2);
        break;
    case 2:
        drawMeasuredCurve();
        Timer3->setInterval(2000);
        break;
    case 3: // the sentence goes on: the opening angle Θ from the tangents
        c.setFontSize(11);
        c.TextOut(730, 475, "und");
        c.TextOut(50, 495,
                  "   daraus der Öffnungswinkel    bestimmt. Als Grenzwerte für    werden in der "
                  "Regel die Schnittpunkte der an");
        c.TextOut(50, 515, "   die Kurve gelegten Tangenten mit der Abszisse festgelegt.");
        c.setFontColour(clRed);
        c.setFontName("symbol");
        c.TextOut(240, 495, "Q");
        c.TextOut(445, 495, "Q");
        break;
    case 4: // the tangents at the flanks
        c.setPenStyle(psDot);
        c.setPenColour(clBlack);
        Linie(524, 405, 577, 300);
        Linie(657, 405, 603, 300);
        tell(kTangentsSaid);
        break;
    case 5: // their feet, and Θ between them
        c.setPenStyle(psSolid);
        Linie(527, 400, 527, 420);
        Linie(654, 400, 654, 420);
        Linie(532, 415, 580, 415);
        Linie(600, 415, 649, 415);
        Pfeil1(532, 415, 2);
        Pfeil1(649, 415, 1);
        c.setBrushColour(clWhite);
        c.setFontColour(clBlack);
        c.TextOut(586, 420, "Q");
        c.setFontName("arial");
        break;
    case 6: // the 10 % points as an alternative
        c.setBrushColour(clSilver);
        c.FillRect(40, 465, 780, 540);
        c.setFontColour(clNavy);
        c.TextOut(50, 475,
                  "Zur Näherung können auch die 10%-Punkte ( P = P       /10 ) herangezogen "
                  "werden.");
        c.setFontSize(10);
        c.TextOut(380, 480, "max");
        tell(kTenPercentSaid);
        break;
    case 7:
        c.setBrushColour(clWhite);
        c.setPenStyle(psDashDot);
        Linie(505, 390, 675, 390);
        c.setFontColour(clBlack);
        c.setFontSize(8);
        c.TextOut(570, 383, "0.1");
        c.setPenStyle(psDot);
        Linie(531, 390, 531, 420);
        Linie(649, 390, 649, 420);
        break;
    case 8: // A_N = sin(Θ / 2)
        c.setBrushColour(clSilver);
        c.setFontSize(11);
        c.setFontColour(clNavy);
        c.TextOut(50, 510, "Nun kann man die numerische Apertur nach der Beziehung");
        c.TextOut(565, 510, "bestimmen.");
        c.setPenStyle(psSolid);
        c.setBrushColour(clYellow);
        c.Rectangle(445, 500, 555, 535);
        c.setFontColour(clRed);
        c.TextOut(455, 510, "A    = sin(    )");
        c.setFontSize(10);
        c.TextOut(469, 515, "N");
        c.setFontName("symbol");
        c.TextOut(520, 503, "Q");
        c.TextOut(521, 518, "2");
        c.setPenColour(clRed);
        Linie(518, 518, 530, 518);
        c.setFontName("arial");
        Timer3->setInterval(1000);
        Timer3->setEnabled(false);
        Aperturstufe = 0;
        Button2->setEnabled(true);
        tell(kApertureSaid);
        break;
    default:
        break;
    }
}

} // namespace kord::chapters
