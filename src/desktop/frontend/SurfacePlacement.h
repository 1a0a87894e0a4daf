// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

namespace kord::desktop {

// Where a drawing surface stands in its control on a screen with `ratio` device pixels per
// window pixel. Each surface pixel becomes a whole square block of device pixels, never a
// blend or a block of uneven size: the block's side is the largest whole number not above the
// ratio (at least 1). The control, scaled by that factor with the surface at its top-left
// corner, is centred in the control's device pixels.
class SurfacePlacement {
public:
    SurfacePlacement(QSize surface, QSize control, qreal ratio);

    int factor() const { return factor_; }
    // The surface's top-left corner in the control's device pixels.
    QPoint offset() const { return offset_; }

    // The surface pixels (clipped to the surface) that lie in `area` of the control, in window
    // pixels; rounded outwards.
    QRect surfacePixelsIn(const QRect& area) const;
    // The control's area, in window pixels, that shows `pixels` of the surface; rounded outwards.
    QRect controlAreaOf(const QRect& pixels) const;
    // The same area in window pixels as exact fractions, for painting `pixels` there.
    QRectF paintTarget(const QRect& pixels) const;

private:
    QSize surface_;
    qreal ratio_;
    int factor_;
    QPoint offset_;
};

} // namespace kord::desktop
