// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "InputGate.h"
#include "forms/FrontEnd.h"

namespace kord::desktop {

// Shows the program's forms as Qt Widgets windows: a FormWindow for each form, with the
// accessible interfaces that name labels and drawing surfaces, and a gate that keeps input
// queued for a screen the user no longer sees from reaching it. Outlives every form it shows.
class DesktopFrontEnd : public forms::FrontEnd {
public:
    DesktopFrontEnd();

    std::unique_ptr<forms::FormView> viewFor(forms::Form& form) override;

private:
    InputGate inputGate_;
};

} // namespace kord::desktop
