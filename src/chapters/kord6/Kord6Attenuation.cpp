// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Level and attenuation measurement: three pages, the through measurement, the same measurement
// from one end with the far end looped back, and the cut-back method. Each press of Button1
// paints a page's heading and leading text; Timer5 then completes the page step by step.

#include "UnitKord6.h"
#include "chapters/framework/DrawingHelpers.h"

#include <array>

namespace kord::chapters {

using namespace UnitKord6;

namespace {

using framework::TextLine;

constexpr TextLine kThroughLeading[] = {
    {30, 50,
     "Die Pegel- und Dämpfungsmessung kann sowohl als Durchgangsmessung wie auch als "
     "Rückstreumessung"},
    {30, 70, "(siehe 6.4.) ausgeführt werden.  "},
};
constexpr TextLine kLoopLeading[] = {
    {30, 50,
     "Da zur Übertragung meistens Hin- und Rückleiter benötigt werden, kann die "
     "Durchgangsmessung auch nach "},
    {30, 70, "\"Kurzschließen\" am Ende von einem Punkt aus vorgenommen werden."},
};
// The five blanks after "Dämpfung" leave room for an α.
constexpr TextLine kCutBackLeading[] = {
    {30, 50,
     "Zur Bestimmung der kilometrischen Dämpfung     eines Lichtwellenleiters werden das "
     "Abschneideverfahren"},
    {30, 70,
     "oder das Einfügeverfahren verwendet. Diese Verfahren beruhen auf dem Vergleich der "
     "Dämpfung zweier"},
    {30, 90, "unterschiedlich langer LWL-Stücke bei gleichem Ein- bzw Auskoppelverhältnis-"},
    {30, 115,
     "Auf Grund der Auftrennung der bestehenden Zustände sind diese Verfahren für bestehende "
     "LWL-Übertragungs-"},
    {30, 135, "strecken allerdings ungeeignet."},
};

// One page: what its press paints, the Timer5 step it starts with, and the caption that names
// the next page.
struct AttenuationPage {
    const char* heading;
    int underlineEnd;
    std::span<const TextLine> leading;
    int firstStep;
    const char* nextCaption;
};
constexpr std::array<AttenuationPage, 3> kPages{{
    {"6.1. Pegel- und Dämpfungsmessung", 360, kThroughLeading, 0, "Fortsetzung 1"},
    {"6.1. Pegel- und Dämpfungsmessung (Fortsetzung 1)", 460, kLoopLeading, 8, "Fortsetzung 2"},
    {"6.1. Pegel- und Dämpfungsmessung (Fortsetzung 2)", 460, kCutBackLeading, 12,
     "Dämpfungsmessung"},
}};

constexpr TextLine kTotalAttenuation[] = {
    {30, 135,
     "Aus dem Verhältnis von Eingangs- und Ausgangssignal kann schnell die Gesamtdämpfung der "
     "Übertragungsstrecke"},
    {30, 155, "einschließlich aller Steckverbindungen bestimmt werden."},
};
constexpr TextLine kLoopTotalAttenuation[] = {
    {30, 95,
     "Aus dem Verhältnis von Eingangs- und Ausgangssignal kann auch hier die Gesamtdämpfung der "
     "Übertragungs-"},
    {30, 115, "strecke einschließlich aller Steckverbindungen bestimmt werden."},
};
constexpr TextLine kLoopCaveat[] = {
    {30, 140,
     "Solange es keine Faserbrüche, Knickstellen o.ä. gibt, reicht diese Messung aus. Allerdings "
     "muss in diesem Falle "},
    {30, 160, "die gemessene Dämpfung halbiert werden, um den Wert für eine Strecke zu erhalten. "},
    {30, 180,
     "Eine unterschiedliche Qualität der Steckverbinder oder Spleiße wird allerdings dabei nicht "
     "berücksichtigt."},
};

} // namespace

void TBild6::Button1Click() {
    beginDiagram(Button1);
    drawAttenuationPage(Seite);
}

void TBild6::drawAttenuationPage(int index) {
    const AttenuationPage& page = kPages[static_cast<std::size_t>(index)];
    draw::Surface& c = canvas();
    drawHeading(page.heading, page.underlineEnd);
    c.setFontSize(11);
    framework::writeLines(canvas(), page.leading);
    if (index == 2) {
        c.setFontColour(clRed);
        c.setFontName(QStringLiteral("symbol"));
        c.TextOut(340, 49, "a");
        c.setFontName(QStringLiteral("arial"));
        c.setFontColour(clNavy);
    }
    // The panel the set-up is drawn in.
    c.setBrushColour(clWhite);
    c.FillRect(5, 220, 788, 465);
    if (index == 1) {
        // The looped-back measurement starts from the complete through-measurement set-up.
        drawSender();
        drawInputPower();
        drawOutputPowerMeter();
        c.setBrushColour(clSilver);
        c.setFontColour(clNavy);
        c.setFontSize(11);
    }
    Schritt5 = page.firstStep;
    Timer5->setEnabled(true);
    Button1->setEnabled(false);
    attenuation_->moveTo((index + 1) % 3, QString::fromUtf8(page.nextCaption));
}

void TBild6::Timer5Timer() {
    attenuationStep(Schritt5);
    Schritt5 = Schritt5 + 1;
}

// The sender, the link with its coil of six loops and their labels.
void TBild6::drawSender() {
    draw::Surface& c = canvas();
    c.setBrushColour(clWhite);
    c.setFontColour(clNavy);
    c.TextOut(75, 280, "Optischer Pegelsender");
    c.setPenColour(clBlack);
    c.Rectangle(150, 310, 200, 350);
    c.TextOut(300, 280, "Übertragungsstrecke");
    Linie(200, 330, 540, 330);
    c.setBrushStyle(bsClear);
    for (int i = 0; i <= 5; ++i) {
        c.Ellipse(330 + 10 * i, 300, 361 + 10 * i, 331);
    }
}

// The power P1 fed into the link.
void TBild6::drawInputPower() {
    draw::Surface& c = canvas();
    c.setFontColour(clFuchsia);
    c.setPenColour(clFuchsia);
    Pfeil1(220, 330, 1);
    c.setBrushColour(clWhite);
    c.setFontSize(11);
    c.TextOut(210, 340, "P");
    c.setFontSize(8);
    c.TextOut(220, 345, "1");
    c.setBrushColour(clSilver);
    c.setFontColour(clNavy);
    c.setFontSize(11);
}

// The power P2 leaving the link, and the level meter at the far end. The arrow keeps the
// fuchsia pen of the input power.
void TBild6::drawOutputPowerMeter() {
    draw::Surface& c = canvas();
    Pfeil1(520, 330, 1);
    c.setFontColour(clFuchsia);
    c.setPenColour(clBlack);
    c.setBrushColour(clWhite);
    c.setFontSize(11);
    c.TextOut(520, 340, "P");
    c.setFontSize(8);
    c.TextOut(530, 345, "2");
    c.Rectangle(540, 310, 590, 350);
    c.setFontColour(clNavy);
    c.setFontSize(11);
    c.TextOut(530, 280, "Optischer Pegelmesser");
}

// One step of Timer5. Pen, brush and font carry over from the press and from step to step.
void TBild6::attenuationStep(int step) {
    draw::Surface& c = canvas();
    switch (step) {
    // ---- Page 1: the through measurement. ----
    case 0: // the sentence begins, in the navy 11 pt of the press
        c.setBrushColour(clSilver);
        c.TextOut(30, 95, "Bei der");
        c.TextOut(225, 95, "wird an einer Stelle des Übertragungsweges");
        c.TextOut(518, 95, "ein definiertes optisches Signal");
        c.setFontColour(clBlue);
        c.TextOut(80, 95, "Durchgangsmessung ");
        c.setFontColour(clFuchsia);
        c.TextOut(730, 95, "P");
        c.setFontSize(8);
        c.TextOut(740, 100, "1");
        c.setFontColour(clNavy);
        c.setFontSize(11);
        c.TextOut(30, 115, "eingespeist");
        break;
    case 1:
        drawSender();
        break;
    case 2:
        drawInputPower();
        break;
    case 3: // the sentence ends
        c.TextOut(110, 115, "und dieses mit der am Ausgang vorhandenen Lichtleistung");
        c.setFontColour(clFuchsia);
        c.TextOut(500, 115, "P");
        c.setFontSize(8);
        c.TextOut(510, 120, "2");
        c.setBrushColour(clSilver);
        c.setFontColour(clNavy);
        c.setFontSize(11);
        c.TextOut(520, 115, "verglichen. ");
        c.setBrushColour(clWhite);
        break;
    case 4:
        drawOutputPowerMeter();
        Timer5->setInterval(5000); // time to read the set-up
        break;
    case 5:
        c.setBrushColour(clSilver);
        framework::writeLines(canvas(), kTotalAttenuation);
        Timer5->setInterval(1000);
        break;
    case 6:
        c.TextOut(30, 470, "Berechnungsformel:");
        c.setBrushColour(clYellow);
        c.Rectangle(330, 475, 465, 520);
        break;
    case 7: // a_dBr = 10 lg(P1 / P2)
        c.setFontColour(clRed);
        c.TextOut(340, 490, "a     = 10*lg(     )");
        c.TextOut(420, 480, "P");
        c.TextOut(420, 500, "P");
        c.setFontSize(8);
        c.TextOut(350, 495, "dBr");
        c.TextOut(430, 485, "1");
        c.TextOut(430, 505, "2");
        c.setPenColour(clRed);
        Linie(418, 498, 438, 498);
        c.setPenColour(clBlack);
        Timer5->setEnabled(false);
        Button1->setEnabled(true);
        break;

    // ---- Page 2: looped back at the far end. ----
    case 8:
        c.setFontSize(11);
        c.setFontColour(clNavy);
        c.setBrushColour(clSilver);
        framework::writeLines(canvas(), kLoopTotalAttenuation);
        Timer5->setInterval(1000);
        break;
    case 9: // a level meter at the sending end and the return fibre
        c.setPenColour(clBlack);
        c.setBrushColour(clWhite);
        c.Rectangle(150, 380, 200, 420);
        Linie(505, 400, 200, 400);
        c.setBrushStyle(bsClear);
        for (int i = 0; i <= 5; ++i) {
            c.Ellipse(330 + 10 * i, 370, 361 + 10 * i, 401);
        }
        c.TextOut(75, 360, "Optischer Pegelmesser");
        break;
    case 10: // the far-end meter goes, the loop closes at x 505
        c.setPenColour(clWhite);
        Pfeil1(520, 330, 1);
        c.setBrushColour(clWhite);
        c.FillRect(510, 270, 750, 440);
        c.setPenColour(clFuchsia);
        Linie(505, 330, 505, 401);
        Pfeil1(210, 400, 2);
        c.setFontColour(clFuchsia);
        c.TextOut(210, 410, "P");
        c.setFontSize(8);
        c.TextOut(220, 415, "2");
        Timer5->setInterval(2000);
        break;
    case 11: // the caveat and a_dBr = (10 lg(P1 / P2)) / 2
        c.setFontSize(11);
        c.setBrushColour(clSilver);
        c.setFontColour(clBlue);
        framework::writeLines(canvas(), kLoopCaveat);
        c.setPenColour(clBlack);
        c.setBrushColour(clYellow);
        c.Rectangle(330, 475, 475, 520);
        c.setFontColour(clRed);
        c.TextOut(340, 490, "a     =(10*lg(      ))/2");
        c.TextOut(420, 480, "P");
        c.TextOut(420, 500, "P");
        c.setFontSize(8);
        c.TextOut(350, 495, "dBr");
        c.TextOut(430, 485, "1");
        c.TextOut(430, 505, "2");
        c.setPenColour(clRed);
        Linie(418, 498, 438, 498);
        c.setPenColour(clBlack);
        Timer5->setEnabled(false);
        Button1->setEnabled(true);
        break;

    // ---- Page 3: the cut-back method. Until step 14 sets a silver brush the brush is clear:
    // shapes unfilled, texts transparent. ----
    case 12: // first measurement, through the whole length L
        c.setBrushColour(clWhite);
        c.setFontColour(clRed);
        c.TextOut(50, 230, "Beispiel:");
        c.setFontColour(clNavy);
        c.TextOut(50, 250, "Abschneideverfahren");
        c.TextOut(50, 275, "1. Messung:");
        c.setPenColour(clBlack);
        c.Rectangle(150, 310, 200, 350);
        Linie(200, 330, 440, 330);
        c.setBrushStyle(bsClear);
        for (int i = 0; i <= 5; ++i) {
            c.Ellipse(280 + 10 * i, 300, 316 + 10 * i, 331);
        }
        c.Rectangle(440, 310, 490, 350);
        c.TextOut(320, 340, "L");
        c.setPenColour(clFuchsia);
        Pfeil1(220, 330, 1);
        Pfeil1(430, 330, 1);
        c.setFontColour(clFuchsia);
        c.TextOut(210, 340, "P");
        c.TextOut(420, 340, "P");
        c.setFontSize(8);
        c.TextOut(220, 347, "1");
        c.TextOut(430, 347, "2");
        Timer5->setInterval(2000);
        break;
    case 13: // the cut, leaving a short piece l
        c.setPenColour(clRed);
        Linie(260, 327, 260, 333);
        Linie(262, 327, 262, 333);
        c.setFontSize(11);
        c.setFontColour(clRed);
        c.TextOut(235, 340, "l");
        c.TextOut(360, 340, "L'=L-l");
        c.TextOut(525, 340, "l=1...3m");
        break;
    case 14: // second measurement, through the short piece
        c.setFontColour(clNavy);
        c.TextOut(50, 370, "2.Messung:");
        c.setPenColour(clBlack);
        c.Rectangle(150, 380, 200, 420);
        Linie(200, 400, 260, 400);
        c.Rectangle(260, 380, 310, 420);
        c.setPenColour(clFuchsia);
        Pfeil1(220, 400, 1);
        Pfeil1(255, 400, 1);
        c.setFontColour(clFuchsia);
        c.TextOut(210, 410, "P");
        c.TextOut(240, 410, "P'");
        c.setFontSize(8);
        c.TextOut(220, 417, "1");
        c.TextOut(250, 417, "2");
        c.setBrushColour(clSilver);
        c.setFontSize(11);
        c.setFontColour(clBlack);
        c.TextOut(50, 490, "Berechnungsformel:");
        c.setPenColour(clRed);
        c.setBrushColour(clYellow);
        c.Rectangle(300, 475, 501, 521);
        Timer5->setInterval(1000);
        break;
    case 15: // α L' = a_dBr = 10 lg(P'2 / P2)
        c.setFontColour(clRed);
        c.setFontName(QStringLiteral("symbol"));
        c.TextOut(333, 490, "a");
        c.setFontName(QStringLiteral("arial"));
        c.TextOut(343, 490, "*L' = a      = 10*lg(     )");
        c.TextOut(465, 480, "P'");
        c.TextOut(465, 500, "P");
        c.setFontSize(8);
        c.TextOut(386, 495, "dBr");
        c.TextOut(475, 485, "2");
        c.TextOut(475, 505, "2");
        c.setPenColour(clRed);
        Linie(460, 500, 480, 500);
        break;
    case 16:
        Timer5->setEnabled(false);
        Button1->setEnabled(true);
        break;
    default:
        break;
    }
}

} // namespace kord::chapters
