// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Control.h"
#include "draw/Colour.h"

#include <optional>
#include <string>
#include <string_view>

namespace kord::forms {

// A single-line text in a sunken border, or in a single black line (setSingleBorder).
class StaticText : public Control {
public:
    void setCaption(std::string_view caption);
    const std::string& caption() const { return caption_; }

    // Fills the background in `colour`; without, the window shows through.
    void setBackground(Colour colour);
    std::optional<Colour> background() const { return background_; }
    void setSingleBorder();
    bool singleBorder() const { return singleBorder_; }
    void setCentred();
    bool centred() const { return centred_; }
    void setTextFont(std::string_view name, int pixelHeight);
    // Empty until setTextFont: the window's font.
    const std::string& fontName() const { return fontName_; }
    int pixelHeight() const { return pixelHeight_; }

private:
    friend class Form;
    StaticText(Form& form, std::string name) : Control(form, std::move(name)) {}

    std::string caption_;
    std::optional<Colour> background_;
    bool singleBorder_ = false;
    bool centred_ = false;
    std::string fontName_;
    int pixelHeight_ = 0;
};

} // namespace kord::forms
