// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnitKord1.h"

namespace kord::chapters {

using namespace UnitKord1;

TBild1::TBild1(forms::Application& app) : ChapterScreen(app, UnitKord1::Textseite) {
    // The window's own caption; the diagrams replace it, and a new visit brings it back.
    setCaption("Wirkungsweise der Lichtwellenleiter, Strahlenoptische Betrachtung");
    setColour(clSilver);

    addLabels(page());

    // Both buttons start hidden; FormCreate puts them into their row and shows them.
    Button1 = addButton("Button1", "Start", 300, 535, 100, [this] { Button1Click(); });
    sections_ = addStageButton(Button1, Abschnitt, 1);
    Button2 = addButton("Button2", "Zurück zum Menü", 400, 535, 113, [this] { Button2Click(); });
    Button1->hide();
    Button2->hide();
    setBackButton(Button2);

    // In the order of their numbers, with their intervals in milliseconds: the ray timers tick
    // fast so that a ray visibly grows, the text timers once a second.
    Timer1 = addTimer(1000, [this] { Timer1Timer(); });   // texts of the first diagram
    Timer2 = addTimer(25, [this] { Timer2Timer(); });     // refracted ray
    Timer3 = addTimer(25, [this] { Timer3Timer(); });     // ray at the critical angle
    Timer4 = addTimer(25, [this] { Timer4Timer(); });     // totally reflected ray
    Timer5 = addTimer(15, [this] { Timer5Timer(); });     // ray to the core boundary
    Timer6 = addTimer(15, [this] { Timer6Timer(); });     // ray reflected in the core
    Timer7 = addTimer(1000, [this] { Timer7Timer(); });   // heading of the second case
    Timer8 = addTimer(15, [this] { Timer8Timer(); });     // ray refracted into the cladding
    Timer9 = addTimer(1000, [this] { Timer9Timer(); });   // numerical aperture texts, fibre end
    Timer10 = addTimer(55, [this] { Timer10Timer(); });   // rays at the acceptance angle
    Timer11 = addTimer(1000, [this] { Timer11Timer(); }); // summary formula
}

void TBild1::FormCreate() {
    placeWindow();
    // The labels already stand at their page positions (page table). Image1 is left alone
    // here: every diagram start places it.
    Button1->setCaption("Start");
    Button1->setBounds(300, 535, 100, 25);
    Button2->setBounds(400, 535, 113, 25);
    Button1->show();
    Button2->show();
    Abschnitt = 0;
    Textseite = 1;
}

void TBild1::Button1Click() {
    placeImage();
    beginDiagram(Button1);
    // One choice per press: the first set-up moves Abschnitt on to the second diagram, which
    // must wait for the next press.
    if (sections_->stage == 0) {
        startRefraction();
    } else if (sections_->stage == 1) {
        startPropagation();
    }
}

void TBild1::Button2Click() {
    backButtonClick();
}

void TBild1::onClosing() {
    Zaehler = 0;
    Phase = 0;
}

} // namespace kord::chapters
