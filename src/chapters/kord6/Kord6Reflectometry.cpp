// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Optical time-domain reflectometry: the block diagram of a reflectometer, a second page with
// the empty frame of a backscatter diagram, and an example trace that Timer4 draws into the
// frame piece by piece with its labels and two pitfalls.

#include "UnitKord6.h"
#include "chapters/framework/DrawingHelpers.h"

namespace kord::chapters {

using namespace UnitKord6;

namespace {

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

constexpr const char* kSectionCaption = "Reflektometrie";

} // namespace

void TBild6::Button4Click() {
    beginDiagram(Button4);
    const int stage = Reflexstufe;
    if (stage == 0) {
        drawReflectometer();
    } else if (stage == 1) {
        drawBackscatterFrame();
    } else if (stage == 2) {
        // The example draws nothing at once: its first piece comes one interval later.
        Button4->setEnabled(false);
        reflectometry_->moveTo(0, QString::fromUtf8(kSectionCaption));
        Schritt4 = 0;
        Timer4->setEnabled(true);
    }
}

// The explanation and the block diagram of a reflectometer.
void TBild6::drawReflectometer() {
    draw::Surface& c = canvas();
    drawHeading("6.4. Reflektometrie", 205);
    c.setFontSize(11);
    framework::writeLines(canvas(), kReflectometerText);

    c.setBrushColour(clWhite);
    c.FillRect(5, 210, 788, 490);
    c.setFontSize(12);
    c.setFontColour(clBlue);
    c.TextOut(30, 215, "Aufbau eines Reflektometers (OTDR):");

    // The instrument's outline.
    c.setPenColour(clBlack);
    c.setPenStyle(psDash);
    c.Rectangle(70, 295, 455, 475);
    c.setPenStyle(psSolid);

    // Trigger, pulse laser, amplifier, photo receiver, on-board computer, plotter, disk drive
    // and the teal display.
    c.Rectangle(235, 325, 285, 375);
    c.Rectangle(305, 325, 355, 375);
    c.Rectangle(235, 400, 285, 450);
    c.Rectangle(370, 400, 420, 450);
    c.Rectangle(165, 325, 215, 450);
    c.Rectangle(95, 325, 145, 360);
    c.Rectangle(95, 365, 145, 400);
    c.setBrushColour(clTeal);
    c.Rectangle(95, 405, 145, 450);
    c.setBrushColour(clWhite);

    Linie(285, 350, 305, 350);
    Linie(285, 425, 370, 425);
    Linie(215, 425, 235, 425);
    Linie(215, 350, 235, 350);
    Linie(145, 342, 165, 342);
    Linie(145, 382, 165, 382);
    Linie(145, 427, 165, 427);

    // A backscatter trace on the display.
    c.setPenColour(clAqua);
    Linie(98, 410, 98, 445);
    Linie(98, 415, 100, 416);
    Linie(100, 416, 101, 428);
    Linie(101, 428, 119, 432);
    Linie(119, 432, 120, 426);
    Linie(120, 426, 122, 426);
    Linie(122, 426, 123, 435);
    Linie(123, 435, 135, 438);
    Linie(135, 438, 136, 433);
    Linie(136, 433, 138, 433);
    Linie(138, 433, 140, 445);
    Linie(98, 445, 143, 445);

    // The fibre end, the paths to the receiver and along the fibre, the fibre drum.
    c.setPenColour(clBlack);
    Linie(701, 348, 701, 352);
    Linie(703, 348, 703, 352);
    c.setPenColour(clTeal);
    Linie(395, 350, 395, 400);
    Linie(355, 350, 700, 350);
    c.Ellipse(545, 300, 596, 351);

    // The beam splitter.
    c.setPenColour(clFuchsia);
    c.setPenWidth(3);
    Linie(385, 360, 405, 340);
    c.setPenWidth(1);
    c.setPenColour(clBlack);

    Pfeil(295, 350, 1);
    Pfeil(225, 350, 1);
    Pfeil(225, 425, 2);
    Pfeil(155, 342, 2);
    Pfeil(155, 382, 2);
    Pfeil(155, 427, 2);
    Pfeil(327, 425, 2);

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
    framework::writeLines(canvas(), kReflectometerSubscripts);

    c.setFontColour(clNavy);
    framework::writeLines(canvas(), kReflectometerBoxLabels);

    // The distance coordinate s.
    c.setFontColour(clRed);
    c.setFontSize(11);
    c.TextOut(485, 360, "s");
    c.setPenColour(clRed);
    Pfeil1(495, 357, 1);

    reflectometry_->moveTo(1, QStringLiteral("Fortsetzung"));
}

// The second page and the empty frame of the backscatter diagram: level in dB over distance
// in km.
void TBild6::drawBackscatterFrame() {
    draw::Surface& c = canvas();
    drawHeading("6.4. Reflektometrie", 205);
    c.TextOut(250, 15, "(Fortsetzung)");
    c.setFontSize(11);
    framework::writeLines(canvas(), kBackscatterText);

    c.setBrushColour(clWhite);
    c.FillRect(5, 250, 788, 500);
    c.setFontSize(12);
    c.setFontColour(clBlue);
    c.TextOut(30, 255, "Beispiel für eine Rückstreumesskurve:");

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

    reflectometry_->moveTo(2, QStringLiteral("Start Beispiel"));
}

void TBild6::Timer4Timer() {
    canvas().setFontSize(8);
    reflectometryStep(Schritt4);
    Schritt4 = Schritt4 + 1;
}

// One step of the example trace. The brush is white and the pen black and solid as the frame
// left them, so texts stand on white; a piece of the trace begins where the previous one
// ended or one pixel to the right of it.
void TBild6::reflectometryStep(int step) {
    draw::Surface& c = canvas();
    switch (step) {
    case 0: // the start pulse
        c.setPenColour(clBlack);
        Linie(151, 355, 153, 355);
        c.LineTo(155, 385);
        Timer4->setInterval(250);
        break;
    case 1:
        c.setFontColour(clNavy);
        c.TextOut(151, 330, "Startimpuls");
        Timer4->setInterval(1000);
        break;
    case 2: // first fibre section
        Linie(155, 385, 220, 390);
        Timer4->setInterval(250);
        break;
    case 3:
        c.TextOut(152, 415, "1.LWL-Abschnitt");
        Timer4->setInterval(500);
        break;
    case 4:
        c.setFontColour(clRed);
        c.TextOut(160, 445, "  (die Steilheit der Linie entspricht");
        c.TextOut(160, 460, "   der kilometrischen Dämpfung)");
        Timer4->setInterval(1000);
        break;
    case 5: // reflection and loss at a connector
        Linie(220, 390, 221, 365);
        c.LineTo(223, 365);
        c.LineTo(227, 404);
        Timer4->setInterval(250);
        break;
    case 6:
        c.setFontColour(clNavy);
        c.TextOut(210, 335, "Steckverbinder,");
        c.TextOut(210, 350, "Riss, Blase o.ä.");
        Timer4->setInterval(1000);
        break;
    case 7: // second fibre section
        Linie(228, 405, 358, 410);
        Timer4->setInterval(250);
        break;
    case 8:
        c.TextOut(255, 425, "2.LWL-Abschnitt");
        Timer4->setInterval(1000);
        break;
    case 9: // loss step at a splice
        Linie(359, 411, 362, 416);
        Timer4->setInterval(250);
        break;
    case 10:
        c.TextOut(340, 345, "Spleiß oder");
        c.TextOut(340, 360, "Knickstelle");
        Timer4->setInterval(1000);
        break;
    case 11: // third fibre section
        Linie(363, 417, 475, 425);
        Timer4->setInterval(250);
        break;
    case 12:
        c.TextOut(375, 435, "3.LWL-Abschnitt");
        Timer4->setInterval(1000);
        break;
    case 13: // the reflection at the fibre end and the fall to the noise
        Linie(476, 424, 477, 411);
        c.LineTo(479, 410);
        c.LineTo(484, 474);
        Timer4->setInterval(250);
        break;
    case 14:
        c.TextOut(435, 370, "Faserende");
        Timer4->setInterval(2000);
        break;
    case 15: // first pitfall: ghosts from multiple reflections
        c.setFontColour(clRed);
        c.TextOut(500, 300, "Phänomene:");
        c.setFontColour(clNavy);
        c.TextOut(500, 320, "1.Eine Mehrfachreflexion von reflektierten Impulsen");
        c.TextOut(510, 335, "kann zu");
        c.TextOut(605, 335, "im Kurvenverlauf führen,");
        c.setFontColour(clFuchsia);
        c.TextOut(550, 335, "\"Geistern\"");
        break;
    case 16: // a ghost peak in the second section
        c.setPenColour(clFuchsia);
        Linie(290, 407, 292, 395);
        c.LineTo(293, 395);
        c.LineTo(295, 408);
        c.TextOut(290, 380, "1");
        break;
    case 17: // second pitfall: an apparent gain
        c.setFontColour(clNavy);
        c.TextOut(500, 355, "2.Unterschiedliche LWL-Parameter, wie z.B.Typ,");
        c.TextOut(510, 370, "Kerndurchmesser u.a. können einen");
        c.TextOut(510, 385, "Dämpfungsverlauf vortäuschen.");
        c.setFontColour(clFuchsia);
        c.TextOut(690, 370, "negativen");
        break;
    case 18: // the third section as the apparent gain, dash-dot from the splice on
        c.TextOut(390, 380, "2");
        c.setPenStyle(psDashDot);
        c.setPenColour(clFuchsia);
        Linie(359, 411, 360, 390);
        c.LineTo(362, 408);
        c.LineTo(475, 412);
        c.LineTo(477, 401);
        c.LineTo(479, 400);
        c.LineTo(484, 474);
        c.setPenStyle(psSolid);
        Timer4->setInterval(250);
        break;
    case 19:
        Timer4->setInterval(1000);
        Timer4->setEnabled(false);
        Button4->setEnabled(true);
        break;
    default:
        break;
    }
}

} // namespace kord::chapters
