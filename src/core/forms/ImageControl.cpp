// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageControl.h"

namespace kord::forms {

// Shows a shared picture or a surface made on demand. Drawing on the surface returned by canvas()
// is reported to the view by present(), which passes on only the changed area.
ImageControl::ImageControl(Form& form, std::string name) : Control(form, std::move(name)) {}

ImageControl::~ImageControl() = default;

void ImageControl::setPicture(std::shared_ptr<const draw::PixelBuffer> picture) {
    picture_ = std::move(picture);
    changed();
}

draw::Surface& ImageControl::canvas() {
    if (!surface_) {
        // A later setBounds leaves the surface at this size.
        surface_ = std::make_unique<draw::Surface>(width(), height());
        changed();
    }
    return *surface_;
}

void ImageControl::present() {
    if (!surface_) {
        return;
    }
    const draw::DirtyRect dirty = surface_->buffer().takeDirty();
    if (!dirty.empty() && view()) {
        view()->surfaceChanged(dirty);
    }
}

} // namespace kord::forms
