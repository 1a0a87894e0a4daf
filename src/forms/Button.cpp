// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Button.h"

#include "FittingHold.h"
#include "Form.h"
#include "forms/Fonts.h"

#include <QEvent>
#include <QFontMetrics>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionButton>

namespace kord::forms {

Button::Button(QWidget* parent, const QString& name, const QString& caption)
    : QPushButton(caption, parent) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick) {
            onClick();
        }
        presentAfterHandler(this);
    });
}

void Button::setCaption(const QString& caption) {
    setText(caption);
    fitCaption();
}

void Button::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ParentChange) {
        fitCaption();
    }
}

void Button::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    fitCaption();
}

void Button::showEvent(QShowEvent* event) {
    fitCaption();
    QPushButton::showEvent(event);
}

bool Button::captionFits(const QFont& font) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    return QFontMetrics(font).horizontalAdvance(text()) <= contents.width();
}

void Button::fitCaption() {
    // A hidden button is fitted when it is shown: measuring loads its font, which a window
    // about to appear for the first time should not wait for.
    if (fitting_ || text().isEmpty() || !isVisible() ||
        fittingPutOff(this, [this] { fitCaption(); })) {
        return;
    }
    const QScopedValueRollback guard(fitting_, true);
    const QFont windowFont = parentWidget() ? parentWidget()->font() : font();
    const QFont fitting =
        forms::condensedToFit(windowFont, [this](const QFont& font) { return captionFits(font); });
    if (fitting != windowFont) {
        setFont(fitting);
    } else if (testAttribute(Qt::WA_SetFont)) {
        setFont(QFont()); // back to the window's font
    }
}

} // namespace kord::forms
