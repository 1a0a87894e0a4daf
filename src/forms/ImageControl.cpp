// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageControl.h"

#include "PixelView.h"
#include "SurfaceAnnouncer.h"
#include "SurfacePlacement.h"

#include <QPaintEvent>
#include <QPainter>

namespace kord::forms {

ImageControl::ImageControl(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
}

ImageControl::~ImageControl() = default;

void ImageControl::setPicture(const QImage& picture) {
    // Once a surface exists, paintEvent draws that instead, so a picture set afterwards is stored
    // but not seen.
    picture_ = picture;
    update();
}

draw::Surface& ImageControl::canvas() {
    if (!surface_) {
        // The surface keeps this size when the control is resized later; SurfacePlacement then
        // relates the two sizes.
        surface_ = std::make_unique<draw::Surface>(width(), height());
        update();
    }
    return *surface_;
}

void ImageControl::present() {
    // Going through canvas() here would create a surface, which would replace the picture on
    // screen.
    if (!surface_) {
        return;
    }
    const draw::DirtyRect dirty = surface_->buffer().takeDirty();
    if (!dirty.empty()) {
        const SurfacePlacement placement(QSize(surface_->width(), surface_->height()), size(),
                                         devicePixelRatioF());
        // The right and bottom edges are exclusive: left 10 and right 15 give a width of 5,
        // columns 10 to 14. The result is in control coordinates, as update() expects.
        update(placement.controlAreaOf(
            QRect(dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top)));
        announceSurfaceChange(*this);
    }
}

void ImageControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (surface_) {
        // Device pixels per window pixel of what is painted on: the screen's, or a grab's.
        const QImage image = pixelView(surface_->buffer());
        const SurfacePlacement placement(image.size(), size(),
                                         painter.device()->devicePixelRatioF());
        // Only the surface pixels under the exposed area are drawn, so a small change doesn't
        // repaint the whole surface.
        const QRect pixels = placement.surfacePixelsIn(event->rect());
        if (!pixels.isEmpty()) {
            painter.drawImage(placement.paintTarget(pixels), image, pixels);
        }
    } else if (!picture_.isNull()) {
        painter.drawImage(QPoint(0, 0), picture_);
    }
}

} // namespace kord::forms
