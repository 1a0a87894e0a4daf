// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ImageControlWidget.h"

#include "ControlSync.h"
#include "PixelView.h"
#include "SurfacePlacement.h"
#include "desktop/accessibility/ScreenAnnouncer.h"

#include <QPaintEvent>
#include <QPainter>

namespace kord::desktop {

// Paints an image control from its drawing surface or, where it has none, from its picture. A
// change of the control repaints the whole widget, a change of the surface just the blocks that
// show the dirty pixels; both paths use SurfacePlacement, so the area invalidated matches the area
// painted.
ImageControlWidget::ImageControlWidget(QWidget* window, forms::ImageControl& image)
    : QWidget(window), image_(image) {
    setObjectName(QString::fromStdString(image.name()));
    controlChanged();
}

void ImageControlWidget::controlChanged() {
    syncControl(*this, image_);
    update();
}

void ImageControlWidget::surfaceChanged(const draw::DirtyRect& dirty) {
    // The control must have a surface when this is called.
    const draw::Surface& surface = *image_.surface();
    const SurfacePlacement placement(QSize(surface.width(), surface.height()), size(),
                                     devicePixelRatioF());
    // The dirty rectangle's right and bottom are exclusive: left 10 and right 14 make a width of
    // 4.
    update(placement.controlAreaOf(
        QRect(dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top)));
    announceChange(*this);
}

void ImageControlWidget::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (const draw::Surface* surface = image_.surface()) {
        // Device pixels per window pixel of what is painted on: the screen's, or a grab's.
        const QImage image = pixelView(surface->buffer());
        const SurfacePlacement placement(image.size(), size(),
                                         painter.device()->devicePixelRatioF());
        // Empty when the exposed area lies wholly in the margin around the surface.
        const QRect pixels = placement.surfacePixelsIn(event->rect());
        if (!pixels.isEmpty()) {
            painter.drawImage(placement.paintTarget(pixels), image, pixels);
        }
    } else if (const auto& picture = image_.picture()) {
        painter.drawImage(QPoint(0, 0), pixelView(*picture));
    }
}

} // namespace kord::desktop
