// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/Rows.h"
#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Form.h"

#include <string>

namespace kordtest {

// Presses the visible window's button `nameOrCaption` (its name or its caption) as a click
// presses it; the test fails where the window has none.
inline void pressVisibleButton(kord::forms::Application& app, const std::string& nameOrCaption) {
    kord::forms::Form* form = app.activeForm();
    ASSERT_NE(form, nullptr);
    for (const auto& control : form->controls()) {
        auto* button = dynamic_cast<kord::forms::Button*>(control.get());
        if (button && button->isShowing() &&
            (button->name() == nameOrCaption || button->caption() == nameOrCaption)) {
            button->click();
            return;
        }
    }
    FAIL() << "no button " << nameOrCaption;
}

} // namespace kordtest
