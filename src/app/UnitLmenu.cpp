// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnitLmenu.h"

#include "MenuGlyph.h"
#include "UnitTitel1.h"
#include "Unitautor1.h"
#include "chapters/framework/ChapterScreen.h"
#include "chapters/framework/ChapterTable.h"
#include "forms/Application.h"
#include "forms/LabelRow.h"

namespace kord::app {

namespace {

// Builds the chapter menu from tables and moves between it and the chapters. The constructor makes
// the labels and then the buttons, whose clicks lead to openChapter() or, for the last one, to
// Close(). openChapter() only hides the menu and gives the chapter a callback that shows it again,
// so the menu form must outlive the chapter. When the menu is really closed, FormClose() passes
// the closing on to the title forms.
struct MenuLabel {
    const char* name;
    int top, width, height;
    const char* caption;
    int pixelHeight;
    bool bold;
};

// The buttons are 25 wide and so end at 24 + 25 = 49, which leaves 15 pixels before the labels.
// Their tops in kButtonTops follow the labels beside them: a chapter's button starts one pixel
// higher than its label (9 beside 10), the last one three (514 beside 517).
constexpr int kLabelLeft = 64;
constexpr int kButtonLeft = 24;

// Chapter titles in 19 px, sub-topics in bold 16 px.
constexpr std::array<MenuLabel, 23> kLabels{{
    {"Label1", 10, 521, 24, "1.Grundlagen der  Wirkungsweise der Lichtwellenleiter", 19, false},
    {"Label2", 40, 273, 24, "2.  Aufbau der Lichtwellenleiter", 19, false},
    {"Label9", 65, 225, 20, "2.1. Stufenindexfaser", 16, true},
    {"Label22", 85, 225, 20, "2.2. Gradientenindexfaser", 16, true},
    {"Label23", 105, 225, 20, "2.3. Monomodefaser", 16, true},
    {"Label3", 135, 537, 24, "3. Ausbreitung des Lichtes in den Lichtwellenleitern", 19, false},
    {"Label11", 160, 225, 20, "3.1. Stufenindexfaser", 16, true},
    {"Label12", 180, 225, 20, "3.2. Gradientenindexfaser", 16, true},
    {"Label13", 200, 225, 20, "3.3. Monomodefaser", 16, true},
    {"Label4", 225, 545, 24, "4. Verbinden von Lichtwellenleitern", 19, false},
    {"Label7", 250, 377, 20, "4.1. Kleben von Lichtwellenleitern", 16, true},
    {"Label8", 270, 385, 20, "4.2. Schweißen von Lichtwellenleitern", 16, true},
    {"Label10", 290, 225, 20, "4.3. Steckverbindungen", 16, true},
    {"Label5", 315, 553, 24, "5. Zusatzdämpfung an Koppelstellen", 19, false},
    {"Label15", 340, 169, 20, "5.1. axialer Versatz", 16, true},
    {"Label16", 360, 169, 20, "5.2. Faserabstand", 16, true},
    {"Label17", 380, 169, 20, "5.3. Verkippung", 16, true},
    {"Label6", 405, 561, 24, "6. Messverfahren an Lichtwellenleitern", 19, false},
    {"Label18", 430, 265, 20, "6.1. Dämpfungsmessungen", 16, true},
    {"Label19", 450, 329, 20, "6.2. Messen der numerischen Apertur", 16, true},
    {"Label20", 470, 225, 20, "6.3. Fehlerortung", 16, true},
    {"Label21", 490, 225, 20, "6.4. Reflektometrie", 16, true},
    {"Label14", 517, 177, 24, "Programm beenden", 19, false},
}};

// BitBtn1 ... BitBtn6 open chapters 1 ... 6; BitBtn7 ends the program.
constexpr std::array<int, 7> kButtonTops{9, 39, 134, 224, 314, 404, 514};
// The label beside each button says what it does: a screen reader names the button by it.
constexpr std::array<const char*, 7> kButtonLabels{"Label1", "Label2", "Label3", "Label4",
                                                   "Label5", "Label6", "Label14"};

} // namespace

TMenubild::TMenubild(forms::Application& app) : forms::Form(app) {
    setCaption(QStringLiteral("Lichtwellenleiter Menu"));
    setColour(clBtnFace);
    setBorderStyle(forms::BorderStyle::SingleWithClose);
    setCentredOnFirstShow(true);

    // The labels must exist before the buttons, because each button looks up its label by name to
    // take over the caption.
    for (const MenuLabel& row : kLabels) {
        forms::createLabel(this, {row.name, kLabelLeft, row.top, row.width, row.height, row.caption,
                                  row.pixelHeight, row.bold, false, clWindowText, false, false,
                                  "Arial", false});
    }
    const QImage glyph = menuGlyph();
    // The index ties three things together: button i uses entry i of kButtonTops and of
    // kButtonLabels, so both tables need an entry for every button.
    for (std::size_t i = 0; i < BitBtn.size(); ++i) {
        auto* button = new forms::BitmapButton(this, QStringLiteral("BitBtn%1").arg(i + 1));
        button->setGlyph(glyph);
        button->setBounds(kButtonLeft, kButtonTops[i], 25, i == 0 ? 24 : 25);
        // The result of findChild() is used unchecked, so every name in kButtonLabels must also
        // stand in kLabels.
        button->setAccessibleName(
            findChild<forms::Label*>(QLatin1String(kButtonLabels[i]))->caption());
        BitBtn[i] = button;
    }
    // Chapters count from 1 and the array from 0: BitBtn[0], named BitBtn1, opens chapter 1. The
    // number is captured by value, since the loop variable is gone when the click comes.
    for (int number = 1; number <= 6; ++number) {
        BitBtn[number - 1]->onClick = [this, number] { openChapter(number); };
    }
    BitBtn[6]->onClick = [this] { Close(); };
    setDefaultButton(BitBtn[0]);
}

void TMenubild::FormCreate() {
    setBounds(100, 50, 800, 600);
    BitBtn[0]->setFocus();
}

// Takes 1 to 6 and does not check it: the number less one is the index into the chapter table. It
// also works when the menu has never been shown, which is how startProgram() opens a chapter
// directly.
void TMenubild::openChapter(int number) {
    Hide();
    // Forms closed earlier are disposed of before the next chapter is made, so visiting many
    // chapters does not pile them up. The menu is hidden, not closed, and so stays.
    application().disposeClosedForms();
    chapters::ChapterScreen* chapter = chapters::chapterTable()[number - 1].open(application());
    // The way back is set before the chapter is shown, so it is in place however soon the chapter
    // closes.
    chapter->setReturnToMenu([this] { Show(); });
    chapter->Show();
}

void TMenubild::FormClose() {
    // The intro is the main window and may be hidden at this point; without closing it the program
    // would run on with no window, as main() turns off quitting with the last one. Either form may
    // not exist, hence the checks.
    if (UnitTitel1::Vorspann) {
        UnitTitel1::Vorspann->Close();
    }
    if (Unitautor1::Titelbild) {
        Unitautor1::Titelbild->Close();
    }
}

} // namespace kord::app
