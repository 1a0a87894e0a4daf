// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnitKord5.h"

#include <algorithm>
#include <array>

namespace kord::chapters {

using namespace UnitKord5;

namespace {

using enum forms::LabelStyle;

// The text page, in the order of the labels on the screen. Arial, heights in pixels.
constexpr std::array<PageLabel, 13> kPage{{
    {"Label1", 50, 25, 433, 25, "5. Zusatzdämpfung an LWL-Koppelstellen", 21, clBlue, Underline},
    {"Label2", 50, 60, 720, 66,
     "An den Koppelstellen der Lichtwellenleiter entstehen mehr oder weniger große Ver- luste der "
     "übertragenen Lichtleistung. Neben der durch die Art und Weise der Koppel- stelle bedingten "
     "Dämpfung kann durch Fehler und Ungenauigkeiten eine zusätzliche",
     19, clWindowText, WordWrap},
    {"Label3", 50, 125, 720, 45,
     "Dämpfung auftreten, die die Übertragungseigenschaften der Strecke z.T. bedeutend "
     "verschlechtert (sogenannte \"extrinsische\" bzw. \"intrinsische\" Verluste). ",
     19, clWindowText, WordWrap},
    {"Label4", 50, 180, 720, 45,
     "Die Fehler an Koppelstellen, die zu extrinsischen Verlusten mit einer oft sehr hohen "
     "Zusatzdämpfung führen können, sind z.B.:",
     19, clWindowText, WordWrap},
    {"Label5", 75, 225, 550, 23, "- axialer Versatz der Lichtwellenleiter;", 19, clWindowText,
     WordWrap},
    {"Label6", 75, 250, 550, 23, "- zu großer Abstand zwischen den LWL-Enden (Faserabstand);", 19,
     clWindowText, WordWrap},
    {"Label7", 75, 275, 550, 23, "- Verkippung, d.h.Winkel zwischen den Achsen der beiden LWL;", 19,
     clWindowText, WordWrap},
    {"Label8", 75, 300, 550, 23, "- Fehlwinkel zwischen den Stirnflächen der beiden LWL;", 19,
     clWindowText, WordWrap},
    {"Label10", 75, 325, 550, 23,
     "- verschmutzte bzw. beschädigte Stirnflächen der Steckverbinder.", 19, clWindowText,
     WordWrap},
    {"Label12", 50, 365, 720, 23,
     "Die Fehler an Koppelstellen, die zu intrinsischen Verlusten führen können, sind z.B.:", 19,
     clWindowText, WordWrap},
    {"Label9", 75, 390, 550, 23, "- unterschiedliche Kerndurchmesser bzw. LWL-Typen;", 19,
     clWindowText, WordWrap},
    {"Label13", 75, 415, 550, 23,
     "- Fresnelreflexion bzw. -streuung an den Stirnflächen der Fasern.", 19, clWindowText,
     WordWrap},
    {"Label11", 50, 450, 720, 45,
     "Im Folgenden sollen einige dieser Ursachen vorgestellt und ihre Einflüsse untersucht "
     "werden, ohne dass dabei Vollständigkeit erreicht wird (ausschl. extrinsische Verluste).",
     19, clWindowText, WordWrap},
}};

constexpr int kButtonTop = 545;
constexpr int kButtonWidth = 110;

// What a diagram button does to the screen before its own stage logic runs. Every button
// shows the drawing surface over the page and sends the other two buttons back to their first
// stage; they differ in what happens to the track bar and whether the tilt counter restarts.
enum class TrackBarOnStart {
    HideAtFive, // hidden, and back at 5 (which shows "5°")
    Keep,       // the fibre-gap set-up shows it itself
    Hide,       // hidden where it stands
};
struct Preparation {
    TrackBarOnStart trackBar;
    bool restartCounter;
};
// By diagram button: axial offset, fibre gap, tilt.
constexpr std::array<Preparation, 3> kPreparations{{
    {TrackBarOnStart::HideAtFive, false},
    {TrackBarOnStart::Keep, false},
    {TrackBarOnStart::Hide, true},
}};

constexpr int kTrackBarStart = 5;

} // namespace

TBild5::TBild5(forms::Application& app) : ChapterScreen(app, UnitKord5::Textseite) {
    addLabels(kPage);

    Button1 = addButton("Button1", "Axialer Versatz", 180, kButtonTop, kButtonWidth,
                        [this] { Button1Click(); });
    Button2 = addButton("Button2", "Faserabstand", 290, kButtonTop, kButtonWidth,
                        [this] { Button2Click(); });
    Button3 = addButton("Button3", "Verkippung", 400, kButtonTop, kButtonWidth,
                        [this] { Button3Click(); });
    Button4 = addButton("Button4", "Zurück zum Menu", 510, kButtonTop, kButtonWidth,
                        [this] { Button4Click(); });
    setBackButton(Button4);
    versatz_ = addStageButton(Button1, Versatzstufe, 1);
    abstand_ = addStageButton(Button2, Abstandsstufe, 2);
    kipp_ = addStageButton(Button3, Kippstufe, 4);

    // The angle chooser of the fibre-gap diagram: hidden and disabled until its set-up.
    StaticText1 = add<forms::StaticText>("StaticText1");
    StaticText1->setBounds(432, 472, 40, 20);
    StaticText1->setBackground(clWhite);
    StaticText1->setSingleBorder();
    StaticText1->setCentred();
    StaticText1->setTextFont("Arial", 16);
    StaticText1->setCaption("5°");
    StaticText1->hide();
    TrackBar1 = add<forms::TrackBar>("TrackBar1");
    TrackBar1->setBounds(264, 472, 150, 33);
    TrackBar1->setRange(5, 30);
    // Its prompt is drawn on the surface beside it; assistive technology reads it as its name.
    TrackBar1->setAccessibleName("Bitte zuerst auswählen: φA");
    TrackBar1->setUnit("°");
    TrackBar1->setPosition(kTrackBarStart);
    TrackBar1->onChange = [this] { TrackBar1Change(); };
    TrackBar1->setEnabled(false);
    TrackBar1->hide();
    StaticText1->raise();
    TrackBar1->raise();

    Timer1 = addTimer(100, [this] { Timer1Timer(); });  // axial offset
    Timer2 = addTimer(75, [this] { Timer2Timer(); });   // fibre gap
    Timer3 = addTimer(2000, [this] { Timer3Timer(); }); // delay between tilt steps
    Timer4 = addTimer(250, [this] { Timer4Timer(); });  // tilt
    Timer5 = addTimer(250, [this] { Timer5Timer(); });  // end-face angle
}

void TBild5::FormCreate() {
    setCaption("Zusatzdämpfung an Koppelstellen");
    placeWindow();
    placeImage();
    canvas().setBrushColour(clSilver);
    canvas().FillRect(0, 0, 792, 573);
    for (forms::Button* button : {Button1, Button2, Button3, Button4}) {
        button->move(button->left(), kButtonTop);
    }
    Versatzstufe = 0;
    Abstandsstufe = 0;
    Kippstufe = 0;
    Textseite = 1;
}

// Every timer has stopped. Those of the pressed button's own diagram are already off whenever
// the button can be pressed (it is disabled while its run or delay lasts), except for the
// running offset example, which the press pauses anyway.
void TBild5::onDiagramStart(const forms::Button* pressed) {
    const std::array<const forms::Button*, 3> diagramButtons{Button1, Button2, Button3};
    const auto found = std::find(diagramButtons.begin(), diagramButtons.end(), pressed);
    if (found == diagramButtons.end()) {
        return;
    }
    const Preparation& p = kPreparations[static_cast<std::size_t>(found - diagramButtons.begin())];
    if (p.trackBar != TrackBarOnStart::Keep) {
        TrackBar1->hide();
        StaticText1->hide();
    }
    if (p.trackBar == TrackBarOnStart::HideAtFive) {
        TrackBar1->setPosition(kTrackBarStart);
    }
    if (p.restartCounter) {
        Zaehler = 0;
    }
}

void TBild5::Button4Click() {
    backButtonClick();
}

void TBild5::resetForPage() {
    // The surface keeps its picture and the timers their intervals; the angle chooser goes
    // away and back to 5.
    StaticText1->hide();
    TrackBar1->hide();
    TrackBar1->setPosition(kTrackBarStart);
}

void TBild5::unendlich(int x, int y) {
    canvas().Ellipse(x, y - 7, x + 7, y);
    canvas().Ellipse(x + 7, y - 7, x + 14, y);
}

} // namespace kord::chapters
