// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnitKord2.h"

#include "Kord2Picture.h"

#include <array>

namespace kord::chapters {

namespace {

using enum forms::LabelStyle;

// The text page. Arial throughout; heights are character heights in pixels.
constexpr std::array<PageLabel, 6> kPage{{
    {"Label1", 50, 25, 673, 25, "2. Aufbau der Lichtwellenleiter", 21, clBlue, Underline},
    {"Label2", 50, 80, 670, 40,
     "In diesem Abschnitt werden die verschiedenen Typen der Lichtwellenleiter und die we- "
     "sentlichen Unterschiede ihres Aufbaus vorgestellt.",
     16, clNavy, Bold | WordWrap},
    {"Label4", 50, 120, 670, 58,
     "Ein Lichtwellenleiter setzt sich aus dem Kern und dem Mantel zusammen.  Beide beste- hen "
     "aus Glas mit unterschiedlicher Brechzahl, die schon bei der Herstellung untrennbar "
     "miteinander verbunden werden. ",
     16, clNavy, Bold | WordWrap},
    {"Label5", 50, 178, 670, 58,
     "Dazu wird im Brennofen ein zylindrischer Glasblock mit mehreren Zentimetern Durch- messer "
     "erzeugt, der bereits das Brechzahlprofil des zukünftigen Lichtwellenleiters be- sitzt. Aus "
     "diesem wird dann in einem Lichtbogen der LWL gezogen.",
     16, clNavy, Bold | WordWrap},
    {"Label6", 50, 236, 670, 58,
     "Außen wird der LWL mit einer meistens durchsichtigen Plasthülle, dem sogenannten "
     "Primärcoating überzogen. Darüber befinden sich dann Schichten zum Schutz gegen Druck- und "
     "Zugbelastung.",
     16, clNavy, Bold | WordWrap},
    {"Label3", 50, 400, 670, 50,
     "Hier werden noch keine Ausführungen über die Wirkmechanismen gemacht. Sehen sie sich dazu "
     "bitte die anderen Abschnitte an.",
     16, clRed, Bold | WordWrap},
}};

// The four buttons stand in one row without gaps: each left edge is the previous one plus
// kButtonWidth, 180, 290, 400, 510, so a new width needs new left edges as well.
constexpr int kButtonTop = 545;
constexpr int kButtonWidth = 110;

} // namespace

// The page flag handed to the base class belongs to UnitKord6, not to a unit of this chapter. The
// button names given here are the ones that the tour and the handout commands press.
TBild2::TBild2(forms::Application& app) : ChapterScreen(app, UnitKord6::Textseite) {
    addLabels(kPage);
    Button1 = addButton("Button1", "Stufenindex-LWL", 180, kButtonTop, kButtonWidth,
                        [this] { Button1Click(); });
    Button2 = addButton("Button2", "Gradientenindex-LWL", 290, kButtonTop, kButtonWidth,
                        [this] { Button2Click(); });
    Button3 = addButton("Button3", "Monomode-LWL", 400, kButtonTop, kButtonWidth,
                        [this] { Button3Click(); });
    Button4 = addButton("Button4", "Zurück zum Menü", 510, kButtonTop, kButtonWidth,
                        [this] { Button4Click(); });
    // Has to follow the addButton call that sets Button4, because the pointer holds nothing usable
    // before it.
    setBackButton(Button4);
}

void TBild2::FormCreate() {
    setCaption("Aufbau der Lichtwellenleiter");
    placeWindow();
    placeImage();
    // Unlike the other chapters the image control stands over the page from the start; it
    // holds no bitmap until the first picture, so the page shows through.
    Image1->show();
    // 1 stands for the text page; setting it here makes a new form start there, whatever value the
    // flag held before.
    Textseite = 1;
}

// The number passed on is the position in kord2::pictures(), so the order of that table decides
// what each button shows.
void TBild2::Button1Click() {
    showPicture(Button1, 0);
}

void TBild2::Button2Click() {
    showPicture(Button2, 1);
}

void TBild2::Button3Click() {
    showPicture(Button3, 2);
}

void TBild2::Button4Click() {
    backButtonClick();
}

// Draws a picture in one go, without timers, entirely from its table entry. Button2, for example,
// passes 1 and gets the graded-index entry: its coreTop is 180, and the mirror across row 200 puts
// the lower core edge at 400 - 180 = 220. The index must be 0, 1 or 2, as the array access does
// not check it, and a negative one would become a huge value in the cast.
void TBild2::showPicture(forms::Button* pressed, int index) {
    beginDiagram(pressed);
    // A reference into the constant table, which outlives the screen, so the texts need no copy.
    const kord2::FibrePicture& picture = kord2::pictures()[static_cast<std::size_t>(index)];
    drawFibrePicture(picture);
    // The description carries the full wording and its spoken formulas, while said is a single
    // sentence; both come from the entry just drawn, so words and picture cannot drift apart here.
    describe(picture.description);
    tell(picture.said);
}

} // namespace kord::chapters
