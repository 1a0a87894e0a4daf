// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "draw/Surface.h"

#include <QImage>
#include <QWidget>
#include <memory>

namespace kord::forms {

// An image control: shows a picture at its natural size from the top-left corner, or the
// drawing surface that comes into being, with the control's size at that moment, on the first
// drawing operation. Holding neither, it shows nothing of its own.
class ImageControl : public QWidget {
    Q_OBJECT
public:
    ImageControl(QWidget* parent, const QString& name);
    ~ImageControl() override;

    void setBounds(int left, int top, int width, int height) {
        setGeometry(left, top, width, height);
    }
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

    // The drawing surface, created at the first call.
    draw::Surface& canvas();
    bool hasCanvas() const { return surface_ != nullptr; }

    // Repaints the part of the surface that changed since the last call.
    void present();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    std::unique_ptr<draw::Surface> surface_;
};

} // namespace kord::forms
