// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Button.h"

#include "Application.h"
#include "Form.h"

namespace kord::forms {

Button::Button(Form& form, std::string name, std::string_view caption)
    : Control(form, std::move(name)), caption_(caption) {}

void Button::setCaption(std::string_view caption) {
    caption_ = caption;
    changed();
}

bool Button::isDefault() const {
    return form().defaultButton() == this;
}

void Button::keyPressed(Key key) {
    if (key == Key::Space) {
        click();
    }
}

void Button::click() {
    if (!isEnabled()) {
        return;
    }
    // The handler may close the form; the application outlives it.
    form().learnerActed();
    Application& app = form().application();
    if (onClick) {
        onClick();
    }
    app.presentChanges();
}

} // namespace kord::forms
