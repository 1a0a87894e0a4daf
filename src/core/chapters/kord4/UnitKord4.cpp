// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnitKord4.h"

#include "Kord4Joining.h"
#include "chapters/framework/DrawingHelpers.h"

#include <array>

namespace kord::chapters {

using namespace UnitKord4;

namespace {

using enum forms::LabelStyle;

// The text page, at the positions the window gives its labels. Arial, heights in pixels.
constexpr std::array<PageLabel, 9> kPage{{
    {"Label1", 30, 16, 350, 25, "4. Verbinden von Lichtwellenleitern", 21, clBlue,
     Underline | WordWrap},
    {"Label2", 30, 56, 720, 25,
     "Die Lichtwellenleiter können lösbar oder nichtlösbar miteinander verbunden werden.", 19,
     clNavy, WordWrap},
    {"Label3", 30, 88, 720, 25, "Nichtlösbare Verbindungen sind: ", 19, clNavy, WordWrap},
    {"Label4", 30, 120, 720, 25,
     "- Kleben mittels eines Spezialklebstoffes mit gleicher Brechzahl wie der LWL-Kern,", 19,
     clNavy, WordWrap},
    {"Label5", 30, 152, 720, 25,
     "- Schweißen, d.h. Herstellen einer stoffschlüssigen Verbindung der Fasern;", 19, clNavy,
     WordWrap},
    {"Label6", 30, 184, 720, 25, "Lösbare Verbindungen sind:", 19, clNavy, WordWrap},
    {"Label7", 30, 216, 720, 25,
     "- Steckverbinder mit leider sehr vielen unterschiedlichen Steckertypen,", 19, clNavy,
     WordWrap},
    {"Label8", 30, 248, 720, 25,
     "- sogenannte Fingerspleiße für kurzzeitige Verbindungen unter Laborbedingungen.", 19, clNavy,
     WordWrap},
    {"Label9", 30, 296, 720, 45,
     "In diesem Abschnitt werden ihnen die unterschiedlichen Möglichkeiten der LWL-Ver- "
     "bindungen vorgestellt.",
     19, clNavy, WordWrap},
}};

// Five pixels below the white diagram panel, whose fill ends at row 540.
constexpr int kButtonTop = 545;
// The four buttons stand edge to edge: each left position is the previous one plus this width
// (125, 235, 345, 455), so a new width means new positions too.
constexpr int kButtonWidth = 110;
constexpr const char* kConnectorCaption = "Steckverbindung";

} // namespace

TBild4::TBild4(forms::Application& app) : ChapterScreen(app, UnitKord4::Textseite) {
    addLabels(kPage);
    Button1 =
        addButton("Button1", "Kleben", 125, kButtonTop, kButtonWidth, [this] { Button1Click(); });
    Button2 = addButton("Button2", "Schweißen", 235, kButtonTop, kButtonWidth,
                        [this] { Button2Click(); });
    Button3 = addButton("Button3", kConnectorCaption, 345, kButtonTop, kButtonWidth,
                        [this] { Button3Click(); });
    // Needs the pointer stored in Button3 just above, so the button has to be created first.
    connectorPages_ = addStageButton(Button3, Steckseite, 1);
    Button5 = addButton("Button5", "Zurück zum Menu", 455, kButtonTop, kButtonWidth,
                        [this] { Button5Click(); });
    setBackButton(Button5);

    Timer1 = addTimer(2000, [this] { Timer1Timer(); });
    Timer2 = addTimer(15, [this] { Timer2Timer(); });
    Timer3 = addTimer(25, [this] { Timer3Timer(); });
    Timer4 = addTimer(25, [this] { Timer4Timer(); });
    Timer5 = addTimer(25, [this] { Timer5Timer(); });
    // Intervals are in milliseconds and set the pace of welding: coating removal takes 166 drawing
    // ticks and one to hand back, 167 * 15 = about 2.5 s, while sliding takes 21 * 25 = about 0.5
    // s.
    Timer6 = addTimer(2000, [this] { Timer6Timer(); });
    Timer7 = addTimer(15, [this] { Timer7Timer(); });
    Timer8 = addTimer(25, [this] { Timer8Timer(); });
    Timer9 = addTimer(25, [this] { Timer9Timer(); });
    Timer10 = addTimer(2000, [this] { Timer10Timer(); });
}

// The page numbers outlive the screen instance, so a new screen sets them back to the text page
// and the first connector page.
void TBild4::FormCreate() {
    setCaption("Verbinden von Lichtwellenleitern");
    placeWindow();
    placeImage();
    canvas().setBrushColour(clSilver);
    canvas().FillRect(0, 0, 792, 573);
    Textseite = 1;
    Steckseite = 0;
}

void TBild4::Button1Click() {
    startJoining(kord4::Joint::Gluing);
}

void TBild4::Button2Click() {
    startJoining(kord4::Joint::Welding);
}

void TBild4::Button5Click() {
    backButtonClick();
}

// Phase 0 matches no step in sequencerStep, so a sequencer tick in this state draws nothing.
void TBild4::resetForPage() {
    Phase = 0;
    Zaehler = 0;
    Hub = 0;
    Button1->setEnabled(true);
    Button2->setEnabled(true);
}

// Gluing and welding each run once per press: the pressed button waits until another diagram
// has started. The connector pages enable both.
void TBild4::onDiagramStart(const forms::Button* pressed) {
    // If another button was pressed, both comparisons hold and both buttons become available. The
    // last sequencer step also enables its own start button again, so the same sequence can be
    // replayed.
    Button1->setEnabled(pressed != Button1);
    Button2->setEnabled(pressed != Button2);
}

void TBild4::startJoining(kord4::Joint joint) {
    const bool gluing = joint == kord4::Joint::Gluing;
    beginDiagram(gluing ? Button1 : Button2); // a running sequence stops here
    // Both sequences share these counters, and an interrupted run leaves them at any value, for
    // example Phase 5 with Zaehler at 12.
    Phase = 0;
    Zaehler = 0;
    Hub = 0;
    drawFibreSetup(joint);
    const kord4::JoiningTexts& texts = gluing ? kord4::gluingTexts() : kord4::weldingTexts();
    describe(texts.description);
    tell(texts.setUpSaid);
    // Step 1 must be set for the sequencer to get going: with Phase still 0 its ticks would fall
    // through to the default case and never advance.
    Phase = 1;
    (gluing ? Timer1 : Timer6)->setEnabled(true);
}

// The page heading from row `top` down, in its colour, and the white panel below.
void TBild4::drawDiagramFrame(int top, Colour colour, const char* heading, int underlineEnd) {
    draw::Surface& c = canvas();
    framework::drawHeading(c, heading, underlineEnd, colour, top);
    // The fibres lie inside this panel (x 10 to 784, rows 370 to 434), and the animations erase by
    // drawing in white, so its colour has to match theirs. The brush stays white afterwards;
    // callers set their own before writing text.
    c.setBrushColour(clWhite);
    c.FillRect(5, 300, 788, 540);
}

} // namespace kord::chapters
