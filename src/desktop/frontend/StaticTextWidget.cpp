// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StaticTextWidget.h"

#include "ControlSync.h"
#include "desktop/frontend/Fonts.h"

#include <QPalette>

namespace kord::desktop {

// Mirrors a static text in a QLabel. The constructor sets the default look, a sunken panel with
// left-aligned text, and then calls controlChanged, which overrides it where the control asks and
// is run again for later changes.
StaticTextWidget::StaticTextWidget(QWidget* window, const forms::StaticText& text)
    : QLabel(window), text_(text) {
    setObjectName(QString::fromStdString(text.name()));
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    controlChanged();
}

void StaticTextWidget::controlChanged() {
    const QString caption = QString::fromStdString(text_.caption());
    if (text() != caption) {
        setText(caption);
    }
    QPalette palette = this->palette();
    if (const std::optional<Colour> background = text_.background()) {
        palette.setColor(QPalette::Window, QColor::fromRgb(static_cast<QRgb>(*background)));
        // The label paints its Window colour itself only with this switched on.
        setAutoFillBackground(true);
    }
    if (text_.singleBorder()) {
        setFrameStyle(QFrame::Box | QFrame::Plain);
        setLineWidth(1);
        // A plain box frame is drawn in the WindowText colour, which the caption shares.
        palette.setColor(QPalette::WindowText, Qt::black);
    }
    // Palette, caption and font are set only when they differ, sparing needless repaints and font
    // lookups.
    if (palette != this->palette()) {
        setPalette(palette);
    }
    if (text_.centred()) {
        setAlignment(Qt::AlignCenter);
    }
    // With no font name the label keeps the font it has.
    if (!text_.fontName().empty() &&
        (text_.fontName() != fontName_ || text_.pixelHeight() != pixelHeight_)) {
        fontName_ = text_.fontName();
        pixelHeight_ = text_.pixelHeight();
        setFont(resolveFont(QString::fromStdString(fontName_), pixelHeight_));
    }
    syncControl(*this, text_);
}

} // namespace kord::desktop
