// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Control.h"
#include "LabelLayout.h"
#include "draw/Colour.h"
#include "draw/GlyphTable.h"

#include <string>
#include <string_view>
#include <vector>

namespace kord::forms {

// A static text of fixed size: one font, one colour, left-aligned or centred, optionally on a
// transparent background and wrapped at blanks (a hyphen followed by a blank, written into a
// text, is such a place). Its lines and its width are laid out from the glyph table, alike in
// every front end: a line too long for the label runs on past its right edge, as far as its
// window leaves room.
class Label : public Control {
public:
    void setCaption(std::string_view caption);
    const std::string& caption() const { return caption_; }
    void setLabelFont(std::string_view name, int pixelHeight, bool bold = false,
                      bool underline = false);
    const std::string& fontName() const { return fontName_; }
    int pixelHeight() const { return pixelHeight_; }
    bool bold() const { return bold_; }
    bool underline() const { return underline_; }
    const draw::GlyphFace& face() const { return *face_; }
    void setColour(Colour colour);
    Colour colour() const { return colour_; }
    void setCentred(bool centred);
    bool centred() const { return centred_; }
    void setTransparent(bool transparent);
    bool transparent() const { return transparent_; }
    void setWordWrap(bool wrap);
    void setBounds(int left, int top, int width, int height) override;
    bool takesClicks() const override { return false; }
    // The width the label was given; width() is the width it is shown in (see layout()).
    int boundsWidth() const override { return boundsWidth_; }

    // The lines as they are shown: wrapped in the label's width, or, where that would give more
    // lines than the label's height shows, in the room its window leaves to its right; the line
    // height and the width they need.
    const LabelLayout& layout() const { return layout_; }
    const std::vector<std::string>& lines() const { return layout_.lines; }
    int visibleLineCount() const { return layout_.visibleLines; }

private:
    friend class Form;
    Label(Form& form, std::string name);
    // Lays the caption out anew and widens the label where a line needs it, within the room.
    void relayOut();

    std::string caption_;
    std::string fontName_;
    int pixelHeight_ = 0;
    bool bold_ = false;
    bool underline_ = false;
    const draw::GlyphFace* face_ = nullptr;
    int boundsWidth_ = 0;
    Colour colour_ = clWindowText;
    bool centred_ = false;
    bool transparent_ = false;
    bool wordWrap_ = false;
    LabelLayout layout_;
};

} // namespace kord::forms
