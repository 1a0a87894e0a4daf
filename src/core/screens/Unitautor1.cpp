// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unitautor1.h"

#include "UnitLmenu.h"
#include "forms/Application.h"
#include "forms/LabelRow.h"

namespace kord::screens {

namespace {

using enum forms::LabelStyle;

// Centred transparent labels, in front of the bevel.
constexpr forms::LabelRow kLabels[]{
    {"Label1", 125, 150, 500, 60, "Kordalin", 48, clBlue, Bold | Centred},
    {"Label4", 260, 355, 273, 17, "Ausgabe Dezember 2026", 13, clYellow, Bold | Centred,
     "MS Sans Serif"},
    {"Label2", 50, 230, 700, 35, "Programm zur Erläuterung der Vorgänge der Nachrichtenübertragung",
     21, clWindowText, Centred},
    {"Label3", 50, 260, 700, 35, " auf Glasfaserkabeln (Lichtwellenleitern).", 21, clWindowText,
     Centred},
};

} // namespace

TTitelbild::TTitelbild(forms::Application& app) : forms::Form(app) {
    setCaption("Programm Kordalin");
    setColour(clBtnFace);
    setBorderStyle(forms::BorderStyle::Single);
    setCentredOnFirstShow(true);

    Image1 = add<forms::ImageControl>("Image1");
    Bevel1 = add<forms::Bevel>("Bevel1");
    const std::vector<forms::Label*> labels = forms::createLabels(*this, kLabels);
    // The indices follow the rows of `kLabels`, where Label4 comes second, not the numbers in the
    // names; reordering the rows means changing these lines too.
    Label1 = labels[0];
    Label4 = labels[1];
    Label2 = labels[2];
    Label3 = labels[3];
    Button1 = add<forms::Button>("Button1", "Start");
    Button1->onClick = [this] { Button1Click(); };
    setDefaultButton(Button1);
}

// The labels have their bounds from `kLabels`, so only the rest is placed here. The bevel covers
// 350 to 383 from the top and so frames Label4 at 355 to 372.
void TTitelbild::FormCreate() {
    setBounds(100, 50, 800, 600);
    Image1->setBounds(25, 25, 750, 550);
    Bevel1->setBounds(260, 350, 280, 33);
    Button1->setBounds(350, 500, 100, 25);
    Button1->setFocus();
}

// The menu is shown before this screen closes, so a window is visible throughout. Close() comes
// last, so nothing here touches the form after it.
void TTitelbild::Button1Click() {
    UnitLmenu::Menubild = application().create<TMenubild>();
    UnitLmenu::Menubild->Show();
    Close();
}

} // namespace kord::screens
