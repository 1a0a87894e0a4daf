// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Control.h"

namespace kord::forms {

// A lowered rectangular frame: dark on the top and left edges, light on the bottom and right.
class Bevel : public Control {
public:
    bool takesClicks() const override { return false; }

private:
    friend class Form;
    Bevel(Form& form, std::string name) : Control(form, std::move(name)) {}
};

} // namespace kord::forms
