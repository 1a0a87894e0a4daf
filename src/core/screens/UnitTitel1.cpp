// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnitTitel1.h"

#include "ScreenPictures.h"
#include "Unitautor1.h"
#include "forms/Application.h"
#include "forms/LabelRow.h"

namespace kord::screens {

namespace {

using enum forms::LabelStyle;

// Centred transparent labels, from back to front; the bevel goes between Label3 and Label4.
constexpr forms::LabelRow kTitles[]{
    {"Label2", 260, 150, 280, 45, "Lehrsystem", 40, clAqua, Bold | Centred},
    {"Label3", 260, 210, 280, 35, "Optoelektronik", 33, clAqua, Centred},
};
// The constructor reads these rows back by index, so a new row or another order has to be followed
// there. Label4 and Label5 cover 428 to 470 from the top, inside the bevel's 420 to 477; Label1
// ends at 375 and so lies over the photograph, which reaches down to 410.
constexpr forms::LabelRow kNotice[]{
    {"Label4", 110, 428, 580, 20,
     "Ein Lernprogramm zur Nachrichtenübertragung über Lichtwellenleiter", 16, clWindowText,
     Centred},
    {"Label5", 110, 450, 580, 20, "Weiter mit „Fortsetzen“, Ende mit „Beenden“.", 16, clWindowText,
     Centred},
    {"Label1", 90, 320, 620, 55, "Programm Kordalin", 44, clAqua, Bold | Centred},
};

} // namespace

TVorspann::TVorspann(forms::Application& app) : forms::Form(app) {
    setCaption("Lichtwellenleiter Vorspann");
    setColour(clSilver);
    setBorderStyle(forms::BorderStyle::Single);
    setCentredOnFirstShow(true);

    // From back to front: the photograph, the titles over it, the notice in its bevel.
    Image1 = add<forms::ImageControl>("Image1");
    Image1->setPicture(screenPictures().introPhotograph);
    Image1->setAccessibleName("Foto: ein Lehrgebäude in der Abenddämmerung");
    const std::vector<forms::Label*> titles = forms::createLabels(*this, kTitles);
    Label2 = titles[0];
    Label3 = titles[1];
    Bevel1 = add<forms::Bevel>("Bevel1");
    const std::vector<forms::Label*> notice = forms::createLabels(*this, kNotice);
    Label4 = notice[0];
    Label5 = notice[1];
    Label1 = notice[2];
    Button1 = add<forms::Button>("Button1", "Fortsetzen");
    Button2 = add<forms::Button>("Button2", "Beenden");
    Button1->onClick = [this] { Button1Click(); };
    Button2->onClick = [this] { Button2Click(); };
    // Enter leads on into the program rather than ending it.
    setDefaultButton(Button1);
}

// Places what the constructor made; the labels already have their bounds from their rows. The two
// buttons meet at 400 and together span 300 to 500, the middle of the 800 wide form.
void TVorspann::FormCreate() {
    setBounds(100, 50, 800, 600);
    Image1->setBounds(90, 10, 620, 400);
    Bevel1->setBounds(100, 420, 600, 57);
    Button1->setBounds(300, 500, 100, 25);
    Button2->setBounds(400, 500, 100, 25);
    Button1->setFocus();
}

// The title screen is shown before this one is hidden, so a window is visible throughout. Hiding
// instead of closing keeps the main window, and with it the program, alive.
void TVorspann::Button1Click() {
    Unitautor1::Titelbild = application().create<TTitelbild>();
    Unitautor1::Titelbild->Show();
    Hide();
}

void TVorspann::Button2Click() {
    Close();
}

} // namespace kord::screens
