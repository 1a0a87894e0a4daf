// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Label.h"

#include "Form.h"
#include "draw/GlyphText.h"

namespace kord::forms {

// Setters that affect the lines end in relayOut(), which computes the layout and the shown width;
// colour and transparency only notify the view. The constructor sets a font first because
// relayOut() dereferences face_, which is null until then.
Label::Label(Form& form, std::string name) : Control(form, std::move(name)) {
    setLabelFont("MS Sans Serif", 11);
}

void Label::setBounds(int left, int top, int width, int height) {
    // Kept apart from the shown width, so that a label widened for a long caption shrinks back for
    // a short one.
    boundsWidth_ = width;
    Control::setBounds(left, top, width, height);
    relayOut();
}

void Label::setCaption(std::string_view caption) {
    caption_ = caption;
    relayOut();
}

void Label::setLabelFont(std::string_view name, int pixelHeight, bool bold, bool underline) {
    fontName_ = name;
    pixelHeight_ = pixelHeight;
    bold_ = bold;
    underline_ = underline;
    face_ = &draw::faceFor({draw::familyNamed(name), pixelHeight, bold});
    relayOut();
}

void Label::setColour(Colour colour) {
    colour_ = colour;
    changed();
}

void Label::setCentred(bool centred) {
    centred_ = centred;
    relayOut();
}

void Label::setTransparent(bool transparent) {
    transparent_ = transparent;
    changed();
}

void Label::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    relayOut();
}

void Label::relayOut() {
    // In a client area 792 wide, a label at left 700 has 92 pixels of room.
    layout_ = layOutLabel({caption_, *face_, wordWrap_, centred_},
                          {boundsWidth_, height(), form().clientWidth() - left()});
    setShownWidth(layout_.width);
    changed();
}

} // namespace kord::forms
