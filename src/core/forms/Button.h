// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Control.h"

#include <functional>
#include <string>
#include <string_view>

namespace kord::forms {

// A push button; onClick runs when it is pressed (by a click, Space while it has the focus,
// Enter as its form's focused or default button, or click()).
class Button : public Control {
public:
    void setCaption(std::string_view caption);
    const std::string& caption() const { return caption_; }
    bool isDefault() const;

    bool takesFocus() const override { return true; }
    void keyPressed(Key key) override;

    // Presses the button, if it is enabled: onClick runs, then what it drew is shown.
    void click();

    std::function<void()> onClick;

protected:
    friend class Form;
    Button(Form& form, std::string name, std::string_view caption = {});

private:
    std::string caption_;
};

} // namespace kord::forms
