// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnitKord6.h"

#include "chapters/framework/DrawingHelpers.h"

#include <array>

namespace kord::chapters {

using namespace UnitKord6;

namespace {

using enum forms::LabelStyle;

// The text page. Arial throughout; heights are character heights in pixels.
constexpr std::array<PageLabel, 9> kPage{{
    {"Label1", 50, 50, 400, 25, "6. Messverfahren an Lichtwellenleitern", 21, clBlue, Underline},
    {"Label2", 50, 80, 720, 66,
     "An Lichtwellenleitern können vielfältige Messverfahren zur Anwendung kommen, deren Spektrum "
     "von der einfachen Dämpfungsmessung bis zu komplizierten spek- tralen Untersuchungen reicht.",
     19, clNavy, WordWrap},
    {"Label3", 50, 160, 400, 25, "Messverfahren an Lichtwellenleitern sind z.B.:", 19, clNavy,
     WordWrap},
    {"Label4", 50, 190, 550, 25, "- Leistungs- bzw. Pegel- und Dämpfungsmessung,", 19, clBlack,
     WordWrap},
    {"Label5", 50, 215, 550, 25, "- Messen der numerischen Apertur,", 19, clBlack, WordWrap},
    {"Label6", 50, 240, 550, 25, "- Fehlerortung bzw. Reflektometrie,", 19, clBlack, WordWrap},
    {"Label7", 50, 265, 550, 25, "- Bandbreiten- bzw. Wellenlängenmessung,", 19, clBlack, WordWrap},
    {"Label8", 50, 290, 550, 25, "- Messen des Brechzahlprofils von Gradientenfasern u.a..", 19,
     clBlack, WordWrap},
    {"Label9", 50, 350, 710, 66,
     "Hier werden ihnen einige dieser Messungen vorgestellt. Weitere Ausführungen zu den "
     "einzelnen Messverfahren finden sie in der einschlägigen Literatur.",
     19, clNavy, WordWrap},
}};

// The five buttons abut: each left edge is the previous one plus kButtonWidth (125 + 110 = 235),
// and the last, at 565, ends at 675. A new width means moving the left edges in the constructor
// too.
constexpr int kButtonTop = 545;
constexpr int kButtonWidth = 110;

} // namespace

TBild6::TBild6(forms::Application& app) : ChapterScreen(app, UnitKord6::Textseite) {
    addLabels(kPage);
    Button1 = addButton("Button1", "Dämpfungsmessung", 125, kButtonTop, kButtonWidth,
                        [this] { Button1Click(); });
    Button2 = addButton("Button2", "Numerische Apertur", 235, kButtonTop, kButtonWidth,
                        [this] { Button2Click(); });
    Button3 = addButton("Button3", "Fehlerortung", 345, kButtonTop, kButtonWidth,
                        [this] { Button3Click(); });
    Button4 = addButton("Button4", "Reflektometrie", 455, kButtonTop, kButtonWidth,
                        [this] { Button4Click(); });
    Button5 = addButton("Button5", "Zurück zum Menu", 565, kButtonTop, kButtonWidth,
                        [this] { Button5Click(); });
    setBackButton(Button5);
    attenuation_ = addStageButton(Button1, Seite, 2);
    aperture_ = addStageButton(Button2, Aperturstufe, 1);
    faultLocation_ = addStageButton(Button3, Ortungsstufe, 1);
    // Button4Click picks its page from Reflexstufe and moves the same button on through
    // reflectometry_, so button and integer must stay paired here.
    reflectometry_ = addStageButton(Button4, Reflexstufe, 2);

    Timer1 = addTimer(500, [this] { Timer1Timer(); });  // fault-location pulses
    Timer2 = addTimer(100, [this] { Timer2Timer(); });  // probe sweep
    Timer3 = addTimer(1000, [this] { Timer3Timer(); }); // aperture start and evaluation
    // Only a starting interval: reflectometryStep sets 250 to 2000 ms as the trace proceeds. A
    // step without its own interval keeps the previous one, so the 2000 set with the fibre-end
    // label also paces the ghost steps. The closing step puts 1000 back.
    Timer4 = addTimer(1000, [this] { Timer4Timer(); }); // reflectometry trace
    Timer5 = addTimer(2000, [this] { Timer5Timer(); }); // attenuation pages
}

void TBild6::FormCreate() {
    setCaption("Messverfahren an Lichtwellenleitern");
    placeWindow();
    placeImage();
    canvas().setBrushColour(clSilver);
    canvas().FillRect(0, 0, 792, 573);
    // These integers outlive the screen, so without the resets a new instance would start at the
    // stage and step an earlier one had reached.
    Textseite = 1;
    Ortungsstufe = 0;
    Reflexstufe = 0;
    Aperturstufe = 0;
    Schritt3 = 0;
    Seite = 0;
    Schritt4 = 0;
    Schritt5 = 0;
}

void TBild6::Button5Click() {
    backButtonClick();
}

void TBild6::resetForPage() {
    // The stage buttons are back at their first stage already; the timers' steps start over.
    Schritt3 = 0;
    // A finished example leaves 20 here: the table has steps 0 to 18, step 19 closes the example,
    // and Timer4Timer still adds one afterwards.
    Schritt4 = 0;
    Schritt5 = 0;
}

// Leaves the brush white and the font at 12 pt in titleColour. drawBackscatterFrame relies on that
// brush for its frame and the trace labels, while callers set their own font for what follows.
void TBild6::drawPanel(int top, int bottom, const char* title, Colour titleColour) {
    draw::Surface& c = canvas();
    c.setBrushColour(clWhite);
    c.FillRect(5, top, 788, bottom);
    c.setFontColour(titleColour);
    c.setFontSize(12);
    c.TextOut(30, top + 5, title);
}

// The pen style is left alone, so a caller that used dashes must go back to solid first, as
// drawReflectometer does. Its call from (385, 360) to (405, 340) centres the mirror on (395, 350),
// where the two optical paths meet.
void TBild6::drawBeamSplitter(int x1, int y1, int x2, int y2, int width) {
    draw::Surface& c = canvas();
    c.setPenColour(clFuchsia);
    c.setPenWidth(width);
    Linie(x1, y1, x2, y2);
    // Otherwise the strokes drawn next would keep the mirror's thickness, 3 pixels in the
    // reflectometer.
    c.setPenWidth(1);
    c.setPenColour(clBlack);
}

} // namespace kord::chapters
