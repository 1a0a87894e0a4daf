// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Button.h"
#include "draw/PixelBuffer.h"

#include <memory>

namespace kord::forms {

// A button that shows a glyph instead of a caption. The glyph holds two images of equal width
// side by side, the first for the enabled and the second for the disabled button; the colour
// of its bottom-left pixel is transparent.
class BitmapButton : public Button {
public:
    void setGlyph(std::shared_ptr<const draw::PixelBuffer> glyph) {
        glyph_ = std::move(glyph);
        changed();
    }
    const std::shared_ptr<const draw::PixelBuffer>& glyph() const { return glyph_; }

private:
    friend class Form;
    BitmapButton(Form& form, std::string name) : Button(form, std::move(name)) {}

    std::shared_ptr<const draw::PixelBuffer> glyph_;
};

} // namespace kord::forms
