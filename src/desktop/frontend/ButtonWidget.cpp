// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ButtonWidget.h"

#include "ControlSync.h"
#include "FittingHold.h"
#include "GlyphImage.h"
#include "PixelView.h"
#include "desktop/frontend/Fonts.h"
#include "forms/BitmapButton.h"
#include "forms/Form.h"

#include <QEvent>
#include <QFontMetrics>
#include <QIcon>
#include <QPixmap>
#include <QScopedValueRollback>
#include <QStyle>
#include <QStyleOptionButton>

namespace kord::desktop {

// Keeps a push button and its form's button in step: controlChanged() copies caption, default
// state and glyph to the widget, while clicks and focus are reported back to the form. The caption
// is fitted again whenever the text, font, parent or size changes, and when the button is shown.
// All of these paths meet in fitCaption(), which tries fonts through captionFits().
ButtonWidget::ButtonWidget(QWidget* window, forms::Button& button)
    : QPushButton(QString::fromStdString(button.caption()), window), button_(button) {
    setObjectName(QString::fromStdString(button.name()));
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] { button_.click(); });
    controlChanged();
}

void ButtonWidget::controlChanged() {
    const QString caption = QString::fromStdString(button_.caption());
    if (text() != caption) {
        setText(caption);
        fitCaption();
    }
    if (isDefault() != button_.isDefault()) {
        setDefault(button_.isDefault());
    }
    if (const auto* bitmap = dynamic_cast<const forms::BitmapButton*>(&button_);
        bitmap && bitmap->glyph().get() != glyph_) {
        // Glyphs are compared by buffer address, so a new picture is noticed only when it comes in
        // another buffer.
        glyph_ = bitmap->glyph().get();
        const QImage glyph = pixelView(*glyph_);
        QIcon icon;
        icon.addPixmap(QPixmap::fromImage(glyphImage(glyph, 0)), QIcon::Normal);
        icon.addPixmap(QPixmap::fromImage(glyphImage(glyph, 1)), QIcon::Disabled);
        setIcon(icon);
        // The picture holds the normal and disabled states side by side, so 40 by 20 pixels give a
        // 20 by 20 icon.
        setIconSize(QSize(glyph.width() / 2, glyph.height()));
    }
    syncControl(*this, button_);
}

void ButtonWidget::focusInEvent(QFocusEvent* event) {
    QPushButton::focusInEvent(event);
    button_.form().focusMovedTo(&button_);
}

void ButtonWidget::changeEvent(QEvent* event) {
    QPushButton::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::ParentChange) {
        fitCaption();
    }
}

void ButtonWidget::resizeEvent(QResizeEvent* event) {
    QPushButton::resizeEvent(event);
    fitCaption();
}

void ButtonWidget::showEvent(QShowEvent* event) {
    // Qt marks the widget visible before sending this event, so the isVisible() check in
    // fitCaption() passes here.
    fitCaption();
    QPushButton::showEvent(event);
}

bool ButtonWidget::captionFits(const QFont& font) const {
    QStyleOptionButton option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    return QFontMetrics(font).horizontalAdvance(text()) <= contents.width();
}

// fittingPutOff() is asked last because asking queues the button during a hold; hidden buttons and
// those without a caption are never queued.
void ButtonWidget::fitCaption() {
    // A hidden button is fitted when it is shown: measuring loads its font, which a window
    // about to appear for the first time should not wait for.
    if (fitting_ || text().isEmpty() || !isVisible() ||
        fittingPutOff(this, [this] { fitCaption(); })) {
        return;
    }
    // setFont() below sends a FontChange at once, which leads through changeEvent() back here; the
    // flag ends that second call.
    const QScopedValueRollback guard(fitting_, true);
    // Measuring starts from the window's font, not the button's own, so a button that was
    // condensed regains full width once its caption fits again.
    const QFont windowFont = parentWidget() ? parentWidget()->font() : font();
    const QFont fitting =
        condensedToFit(windowFont, [this](const QFont& font) { return captionFits(font); });
    if (fitting != windowFont) {
        setFont(fitting);
    } else if (testAttribute(Qt::WA_SetFont)) {
        setFont(QFont()); // back to the window's font
    }
}

} // namespace kord::desktop
