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

// The title screen: the program's name and subject; "Start" leads to the chapter menu.
class TTitelbild : public forms::Form {
public:
    explicit TTitelbild(forms::Application& app);

    void FormCreate() override;

    forms::ImageControl* Image1;
    forms::Bevel* Bevel1;
    forms::Label* Label1;
    forms::Label* Label4;
    forms::Label* Label2;
    forms::Label* Label3;
    forms::Button* Button1;

private:
    void Button1Click();
};

namespace Unitautor1 {
inline forms::FormPointer<TTitelbild> Titelbild;
} // namespace Unitautor1

} // namespace kord::screens
