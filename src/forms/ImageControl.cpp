#include "ImageControl.h"

#include "SurfaceAnnouncer.h"

#include <QPaintEvent>
#include <QPainter>

namespace kord::forms {

ImageControl::ImageControl(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
}

ImageControl::~ImageControl() = default;

void ImageControl::setPicture(const QImage& picture) {
    picture_ = picture;
    update();
}

draw::Surface& ImageControl::canvas() {
    if (!surface_) {
        surface_ = std::make_unique<draw::Surface>(width(), height());
        update();
    }
    return *surface_;
}

void ImageControl::present() {
    if (!surface_) {
        return;
    }
    const draw::DirtyRect dirty = surface_->buffer().takeDirty();
    if (!dirty.empty()) {
        update(dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top);
        announceSurfaceChange(*this);
    }
}

void ImageControl::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (surface_) {
        const QRect area = event->rect();
        painter.drawImage(area.topLeft(), surface_->image(), area);
    } else if (!picture_.isNull()) {
        painter.drawImage(QPoint(0, 0), picture_);
    }
}

} // namespace kord::forms
