// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnitKord3.h"

#include <array>

namespace kord::chapters {

using namespace UnitKord3;

namespace {

using enum forms::LabelStyle;

// The text page. Arial throughout, heights in pixels. The sentence of Label2 runs on in
// Label3; the hyphen-blank pairs are where the lines break.
constexpr std::array<PageLabel, 5> kPage{{
    {"Label1", 50, 50, 433, 25, "3. Ausbreitung der Lichtwellen in den Fasern", 21, clBlue,
     Underline},
    {"Label2", 50, 100, 700, 41,
     "Aufgrund des unterschiedlichen Aufbaus der verschiedenen LWL-Arten finden die Licht- "
     "wellen auch unterschiedliche Ausbreitungsbedingungen vor. Im Folgenden können sie ",
     16, clWindowText, Bold | WordWrap},
    {"Label3", 50, 138, 700, 41,
     "sich über einige wesentliche Mechanismen der Ausbreitung der Lichtwellen in den unter- "
     "schiedlichen Fasern informieren.",
     16, clWindowText, Bold | WordWrap},
    {"Label4", 50, 200, 700, 41,
     "Auch in den hier folgenden Beispielen wurde wieder die strahlenoptische Betrachtungs- "
     "weise gewählt !",
     16, clRed, Bold | WordWrap},
    {"Label5", 50, 400, 700, 41,
     "Bitte beachten sie, dass hier keine alles umfassende Beschreibung möglich ist. Für "
     "weitergehende Informationen nutzen sie bitte die dazu vorhandene Literatur.",
     16, clBlue, Bold | WordWrap},
}};

constexpr int kButtonTop = 545;
constexpr int kButtonWidth = 110;

} // namespace

TBild3::TBild3(forms::Application& app) : ChapterScreen(app, UnitKord3::Textseite) {
    addLabels(kPage);
    // The closing note of the page stands centred under the text.
    labels().back()->setCentred(true);

    Button1 = addButton("Button1", "Stufenindexfaser", 180, kButtonTop, kButtonWidth,
                        [this] { Button1Click(); });
    Button2 = addButton("Button2", "Gradientenindexfaser", 290, kButtonTop, kButtonWidth,
                        [this] { Button2Click(); });
    Button3 = addButton("Button3", "Monomodefaser", 400, kButtonTop, kButtonWidth,
                        [this] { Button3Click(); });
    Button4 = addButton("Button4", "Zurück zum Menu", 510, kButtonTop, kButtonWidth,
                        [this] { Button4Click(); });
    setBackButton(Button4);

    // Each diagram waits a second after its frame is drawn, then its rays grow one pixel per
    // 10 ms tick.
    Timer1 = addTimer(1000, [this] { Timer1Timer(); }); // start delay, step-index
    Timer2 = addTimer(10, [this] { Timer2Timer(); });   // step-index rays
    Timer3 = addTimer(1000, [this] { Timer3Timer(); }); // start delay, graded-index
    Timer4 = addTimer(10, [this] { Timer4Timer(); });   // graded-index rays
    Timer5 = addTimer(1000, [this] { Timer5Timer(); }); // graded-index closing text
    Timer6 = addTimer(1000, [this] { Timer6Timer(); }); // start delay, monomode
    Timer7 = addTimer(10, [this] { Timer7Timer(); });   // monomode ray
}

void TBild3::FormCreate() {
    setCaption("Ausbreitung des Lichts in den Lichtwellenleitern");
    placeWindow();
    placeImage();
    // The labels and buttons already stand where the page table and addButton put them. The
    // surface is not painted here: every diagram paints it whole before it is first shown.
    Textseite = 1;
}

void TBild3::Button4Click() {
    backButtonClick();
}

void TBild3::resetForPage() {
    Button1->setEnabled(true);
    Button2->setEnabled(true);
    Button3->setEnabled(true);
}

// All seven timers are off by now: a running diagram, or a pending text, stops at the press.
void TBild3::onDiagramStart(const forms::Button* pressed) {
    for (forms::Button* start : {Button1, Button2, Button3}) {
        start->setEnabled(start != pressed);
    }
}

} // namespace kord::chapters
