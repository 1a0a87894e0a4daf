// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StaticText.h"

namespace kord::forms {

// Like the other setters, it reports a change even when the value is the same as before.
void StaticText::setCaption(std::string_view caption) {
    caption_ = caption;
    changed();
}

void StaticText::setBackground(Colour colour) {
    background_ = colour;
    changed();
}

// The class has no call that brings the sunken border back, nor one that undoes setCentred.
void StaticText::setSingleBorder() {
    singleBorder_ = true;
    changed();
}

void StaticText::setCentred() {
    centred_ = true;
    changed();
}

void StaticText::setTextFont(std::string_view name, int pixelHeight) {
    fontName_ = name;
    pixelHeight_ = pixelHeight;
    changed();
}

} // namespace kord::forms
