// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "BevelWidget.h"

#include "ControlSync.h"
#include "draw/Colour.h"

#include <QPainter>

namespace kord::desktop {

// Mirrors a form's bevel as a frame of one-pixel lines and lets mouse input pass through; the
// bevel is held by reference and must outlive the widget.
BevelWidget::BevelWidget(QWidget* window, const forms::Bevel& bevel)
    : QWidget(window), bevel_(bevel) {
    setObjectName(QString::fromStdString(bevel.name()));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    controlChanged();
}

void BevelWidget::controlChanged() {
    syncControl(*this, bevel_);
}

void BevelWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(QColor::fromRgb(static_cast<QRgb>(clGray)));
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(QColor::fromRgb(static_cast<QRgb>(clWhite)));
    // Starting at 1 leaves the bottom-left and top-right corners grey: at 10 by 6, this line
    // covers x 1 to 9 at y 5.
    painter.drawLine(1, bottom, right, bottom);
    painter.drawLine(right, 1, right, bottom);
}

} // namespace kord::desktop
