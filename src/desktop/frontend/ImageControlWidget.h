// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/FrontEnd.h"
#include "forms/ImageControl.h"

#include <QWidget>

namespace kord::desktop {

// Shows an image control: its picture at its natural size from the top-left corner, or its
// drawing surface, every surface pixel a whole block of device pixels (SurfacePlacement).
class ImageControlWidget : public QWidget, public forms::ControlView {
    Q_OBJECT
public:
    ImageControlWidget(QWidget* window, forms::ImageControl& image);

    forms::ImageControl& image() const { return image_; }
    void controlChanged() override;
    void surfaceChanged(const draw::DirtyRect& changed) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    forms::ImageControl& image_;
};

} // namespace kord::desktop
