// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StaticText.h"

#include "forms/Fonts.h"

#include <QPalette>

namespace kord::forms {

StaticText::StaticText(QWidget* parent, const QString& name) : QLabel(parent) {
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

void StaticText::setBackground(Colour colour) {
    QPalette palette = this->palette();
    // QColor::fromRgb ignores the top byte, so a colour with zero there is still painted opaque.
    palette.setColor(QPalette::Window, QColor::fromRgb(static_cast<QRgb>(colour)));
    setPalette(palette);
    // Changing the palette alone paints nothing: the Window role shows only once the label fills
    // its own background.
    setAutoFillBackground(true);
}

void StaticText::setSingleBorder() {
    setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(1);
    QPalette palette = this->palette();
    // A plain box frame is drawn in the WindowText colour, so this makes the line black, and the
    // caption with it.
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);
}

void StaticText::setCentred() {
    setAlignment(Qt::AlignCenter);
}

void StaticText::setTextFont(const QString& name, int pixelHeight) {
    setFont(forms::resolveFont(name, pixelHeight));
}

} // namespace kord::forms
