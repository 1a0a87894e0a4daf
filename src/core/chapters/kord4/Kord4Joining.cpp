// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// What gluing and welding share: the set-up of the two fibres, the ten steps of the
// sequencer, and the sub-animations it hands the moving steps to (coating removal, sliding the
// ends together, centring) with the protective sleeve at the end.

#include "Kord4Joining.h"

#include "UnitKord4.h"
#include "chapters/framework/DrawingHelpers.h"

namespace kord::chapters {

using namespace UnitKord4;

namespace {

// Coating removal: one column per tick from x 215 (left fibre) and x 585 (right fibre)
// towards the ends, until the stripped length reaches the fibre ends.
constexpr int kStrippedColumns = 166;

// Gluing and welding differ in their set-up only in the heading and the first sentence.
struct SetupText {
    const char* heading;
    int underlineEnd;
    const char* firstSentence;
};
constexpr SetupText kGluingSetup{"4.1. Kleben von Lichtwellenleitern", 380,
                                 "Beim Kleben werden die Enden der Glasfasern zuerst vom Coating "
                                 "befreit."};
constexpr SetupText kWeldingSetup{"4.2. Schweißen von Lichtwellenleitern", 415,
                                  "Auch beim Schweißen befreit man die Enden der Glasfasern zuerst "
                                  "vom Coating."};

// The two fibres of the set-up, the left one and the right one five rows lower: their coatings,
// claddings and cores.
constexpr draw::Box kCoatings[] = {{10, 370, 380, 430}, {420, 375, 785, 435}};
constexpr draw::Box kCladdings[] = {{10, 380, 380, 420}, {420, 385, 785, 425}};
constexpr draw::Box kCores[] = {{10, 390, 380, 410}, {420, 395, 785, 415}};

} // namespace

// Two fibres in longitudinal section on a white panel: the left one with its coating in rows
// 370-429, cladding 380-419, core 390-409 and a ragged end at x 380-384; the right one five
// rows lower with a pointed end at x 415-421. The sequence that follows strips, cuts, joins
// and centres them.
void TBild4::drawFibreSetup(kord4::Joint joint) {
    const SetupText& t = joint == kord4::Joint::Gluing ? kGluingSetup : kWeldingSetup;
    draw::Surface& c = canvas();

    drawDiagramFrame(0, clNavy, t.heading, t.underlineEnd);
    // Coating, then cladding over it.
    c.setBrushColour(clSilver);
    framework::fillRectangles(c, kCoatings);
    c.setBrushColour(clTeal);
    framework::fillRectangles(c, kCladdings);
    // The rough ends as broken off: teal splinters of cladding and aqua ones of the core.
    for (int i = 1; i <= 5; ++i) {
        c.setPenColour(clTeal);
        Linie(385 - i, 419, 385 - i, 419 - 7 * i);
        Linie(416 + i, 405 - 4 * i, 416 + i, 405 + 4 * i);
        c.setPenColour(clAqua);
        Linie(385 - i, 409, 385 - i, 409 - 4 * i);
        Linie(414 + i, 405 - 2 * i, 414 + i, 405 + 2 * i);
    }
    // Core.
    c.setBrushColour(clAqua);
    framework::fillRectangles(c, kCores);

    // Navy Arial 12 pt stays in force for every sentence of the sequence; each sentence stands
    // on a silver box.
    c.setBrushColour(clSilver);
    c.setFontSize(12);
    c.TextOut(50, 50, t.firstSentence);
}

// The ten steps of the sequencer, one every 2 s. The steps that move something hand over to a
// sub-animation and wait for it to move Phase on and hand back.
void TBild4::sequencerStep(const kord4::JoiningSequence& s, const kord4::JoiningTexts& texts) {
    draw::Surface& c = canvas();
    switch (Phase) {
    case 1: // strip the coating
        Zaehler = 0;
        s.stripping->setEnabled(true);
        s.sequencer->setEnabled(false);
        break;
    case 2:
        c.setBrushColour(clSilver);
        framework::writeLines(canvas(), texts.cleaving.lines);
        tell(texts.cleaving.said);
        Phase = 3;
        break;
    case 3: // cut off the ragged left end
        c.setBrushColour(clWhite);
        c.FillRect(380, 371, 395, 431);
        Phase = 4;
        break;
    case 4: // and the pointed right end, with the white brush of step 3
        c.FillRect(405, 371, 420, 431);
        Phase = 5;
        break;
    case 5: // clamp (welding: between the electrodes) and slide together
        c.setBrushColour(clSilver);
        framework::writeLines(canvas(), texts.clamping.lines);
        tell(texts.clamping.said);
        if (s.joint == kord4::Joint::Welding) {
            drawElectrodes();
        }
        Zaehler = 0;
        s.sliding->setEnabled(true);
        s.sequencer->setEnabled(false);
        break;
    case 6: // centre
        s.sequencer->setEnabled(false);
        Hub = 0;
        s.centring->setEnabled(true);
        break;
    case 7: // glue, or melt the ends together
        c.setBrushColour(clSilver);
        framework::writeLines(canvas(), texts.joining.lines);
        tell(texts.joining.said);
        s.sequencer->setEnabled(false);
        Zaehler = 0;
        s.joining->setEnabled(true);
        break;
    case 8:
        c.setBrushColour(clSilver);
        framework::writeLines(canvas(), texts.securing.lines);
        tell(texts.securing.said);
        Phase = 9;
        break;
    case 9:
        drawSleeveBands();
        Phase = 10;
        break;
    case 10:
        drawSleeveHatching();
        s.sequencer->setEnabled(false);
        s.start->setEnabled(true);
        break;
    default:
        break;
    }
}

void TBild4::handBack(timing::Timer* own, timing::Timer* sequencer) {
    Phase = Phase + 1;
    handOver(own, sequencer);
}

void TBild4::coatingRemovalTick(timing::Timer* own, timing::Timer* sequencer) {
    if (Zaehler < kStrippedColumns) {
        // Erase one column of coating above and below each fibre, working towards the ends.
        canvas().setPenColour(clWhite);
        Linie(Zaehler + 215, 369, Zaehler + 215, 380);
        Linie(Zaehler + 215, 431, Zaehler + 215, 419);
        Linie(585 - Zaehler, 374, 585 - Zaehler, 385);
        Linie(585 - Zaehler, 436, 585 - Zaehler, 424);
        Zaehler = Zaehler + 1;
    } else {
        handBack(own, sequencer);
    }
}

void TBild4::slidingTick(int columns, timing::Timer* own, timing::Timer* sequencer) {
    if (Zaehler < columns) {
        // Both fibres move one column towards each other: each coating edge advances by
        // one column, and each front grows by one column of cladding and core.
        draw::Surface& c = canvas();
        c.setPenColour(clSilver);
        Linie(Zaehler + 215, 370, Zaehler + 215, 380);
        Linie(Zaehler + 215, 420, Zaehler + 215, 430);
        Linie(585 - Zaehler, 375, 585 - Zaehler, 385);
        Linie(585 - Zaehler, 425, 585 - Zaehler, 435);
        c.setPenColour(clTeal);
        Linie(Zaehler + 380, 380, Zaehler + 380, 420);
        Linie(420 - Zaehler, 385, 420 - Zaehler, 425);
        c.setPenColour(clAqua);
        Linie(Zaehler + 380, 390, Zaehler + 380, 410);
        Linie(420 - Zaehler, 395, 420 - Zaehler, 415);
        Zaehler = Zaehler + 1;
    } else {
        handBack(own, sequencer);
    }
}

// Lifts the right fibre by one row per tick until its layers line up with the left fibre's:
// each layer gains a row at its top edge and the row at its bottom edge takes the colour of
// the layer (or background) below.
void TBild4::centringTick(int fibreLeft, int coatingLeft, timing::Timer* own,
                          timing::Timer* sequencer) {
    const int h = Hub;
    if (h >= 1 && h <= 5) {
        draw::Surface& c = canvas();
        c.setPenColour(clAqua);
        Linie(fibreLeft, 395 - h, 785, 395 - h);
        c.setPenColour(clTeal);
        Linie(fibreLeft, 385 - h, 785, 385 - h);
        Linie(fibreLeft, 415 - h, 785, 415 - h);
        c.setPenColour(clSilver);
        Linie(coatingLeft, 375 - h, 785, 375 - h);
        Linie(coatingLeft, 425 - h, 785, 425 - h);
        c.setPenColour(clWhite);
        Linie(coatingLeft, 435 - h, 785, 435 - h);
        Linie(fibreLeft, 425 - h, coatingLeft, 425 - h);
    } else if (h == 6) {
        handBack(own, sequencer);
    }
    Hub = Hub + 1;
}

void TBild4::drawSleeveBands() {
    // Olive bands over the stripped part of both fibres.
    canvas().setBrushColour(clOlive);
    canvas().FillRect(230, 370, 571, 380);
    canvas().FillRect(230, 420, 571, 430);
}

void TBild4::drawSleeveHatching() {
    // Hatched navy bands above and below; only the hatch lines are drawn.
    draw::Surface& c = canvas();
    c.setBrushColour(clNavy);
    c.setBrushStyle(bsBDiagonal);
    c.FillRect(210, 361, 590, 371);
    c.setBrushStyle(bsFDiagonal);
    c.FillRect(210, 430, 590, 440);
    c.setBrushStyle(bsSolid);
}

} // namespace kord::chapters
