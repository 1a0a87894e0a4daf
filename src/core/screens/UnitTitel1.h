// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Bevel.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/FormPointer.h"
#include "forms/ImageControl.h"
#include "forms/Label.h"

namespace kord::screens {

// The intro screen and the program's main window: the photograph with the program's name,
// a short notice, "Fortsetzen" to the title screen and "Beenden" to end the program.
class TVorspann : public forms::Form {
public:
    explicit TVorspann(forms::Application& app);

    void FormCreate() override;

    forms::ImageControl* Image1;
    forms::Label* Label2;
    forms::Label* Label3;
    forms::Bevel* Bevel1;
    forms::Label* Label4;
    forms::Label* Label5;
    forms::Label* Label1;
    forms::Button* Button1;
    forms::Button* Button2;

private:
    void Button1Click();
    void Button2Click();
};

namespace UnitTitel1 {
inline forms::FormPointer<TVorspann> Vorspann;
} // namespace UnitTitel1

} // namespace kord::screens
