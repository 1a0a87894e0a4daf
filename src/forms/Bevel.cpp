// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Bevel.h"

#include "draw/Colour.h"

#include <QPainter>

namespace kord::forms {

// Draws a one-pixel frame along the inside of the widget's edges and lets mouse events through to
// what lies beneath.
Bevel::Bevel(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Bevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int right = width() - 1;
    const int bottom = height() - 1;
    painter.setPen(QColor::fromRgb(static_cast<QRgb>(clGray)));
    painter.drawLine(0, 0, right, 0);
    painter.drawLine(0, 0, 0, bottom);
    painter.setPen(QColor::fromRgb(static_cast<QRgb>(clWhite)));
    // The light lines start at 1, so the bottom-left and top-right corners stay dark.
    painter.drawLine(1, bottom, right, bottom);
    painter.drawLine(right, 1, right, bottom);
}

} // namespace kord::forms
