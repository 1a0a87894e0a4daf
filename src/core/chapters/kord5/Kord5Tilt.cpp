// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The tilt sequence: an introduction, the tilt example (the receiving fibre turns about a
// pivot in steps of 5° up to 40°, then three rays are plotted into the joint), a text on the
// end-face angle and its example (the receiving fibre's end face leans by up to 40°). Each
// step is one press of Button3; between the steps the button waits for a delay or for the
// animation to finish.

#include "Kord5Angles.h"
#include "UnitKord5.h"
#include "chapters/framework/DrawingHelpers.h"
#include "draw/Rounding.h"

#include <cmath>

namespace kord::chapters {

using namespace UnitKord5;
using framework::kArial;
using framework::kSymbol;
using framework::StyledText;
using framework::writeStyled;
using kord5::radians;

namespace {

// Both animations: nine ticks turn the fibre to 0°, 5°, ... 40°, then the ray phase plots one
// column per tick, and the tick with Z = 225 ends the animation.
constexpr int kLastAngleTick = 8;
constexpr int kEndTick = 225;
constexpr int kAngleStep = 5;
constexpr int kTurnInterval = 250;
constexpr int kTiltRayInterval = 25;
constexpr int kEndFaceRayInterval = 15;
constexpr int kDelay = 1000;
// The columns of the ray plot: the tilt example runs further, past its tilted fibre.
constexpr int kTiltColumns = 215;
constexpr int kEndFaceColumns = 200;

// The introduction on the silver page: what a tilt is, with its name in blue.
constexpr StyledText kTiltIntro[] = {
    {30, 50,
     "Wenn die Achsen der LWL bei der Verbindung einen Winkel zueinander bilden, so spricht man "
     "von",
     clNavy, kArial, 11},
    {680, 50, "Verkippung.", clBlue, kArial, 11},
    {30, 70,
     "In diesem Falle wird die Zusatzdämpfung an der Koppelstelle durch die Verschiebung der "
     "Aufnahmefläche gegen-",
     clNavy, kArial, 11},
    {30, 90,
     "über dem austretenden Lichtkegel sowie durch die an den Glas-Luft-Übergängen entstehenden "
     "und durch die ",
     clNavy, kArial, 11},
    {30, 110, "Neigung noch verstärkten Reflexionen bestimmt.", clNavy, kArial, 11},
};

// The same for the end-face angle, below it.
constexpr StyledText kEndFaceText[] = {
    {30, 135,
     "Bilden die Achsen allerdings eine Gerade, aber die Stirnflächen der zu verbindenden LWL "
     "sind nicht parallel, so",
     clNavy, kArial, 11},
    {30, 155, "spricht man vom", clNavy, kArial, 11},
    {150, 155, "Fehlwinkel.", clBlue, kArial, 11},
    {230, 155, "Die in diesem Falle auftretenden Verluste können ähnlich denen der Verkippung",
     clNavy, kArial, 11},
    {30, 175, "bestimmt werden.", clNavy, kArial, 11},
};

// The labels of the two examples on the white picture: the example's name, the legend
// φ_K = ... at the bottom and φ_K above the joint, where the animation writes the angle.
constexpr StyledText kTiltExampleLabels[] = {
    {100, 240, "Beispiele:", clNavy, kArial, 11},
    {100, 260, "1. Verkippung:", clNavy, kArial, 11},
    {120, 450, "= Kippwinkel", clNavy, kArial, 11},
    {100, 445, "j", clNavy, kSymbol, 11},
    {192, 285, "j", clNavy, kSymbol, 11},
    {110, 455, "K", clNavy, kArial, 8},
    {202, 295, "K", clNavy, kArial, 8},
};
constexpr StyledText kEndFaceExampleLabels[] = {
    {450, 260, "2. Fehlwinkel:", clNavy, kArial, 11},
    {475, 450, "= Fehlwinkel", clNavy, kArial, 11},
    {450, 445, "j", clNavy, kSymbol, 11},
    {540, 285, "j", clNavy, kSymbol, 11},
    {460, 455, "K", clNavy, kArial, 8},
    {551, 295, "K", clNavy, kArial, 8},
};

// The sequence in words, in the order its steps draw it: each step's description is the lines
// up to its own, as the picture holds all the steps before it. The announcements are each
// step's gist: the turning example's two seconds carry its end angle, its ray phase what
// becomes of the rays, told when the rays meet the receiving fibre.
constexpr const char* kTiltLines[] = {
    // Step 0.
    "Wenn die Achsen der LWL bei der Verbindung einen Winkel zueinander bilden, so spricht man "
    "von Verkippung.",
    "In diesem Falle wird die Zusatzdämpfung an der Koppelstelle durch die Verschiebung der "
    "Aufnahmefläche gegenüber dem austretenden Lichtkegel bestimmt, sowie durch die an den "
    "Glas-Luft-Übergängen entstehenden und durch die Neigung noch verstärkten Reflexionen.",
    // Step 1.
    "Beispiel 1, Verkippung: links die sendende Faser im Längsschnitt, ihre Außenlinien "
    "durchgezogen, die Grenzen ihres Kerns gestrichelt, die Stirnfläche gepunktet.",
    "Die empfangende Faser setzt an der unteren Kante der Stirnfläche an und kippt um diesen "
    "Punkt nach unten, in Schritten von 5 Grad bis zum Kippwinkel phi K gleich 40 Grad; ein "
    "Bogen markiert den Winkel. Unten steht die Legende phi K gleich Kippwinkel.",
    "Dann gehen drei Strahlen von der Achse der sendenden Faser aus: ein steiler violetter und "
    "zwei "
    "flachere, ein roter nach unten und ein blauer nach oben. Sie werden an den Grenzen des Kerns "
    "reflektiert.",
    "Der blaue Strahl wird in die gekippte Faser hinein gebrochen und von ihr aufgenommen. Der "
    "rote trifft die schräge Stirnfläche und tritt fast senkrecht nach oben aus: Er geht "
    "verloren, ebenso der violette, der schräg nach oben aus der Faser läuft.",
    // Step 2.
    "Bilden die Achsen allerdings eine Gerade, aber die Stirnflächen der zu verbindenden LWL sind "
    "nicht parallel, so spricht man vom Fehlwinkel. Die in diesem Falle auftretenden Verluste "
    "können ähnlich denen der Verkippung bestimmt werden.",
    // Step 3.
    "Beispiel 2, Fehlwinkel: rechts wieder eine sendende Faser. Die empfangende setzt sie in "
    "gerader Linie fort, aber ihre Stirnfläche neigt sich in Schritten von 5 Grad bis 40 Grad. "
    "Unten steht die Legende phi K gleich Fehlwinkel.",
    "Die drei Strahlen laufen wie zuvor. Der blaue bleibt hinter der schrägen Stirnfläche im Kern "
    "geführt; der rote tritt an der Stirnfläche fast senkrecht nach oben aus und geht verloren, "
    "der violette läuft schräg nach oben hinaus.",
};
// A longer formula before the shorter ones it holds; the angle beside φK reads "ϕK =40°".
constexpr Description::Formula kTiltFormulas[] = {
    {"ϕK = Kippwinkel", "phi K gleich Kippwinkel"},
    {"ϕK =", "phi K gleich"},
    {"ϕK = Fehlwinkel", "phi K gleich Fehlwinkel"},
};
constexpr const char* kTiltTitle = "Verkippung und Fehlwinkel";
// Each step's description: its lines and the formulas they speak.
constexpr Description kTiltIntroDescription{kTiltTitle, {kTiltLines, 2}, {}};
constexpr Description kTiltExampleDescription{kTiltTitle, {kTiltLines, 6}, {kTiltFormulas, 2}};
constexpr Description kEndFaceTextDescription{kTiltTitle, {kTiltLines, 7}, {kTiltFormulas, 2}};
constexpr Description kEndFaceExampleDescription{kTiltTitle, kTiltLines, kTiltFormulas};

constexpr const char* kTiltIntroSaid =
    "Verkippung: Die Achsen der beiden Fasern bilden einen Winkel.";
constexpr const char* kTiltTurnSaid = "Die rechte Faser kippt bis 40 Grad.";
constexpr const char* kTiltRaysSaid =
    "Der rote und der violette Strahl gehen verloren, der blaue tritt in die gekippte Faser ein.";
constexpr const char* kEndFaceTextSaid = "Fehlwinkel: Die Stirnflächen stehen nicht parallel.";
constexpr const char* kEndFaceTurnSaid = "Die Stirnfläche neigt sich bis 40 Grad.";
constexpr const char* kEndFaceRaysSaid =
    "Der rote Strahl geht verloren, der blaue bleibt im Kern geführt.";
// The ray column at which the red ray meets the receiving fibre's end face.
constexpr int kRaysMeetFace = 130;

// The angle text beside φ_K: "=" with the angle and the degree sign.
std::string angleText(int degrees) {
    Zahltext = std::to_string(degrees);
    return "=" + Zahltext + "°";
}

} // namespace

void TBild5::Button3Click() {
    beginDiagram(Button3);
    switch (Kippstufe) {
    case 0:
        drawTiltIntro();
        break;
    case 1:
        drawTiltExample();
        break;
    case 2:
        drawEndFaceText();
        break;
    case 3:
        drawEndFaceExample();
        break;
    case 4:
        drawTiltComparison();
        kipp_->moveTo(0, "Verkippung");
        break;
    default:
        break;
    }
}

void TBild5::Timer3Timer() {
    // The delay is over: Phase 0, 1, 2 make step 1, 2, 3 available.
    if (Phase < 0 || Phase > 2) {
        return;
    }
    Kippstufe = Phase + 1;
    Button3->setEnabled(true);
    Timer3->setEnabled(false);
}

void TBild5::drawTiltIntro() {
    draw::Surface& c = canvas();
    describe(kTiltIntroDescription);
    drawHeading("5.3. Verkippung und Fehlwinkel", 295);
    c.setBrushColour(clWhite);
    c.FillRect(5, 200, 788, 540);
    writeTiltText(kTiltIntro, 0);
    tell(kTiltIntroSaid);
}

void TBild5::writeTiltText(std::span<const StyledText> text, int phase) {
    draw::Surface& c = canvas();
    c.setBrushColour(clSilver);
    writeStyled(c, text);

    Phase = phase;
    Button3->setCaption("Fortsetzen");
    Button3->setEnabled(false);
    Timer3->setEnabled(true);
}

// A sending fibre from x0 to x0 + 100: solid outer lines, dashed core boundaries and a dotted
// end face.
void TBild5::drawSendingFibre(int x0) {
    draw::Surface& c = canvas();
    c.setPenColour(clBlack);
    Linie(x0, 350, x0 + 100, 350);
    Linie(x0, 410, x0 + 100, 410);
    c.setPenStyle(psDash);
    Linie(x0, 360, x0 + 100, 360);
    Linie(x0, 400, x0 + 100, 400);
    c.setPenStyle(psDot);
    Linie(x0 + 100, 310, x0 + 100, 410);
    c.setPenStyle(psSolid);
}

void TBild5::drawExampleStart(std::span<const StyledText> labels, int x0) {
    draw::Surface& c = canvas();
    c.setBrushColour(clWhite);
    writeStyled(c, labels);
    c.setFontSize(11); // the animation writes its angles in navy Arial 11 pt
    drawSendingFibre(x0);
    Zaehler = 0;
}

void TBild5::drawTiltExample() {
    describe(kTiltExampleDescription);
    drawExampleStart(kTiltExampleLabels, 100);
    tell(kTiltTurnSaid);
    Button3->setCaption("Fehlwinkel");
    Button3->setEnabled(false);
    Timer3->setInterval(kDelay);
    Timer4->setInterval(kTurnInterval);
    Timer4->setEnabled(true);
}

void TBild5::drawEndFaceText() {
    describe(kEndFaceTextDescription);
    writeTiltText(kEndFaceText, 2);
    tell(kEndFaceTextSaid);
}

void TBild5::drawEndFaceExample() {
    describe(kEndFaceExampleDescription);
    drawExampleStart(kEndFaceExampleLabels, 450);
    tell(kEndFaceTurnSaid);
    Button3->setCaption("Verkippung 2");
    Button3->setEnabled(false);
    Timer5->setInterval(kTurnInterval);
    Timer5->setEnabled(true);
}

// The tilted receiving fibre turns about the pivot P (201, 410) on its lower outer line; its
// lines start 10, 50 and 60 pixels above P along the tilted end face.
void TBild5::computeTiltedStarts() {
    X10 = 201 + R(10 * static_cast<double>(Sinus));
    Y10 = 410 - R(10 * static_cast<double>(Kosinus));
    X50 = 201 + R(50 * static_cast<double>(Sinus));
    Y50 = 410 - R(50 * static_cast<double>(Kosinus));
    X60 = 201 + R(60 * static_cast<double>(Sinus));
    Y60 = 410 - R(60 * static_cast<double>(Kosinus));
}

void TBild5::drawTiltedFibre() {
    draw::Surface& c = canvas();
    const int dx = R(100 * static_cast<double>(Kosinus));
    const int dy = R(100 * static_cast<double>(Sinus));
    c.setPenStyle(psSolid);
    Linie(201, 410, 201 + dx, 410 + dy);
    Linie(X60, Y60, X60 + dx, Y60 + dy);
    c.setPenStyle(psDash);
    Linie(X50, Y50, X50 + dx, Y50 + dy);
    Linie(X10, Y10, X10 + dx, Y10 + dy);
    c.setPenStyle(psDot);
    Linie(201, 410, 201 + R(100 * static_cast<double>(Sinus)),
          410 - R(100 * static_cast<double>(Kosinus)));
}

void TBild5::Timer4Timer() {
    draw::Surface& c = canvas();
    const int z = Zaehler;
    if (z <= kLastAngleTick) {
        if (z > 0) {
            // Erase the fibre at the previous angle: white dashes on the white brush.
            c.setPenColour(clWhite);
            drawTiltedFibre();
        }
        c.setPenColour(clBlack);
        Sinus = static_cast<float>(std::sin(radians(kAngleStep * z)));
        Kosinus = static_cast<float>(std::cos(radians(kAngleStep * z)));
        c.TextOut(215, 290, angleText(kAngleStep * z));
        computeTiltedStarts();
        drawTiltedFibre();
        if (z > 0) {
            // The angle mark, radius 90 about P, from the tilted end face to the vertical.
            c.Arc(111, 320, 292, 501, 201 + R(100 * static_cast<double>(Sinus)),
                  410 - R(100 * static_cast<double>(Kosinus)), 201, 300);
        }
    } else if (z < kEndTick) {
        Timer4->setInterval(kTiltRayInterval);
        const int k = z - kLastAngleTick;
        if (k <= kTiltColumns) {
            plotRayColumn(RayExample::Tilt, 100, k);
        }
        if (k == kRaysMeetFace) {
            tell(kTiltRaysSaid);
        }
    } else if (z == kEndTick) {
        Timer4->setInterval(kTurnInterval);
        Timer4->setEnabled(false);
        Phase = 1;
        Timer3->setInterval(kDelay);
        Timer3->setEnabled(true);
        return;
    }
    Zaehler = Zaehler + 1;
}

// The receiving fibre of the end-face example continues the sending one; its end face leans
// right by `degrees` about P (551, 410), so its lines start where they meet the face.
void TBild5::computeAngledStarts(int degrees) {
    const double tangent = std::tan(radians(degrees));
    X10 = 551 + R(10 * tangent);
    X50 = 551 + R(50 * tangent);
    X60 = 551 + R(60 * tangent);
}

void TBild5::drawAngledFibre(int degrees) {
    draw::Surface& c = canvas();
    c.setPenStyle(psSolid);
    Linie(551, 410, 650, 410);
    Linie(X60, 350, 650, 350);
    c.setPenStyle(psDash);
    Linie(X50, 360, 650, 360);
    Linie(X10, 400, 650, 400);
    c.setPenStyle(psDot);
    Linie(551, 410, 551 + R(100 * std::sin(radians(degrees))),
          410 - R(100 * std::cos(radians(degrees))));
}

void TBild5::drawEndFaceAngleMark(int degrees) {
    // At 0° the face is vertical and the mark spans no angle: nothing to draw (an arc from a
    // direction to the same direction would be the whole circle).
    if (degrees == 0) {
        return;
    }
    canvas().Arc(460, 320, 641, 501, 551 + R(100 * std::sin(radians(degrees))),
                 410 - R(100 * std::cos(radians(degrees))), 551, 300);
}

void TBild5::Timer5Timer() {
    draw::Surface& c = canvas();
    const int z = Zaehler;
    if (z <= kLastAngleTick) {
        const int degrees = kAngleStep * z;
        if (z > 0) {
            const int previous = degrees - kAngleStep;
            drawEndFaceAngleMark(previous); // in the pen the previous tick left: black, dotted
            c.setPenColour(clWhite);
            drawAngledFibre(previous);
        }
        c.setPenColour(clBlack);
        c.TextOut(565, 290, angleText(degrees));
        computeAngledStarts(degrees);
        drawAngledFibre(degrees);
        if (z > 0) {
            drawEndFaceAngleMark(degrees);
        }
    } else if (z < kEndTick) {
        Timer5->setInterval(kEndFaceRayInterval);
        const int k = z - kLastAngleTick;
        if (k <= kEndFaceColumns) {
            plotRayColumn(RayExample::EndFace, 450, k);
        }
        if (k == kRaysMeetFace) {
            tell(kEndFaceRaysSaid);
        }
    } else if (z == kEndTick) {
        Button3->setCaption("Verkippung 2");
        Button3->setEnabled(true);
        Kippstufe = 4;
        Timer5->setInterval(kTurnInterval);
        Timer5->setEnabled(false);
        return;
    }
    Zaehler = Zaehler + 1;
}

// Column k of the three rays that leave the sending fibre's core axis (y 380): one at 30°
// (fuchsia) and two at ±20° (red below, blue above). Each is a pixel per column; where a ray
// leaves steeply, a short line per column.
void TBild5::plotRayColumn(RayExample example, int x0, int k) {
    draw::Surface& c = canvas();
    const int x = x0 + k;
    const int a = R(k / 2.0);
    const int b = R(k * std::sin(radians(20)));

    // The 30° ray, reflected at the core boundary y 400.
    c.Pixels(x, a < 20 ? 380 + a : 420 - a, clFuchsia);
    if (b < 20) {
        c.Pixels(x, 380 + b, clRed);
        c.Pixels(x, 380 - b, clBlue);
        return;
    }
    // The blue ray, reflected at y 360.
    if (example == RayExample::Tilt) {
        if (k < 160) {
            c.Pixels(x, 340 + b, clBlue);
        } else if (k < 195) {
            // Caught by the tilted fibre: it bends steeply downwards into it.
            Sinus = static_cast<float>(std::sin(radians(60)));
            Kosinus = static_cast<float>(std::cos(radians(60)));
            c.setPenColour(clBlue);
            c.setPenStyle(psSolid);
            Linie(x, 395 + R((k - 160) * static_cast<double>(Sinus) / Kosinus), x + 1,
                  395 + R((k - 159) * static_cast<double>(Sinus) / Kosinus));
        }
    } else {
        // Behind the angled face it stays guided, reflected again at y 400.
        c.Pixels(x, b < 60 ? 340 + b : 460 - b, clBlue);
    }
    // The red ray, reflected at y 400; from column 130 it leaves the fibre almost vertically
    // upwards, up to y 272.
    if (k < 130) {
        c.Pixels(x, 420 - b, clRed);
    } else {
        Sinus = static_cast<float>(std::sin(radians(85)));
        Kosinus = static_cast<float>(std::cos(radians(85)));
        c.setPenColour(clRed);
        c.setPenStyle(psSolid);
        if (k < 100 * static_cast<double>(Kosinus) / Sinus + 130) {
            Linie(x, 375 - R((k - 130) * static_cast<double>(Sinus) / Kosinus), x + 1,
                  375 - R((k - 129) * static_cast<double>(Sinus) / Kosinus));
        }
    }
}

} // namespace kord::chapters
