// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SurfacePlacement.h"

#include <QtMath>
#include <algorithm>

namespace kord::desktop {

namespace {

// A ratio such as 2 may arrive as 1.9999999: whole factors must not lose a step to rounding.
constexpr qreal kSlack = 1e-6;

} // namespace

SurfacePlacement::SurfacePlacement(QSize surface, QSize control, qreal ratio)
    : surface_(surface), ratio_(ratio),
      factor_(std::max(1, static_cast<int>(std::floor(ratio + kSlack)))) {
    const int spareWidth = qFloor(control.width() * ratio + kSlack) - control.width() * factor_;
    const int spareHeight = qFloor(control.height() * ratio + kSlack) - control.height() * factor_;
    // Below one device pixel per window pixel the surface cannot shrink: it keeps its top-left
    // corner and is cut off at the right and bottom, like a window larger than its screen.
    offset_ = QPoint(std::max(0, spareWidth / 2), std::max(0, spareHeight / 2));
}

QRect SurfacePlacement::surfacePixelsIn(const QRect& area) const {
    const int left = qFloor((area.left() * ratio_ - offset_.x()) / factor_);
    const int top = qFloor((area.top() * ratio_ - offset_.y()) / factor_);
    const int right = qCeil(((area.right() + 1) * ratio_ - offset_.x()) / factor_);
    const int bottom = qCeil(((area.bottom() + 1) * ratio_ - offset_.y()) / factor_);
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1))
        .intersected(QRect(QPoint(0, 0), surface_));
}

QRect SurfacePlacement::controlAreaOf(const QRect& pixels) const {
    const QRectF target = paintTarget(pixels);
    const int left = qFloor(target.left() + kSlack);
    const int top = qFloor(target.top() + kSlack);
    const int right = qCeil(target.right() - kSlack);
    const int bottom = qCeil(target.bottom() - kSlack);
    return QRect(left, top, right - left, bottom - top);
}

QRectF SurfacePlacement::paintTarget(const QRect& pixels) const {
    const QPointF topLeft = QPointF(offset_ + pixels.topLeft() * factor_) / ratio_;
    return QRectF(topLeft, QSizeF(pixels.size() * factor_) / ratio_);
}

} // namespace kord::desktop
