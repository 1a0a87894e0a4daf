// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Control.h"
#include "draw/PixelBuffer.h"
#include "draw/Surface.h"

#include <memory>

namespace kord::forms {

// An image control: shows a picture at its natural size from the top-left corner, or the
// drawing surface that comes into being, with the control's size at that moment, on the first
// drawing operation. Holding neither, it shows nothing of its own.
class ImageControl : public Control {
public:
    ~ImageControl() override;

    void setPicture(std::shared_ptr<const draw::PixelBuffer> picture);
    const std::shared_ptr<const draw::PixelBuffer>& picture() const { return picture_; }

    // The drawing surface, created at the first call.
    draw::Surface& canvas();
    bool hasCanvas() const { return surface_ != nullptr; }
    // The surface, or null before the first drawing.
    const draw::Surface* surface() const { return surface_.get(); }

    // Shows the part of the surface that changed since the last call.
    void present();

private:
    friend class Form;
    ImageControl(Form& form, std::string name);

    std::shared_ptr<const draw::PixelBuffer> picture_;
    std::unique_ptr<draw::Surface> surface_;
};

} // namespace kord::forms
