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

using framework::kArial;
using framework::kSymbol;
using framework::StyledText;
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

// The three pages in words, each in the order its steps draw it.
constexpr const char* kThroughLines[] = {
    "Die Pegel- und Dämpfungsmessung kann sowohl als Durchgangsmessung wie auch als "
    "Rückstreumessung ausgeführt werden, siehe Reflektometrie.",
    "Bei der Durchgangsmessung wird an einer Stelle des Übertragungsweges ein definiertes "
    "optisches Signal P eins eingespeist und dieses mit der am Ausgang vorhandenen Lichtleistung "
    "P zwei verglichen.",
    "Das Bild: links der optische Pegelsender, ein Kasten. Von ihm führt die Übertragungsstrecke "
    "nach rechts, eine Linie mit einer Spule aus sechs Windungen. Ein violetter Pfeil am Anfang "
    "zeigt die eingespeiste Leistung P eins.",
    "Am Ende der Strecke zeigt ein zweiter Pfeil die Ausgangsleistung P zwei, die in den "
    "optischen Pegelmesser rechts geht.",
    "Aus dem Verhältnis von Eingangs- und Ausgangssignal kann schnell die Gesamtdämpfung der "
    "Übertragungsstrecke einschließlich aller Steckverbindungen bestimmt werden.",
    "Berechnungsformel, in einem gelben Kasten: a d B r gleich 10 mal l g von P eins geteilt "
    "durch P zwei.",
};
constexpr const char* kLoopLines[] = {
    "Da zur Übertragung meistens Hin- und Rückleiter benötigt werden, kann die Durchgangsmessung "
    "auch nach Kurzschließen am Ende von einem Punkt aus vorgenommen werden.",
    "Aus dem Verhältnis von Eingangs- und Ausgangssignal kann auch hier die Gesamtdämpfung der "
    "Übertragungsstrecke einschließlich aller Steckverbindungen bestimmt werden.",
    "Das Bild beginnt mit dem Aufbau der Durchgangsmessung: links der Pegelsender, die Strecke "
    "mit ihrer Spule, P eins an ihrem Anfang und P zwei an ihrem Ende vor dem Pegelmesser.",
    "Darunter kommen eine Rückleitung mit einer zweiten Spule und ein optischer Pegelmesser am "
    "Anfang der Strecke hinzu.",
    "Dann verschwindet der Pegelmesser am fernen Ende: Eine violette Schleife verbindet dort "
    "Hin- und Rückleitung, und die Leistung P zwei läuft zurück in den Pegelmesser am Anfang.",
    "In Blau: Solange es keine Faserbrüche, Knickstellen oder Ähnliches gibt, reicht diese "
    "Messung aus. Allerdings muss in diesem Falle die gemessene Dämpfung halbiert werden, um den "
    "Wert für eine Strecke zu erhalten. Eine unterschiedliche Qualität der Steckverbinder oder "
    "Spleiße wird dabei allerdings nicht berücksichtigt.",
    "Berechnungsformel: a d B r gleich 10 mal l g von P eins geteilt durch P zwei, das Ganze "
    "geteilt durch 2.",
};
constexpr const char* kCutBackLines[] = {
    "Zur Bestimmung der kilometrischen Dämpfung alpha eines Lichtwellenleiters werden das "
    "Abschneideverfahren oder das Einfügeverfahren verwendet. Diese Verfahren beruhen auf dem "
    "Vergleich der Dämpfung zweier unterschiedlich langer LWL-Stücke bei gleichem Ein- "
    "beziehungsweise Auskoppelverhältnis.",
    "Auf Grund der Auftrennung der bestehenden Zustände sind diese Verfahren für bestehende "
    "LWL-Übertragungsstrecken allerdings ungeeignet.",
    "Beispiel, Abschneideverfahren. Erste Messung: Ein Sender speist P eins in eine Faser der "
    "Länge L mit einer Spule; an ihrem Ende misst ein Empfänger P zwei.",
    "Dann wird die Faser kurz hinter dem Sender abgeschnitten, rot markiert. Es bleibt ein kurzes "
    "Stück l, l gleich 1 bis 3 Meter; der Rest der Faser ist L Strich gleich L minus l.",
    "Zweite Messung: Derselbe Sender speist P eins in das kurze Stück; an seinem Ende misst ein "
    "Empfänger P Strich zwei.",
    "Berechnungsformel: alpha mal L Strich gleich a d B r gleich 10 mal l g von P Strich zwei "
    "geteilt durch P zwei.",
};
// A longer formula before the shorter ones it holds.
constexpr Description::Formula kThroughFormulas[] = {
    {"adBr = 10*lg( P₁ / P₂ )", "a d B r gleich 10 mal l g von P eins geteilt durch P zwei"},
    {"P₁", "P eins"},
    {"P₂", "P zwei"},
};
constexpr Description::Formula kLoopFormulas[] = {
    {"adBr =(10*lg( P₁ / P₂ ))/2",
     "a d B r gleich 10 mal l g von P eins geteilt durch P zwei, das Ganze geteilt durch 2"},
    {"P₁", "P eins"},
    {"P₂", "P zwei"},
};
// The fraction P'2 / P2 of the formula reads apart from it: its numerator on a line of its own,
// the indices at the brackets.
constexpr Description::Formula kCutBackFormulas[] = {
    {"α *L' = adBr = 10*lg(² )",
     "alpha mal L Strich gleich a d B r gleich 10 mal l g von P Strich zwei geteilt durch P zwei"},
    {"L'=L-l", "L Strich gleich L minus l"},
    {"l=1...3m", "l gleich 1 bis 3 Meter"},
    {"P₁", "P eins"},
    {"P₂", "P zwei"},
};
constexpr Description kThroughDescription{"Pegel- und Dämpfungsmessung: Durchgangsmessung",
                                          kThroughLines, kThroughFormulas};
constexpr Description kLoopDescription{"Pegel- und Dämpfungsmessung: Messung nach Kurzschließen",
                                       kLoopLines, kLoopFormulas};
constexpr Description kCutBackDescription{"Pegel- und Dämpfungsmessung: Abschneideverfahren",
                                          kCutBackLines, kCutBackFormulas};

// One page: what its press paints, its description and what is said as it opens, the Timer5
// step it starts with, and the caption that names the next page.
struct AttenuationPage {
    const char* heading;
    int underlineEnd;
    std::span<const TextLine> leading;
    const Description& description;
    const char* said;
    int firstStep;
    const char* nextCaption;
};
constexpr std::array<AttenuationPage, 3> kPages{{
    {"6.1. Pegel- und Dämpfungsmessung", 360, kThroughLeading, kThroughDescription,
     "Durchgangsmessung.", 0, "Fortsetzung 1"},
    {"6.1. Pegel- und Dämpfungsmessung (Fortsetzung 1)", 460, kLoopLeading, kLoopDescription,
     "Kurzschließen am Ende: P zwei kommt zum Anfang zurück.", 8, "Fortsetzung 2"},
    {"6.1. Pegel- und Dämpfungsmessung (Fortsetzung 2)", 460, kCutBackLeading, kCutBackDescription,
     "Abschneideverfahren: Messung über L.", 12, "Dämpfungsmessung"},
}};

// The steps said, by the Timer5 step that draws them, each short enough to be said before the
// next one is; the steps between them are in the description.
struct StepSaid {
    int step;
    const char* said;
};
constexpr StepSaid kStepsSaid[] = {
    {1, "Der Pegelsender speist P eins in die Strecke."},
    {4, "Der Pegelmesser am Ende misst P zwei, verglichen wird mit P eins."},
    {5, "Daraus die Gesamtdämpfung."},
    {7, "a gleich 10 mal l g von P eins geteilt durch P zwei."},
    {11, "Die Dämpfung wird halbiert."},
    {13, "Abschneiden, zweite Messung am Stück l."},
    {15, "alpha mal L Strich gleich 10 mal l g von P Strich zwei geteilt durch P zwei."},
};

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

// The α that fills the blanks left for it in the cut-back page's leading text.
constexpr StyledText kAlpha[] = {{340, 49, "a", clRed, kSymbol, 11}};

// Page 1's sentence on the through measurement, begun at step 0 and ended at step 3.
constexpr StyledText kThroughSentence[] = {
    {30, 95, "Bei der", clNavy, kArial, 11},
    {225, 95, "wird an einer Stelle des Übertragungsweges", clNavy, kArial, 11},
    {518, 95, "ein definiertes optisches Signal", clNavy, kArial, 11},
    {80, 95, "Durchgangsmessung ", clBlue, kArial, 11},
    {730, 95, "P", clFuchsia, kArial, 11},
    {740, 100, "1", clFuchsia, kArial, 8},
    {30, 115, "eingespeist", clNavy, kArial, 11},
};
constexpr StyledText kThroughSentenceEnd[] = {
    {110, 115, "und dieses mit der am Ausgang vorhandenen Lichtleistung", clNavy, kArial, 11},
    {500, 115, "P", clFuchsia, kArial, 11},
    {510, 120, "2", clFuchsia, kArial, 8},
    {520, 115, "verglichen. ", clNavy, kArial, 11},
};

// The cut-back page: its headings, the powers of the two measurements, the marks of the cut
// and the formula α L' = a_dBr = 10 lg(P'2 / P2).
constexpr StyledText kCutBackHeadings[] = {
    {50, 230, "Beispiel:", clRed, kArial, 11},
    {50, 250, "Abschneideverfahren", clNavy, kArial, 11},
    {50, 275, "1. Messung:", clNavy, kArial, 11},
};
constexpr StyledText kFirstMeasurementPowers[] = {
    {210, 340, "P", clFuchsia, kArial, 11},
    {420, 340, "P", clFuchsia, kArial, 11},
    {220, 347, "1", clFuchsia, kArial, 8},
    {430, 347, "2", clFuchsia, kArial, 8},
};
constexpr StyledText kCutLengths[] = {
    {235, 340, "l", clRed, kArial, 11},
    {360, 340, "L'=L-l", clRed, kArial, 11},
    {525, 340, "l=1...3m", clRed, kArial, 11},
};
constexpr StyledText kSecondMeasurementPowers[] = {
    {210, 410, "P", clFuchsia, kArial, 11},
    {240, 410, "P'", clFuchsia, kArial, 11},
    {220, 417, "1", clFuchsia, kArial, 8},
    {250, 417, "2", clFuchsia, kArial, 8},
};
constexpr StyledText kCutBackFormula[] = {
    {333, 490, "a", clRed, kSymbol, 11},
    {343, 490, "*L' = a      = 10*lg(     )", clRed, kArial, 11},
    {465, 480, "P'", clRed, kArial, 11},
    {465, 500, "P", clRed, kArial, 11},
    {386, 495, "dBr", clRed, kArial, 8},
    {475, 485, "2", clRed, kArial, 8},
    {475, 505, "2", clRed, kArial, 8},
};

// A power P with its index in fuchsia: P_1 fed into a fibre, P_2 leaving it.
void writePower(draw::Surface& c, int x, int y, const char* index) {
    const StyledText pieces[] = {
        {x, y, "P", clFuchsia, kArial, 11},
        {x + 10, y + 5, index, clFuchsia, kArial, 8},
    };
    framework::writeStyled(c, pieces);
}

// The level formula a_dBr = `formula` in red on its yellow box, the fraction P1 / P2 set into
// the blanks of its brackets. The pen is black again afterwards.
void writeLevelFormula(draw::Surface& c, const char* formula) {
    const StyledText pieces[] = {
        {340, 490, formula, clRed, kArial, 11}, {420, 480, "P", clRed, kArial, 11},
        {420, 500, "P", clRed, kArial, 11},     {350, 495, "dBr", clRed, kArial, 8},
        {430, 485, "1", clRed, kArial, 8},      {430, 505, "2", clRed, kArial, 8},
    };
    framework::writeStyled(c, pieces);
    c.setPenColour(clRed);
    c.Linie(418, 498, 438, 498);
    c.setPenColour(clBlack);
}

// A coil of six loops of the fibre under test, each loop `width` wide and 31 high, one beside
// the other 10 pixels apart. The brush is clear from here on: the loops must not cover each
// other.
void drawCoil(draw::Surface& c, int left, int top, int width) {
    c.setBrushStyle(bsClear);
    for (int i = 0; i <= 5; ++i) {
        c.Ellipse(left + 10 * i, top, left + width + 10 * i, top + 31);
    }
}

} // namespace

void TBild6::Button1Click() {
    beginDiagram(Button1);
    drawAttenuationPage(Seite);
}

void TBild6::drawAttenuationPage(int index) {
    const AttenuationPage& page = kPages[static_cast<std::size_t>(index)];
    describe(page.description);
    draw::Surface& c = canvas();
    drawHeading(page.heading, page.underlineEnd);
    c.setFontSize(11);
    framework::writeLines(c, page.leading);
    if (index == 2) {
        framework::writeStyled(c, kAlpha);
        framework::useFont(c, clNavy, kArial, 11);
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
    tell(page.said);
    Schritt5 = page.firstStep;
    Timer5->setEnabled(true);
    Button1->setEnabled(false);
    attenuation_->moveTo((index + 1) % 3, page.nextCaption);
}

void TBild6::Timer5Timer() {
    attenuationStep(Schritt5);
    for (const StepSaid& step : kStepsSaid) {
        if (step.step == Schritt5) {
            tell(step.said);
        }
    }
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
    drawCoil(c, 330, 300, 31);
}

// The power P1 fed into the link.
void TBild6::drawInputPower() {
    draw::Surface& c = canvas();
    c.setPenColour(clFuchsia);
    Pfeil1(220, 330, 1);
    c.setBrushColour(clWhite);
    writePower(c, 210, 340, "1");
    c.setBrushColour(clSilver);
    c.setFontColour(clNavy);
    c.setFontSize(11);
}

// The power P2 leaving the link, and the level meter at the far end. The arrow keeps the
// fuchsia pen of the input power.
void TBild6::drawOutputPowerMeter() {
    draw::Surface& c = canvas();
    Pfeil1(520, 330, 1);
    c.setPenColour(clBlack);
    c.setBrushColour(clWhite);
    writePower(c, 520, 340, "2");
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
    case 0: // the sentence begins
        c.setBrushColour(clSilver);
        framework::writeStyled(c, kThroughSentence);
        break;
    case 1:
        drawSender();
        break;
    case 2:
        drawInputPower();
        break;
    case 3: // the sentence ends, on the silver the input power left
        framework::writeStyled(c, kThroughSentenceEnd);
        c.setBrushColour(clWhite);
        break;
    case 4:
        drawOutputPowerMeter();
        Timer5->setInterval(5000); // time to read the set-up
        break;
    case 5:
        c.setBrushColour(clSilver);
        framework::writeLines(c, kTotalAttenuation);
        Timer5->setInterval(1000);
        break;
    case 6:
        c.TextOut(30, 470, "Berechnungsformel:");
        c.setBrushColour(clYellow);
        c.Rectangle(330, 475, 465, 520);
        break;
    case 7:
        writeLevelFormula(c, "a     = 10*lg(     )");
        Timer5->setEnabled(false);
        Button1->setEnabled(true);
        break;

    // ---- Page 2: looped back at the far end. ----
    case 8:
        c.setFontSize(11);
        c.setFontColour(clNavy);
        c.setBrushColour(clSilver);
        framework::writeLines(c, kLoopTotalAttenuation);
        Timer5->setInterval(1000);
        break;
    case 9: // a level meter at the sending end and the return fibre
        c.setPenColour(clBlack);
        c.setBrushColour(clWhite);
        c.Rectangle(150, 380, 200, 420);
        Linie(505, 400, 200, 400);
        drawCoil(c, 330, 370, 31);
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
        writePower(c, 210, 410, "2");
        Timer5->setInterval(2000);
        break;
    case 11: // the caveat, and the formula halved
        c.setFontSize(11);
        c.setBrushColour(clSilver);
        c.setFontColour(clBlue);
        framework::writeLines(c, kLoopCaveat);
        c.setPenColour(clBlack);
        c.setBrushColour(clYellow);
        c.Rectangle(330, 475, 475, 520);
        writeLevelFormula(c, "a     =(10*lg(      ))/2");
        Timer5->setEnabled(false);
        Button1->setEnabled(true);
        break;

    // ---- Page 3: the cut-back method. Until step 14 sets a silver brush the brush is clear:
    // shapes unfilled, texts transparent. ----
    case 12: // first measurement, through the whole length L
        c.setBrushColour(clWhite);
        framework::writeStyled(c, kCutBackHeadings);
        c.setPenColour(clBlack);
        c.Rectangle(150, 310, 200, 350);
        Linie(200, 330, 440, 330);
        drawCoil(c, 280, 300, 36);
        c.Rectangle(440, 310, 490, 350);
        c.TextOut(320, 340, "L");
        c.setPenColour(clFuchsia);
        Pfeil1(220, 330, 1);
        Pfeil1(430, 330, 1);
        framework::writeStyled(c, kFirstMeasurementPowers);
        Timer5->setInterval(2000);
        break;
    case 13: // the cut, leaving a short piece l
        c.setPenColour(clRed);
        Linie(260, 327, 260, 333);
        Linie(262, 327, 262, 333);
        framework::writeStyled(c, kCutLengths);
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
        framework::writeStyled(c, kSecondMeasurementPowers);
        c.setBrushColour(clSilver);
        c.setFontSize(11);
        c.setFontColour(clBlack);
        c.TextOut(50, 490, "Berechnungsformel:");
        c.setPenColour(clRed);
        c.setBrushColour(clYellow);
        c.Rectangle(300, 475, 501, 521);
        Timer5->setInterval(1000);
        break;
    case 15:
        framework::writeStyled(c, kCutBackFormula);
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
