// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"

#include "Application.h"
#include "Button.h"
#include "forms/Fonts.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <algorithm>

namespace kord::forms {

Form::Form(Application& app) : app_(app) {
    setFormFont(QStringLiteral("MS Sans Serif"), 11);
    setBorderStyle(BorderStyle::Sizeable); // also applies the initial geometry
}

Form::~Form() = default;

void Form::setCaption(const QString& caption) {
    setWindowTitle(caption);
}

void Form::setColour(Colour colour) {
    colour_ = colour;
    update();
}

void Form::setBorderStyle(BorderStyle style) {
    borderStyle_ = style;
    Qt::WindowFlags flags = Qt::Window;
    switch (style) {
    case BorderStyle::Single:
        // A title bar and nothing else: on X11 this grants the window manager moving and
        // resizing only (_MOTIF_WM_HINTS), which KWin, Mutter and xfwm4 honour with no close,
        // minimise or maximise button. Openbox keeps its close button on every window with a
        // title bar whatever the hints say; closeEvent refuses what that button asks.
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        break;
    case BorderStyle::SingleWithClose:
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        break;
    case BorderStyle::Sizeable:
        flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                 Qt::WindowCloseButtonHint;
        break;
    }
    const bool wasVisible = isVisible();
    setWindowFlags(flags);
    applyGeometry();
    if (wasVisible) {
        show();
    }
}

void Form::setFormFont(const QString& name, int pixelHeight) {
    setFont(forms::resolveFont(name, pixelHeight));
}

void Form::setBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
}

void Form::applyGeometry() {
    const QSize client(std::max(0, width_ - kFrameWidth), std::max(0, height_ - kFrameHeight));
    if (borderStyle_ == BorderStyle::Sizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(client);
    } else {
        setFixedSize(client);
    }
    move(left_, top_);
}

void Form::Show() {
    if (!shownBefore_ && centreOnFirstShow_) {
        const QSize screen = app_.screenSize();
        left_ = std::max(0, (screen.width() - width_) / 2);
        top_ = std::max(0, (screen.height() - height_) / 2);
        applyGeometry();
    }
    shownBefore_ = true;
    closed_ = false;
    show();
    activateWindow();
}

void Form::Hide() {
    hide();
}

void Form::Close() {
    if (closing_) {
        return;
    }
    closing_ = true;
    FormClose();
    hide();
    closed_ = true;
    closing_ = false;
    if (this == app_.mainForm()) {
        app_.mainFormClosed();
    }
}

void Form::closeEvent(QCloseEvent* event) {
    // The window manager's close request: a frame without a close button does not close, and
    // a request that arrives after the form was hidden (queued while the program was busy)
    // must not close it a second time.
    event->ignore();
    if (borderStyle_ != BorderStyle::Single && isVisible()) {
        Close();
    }
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        pressEnter();
        return;
    }
    QWidget::keyPressEvent(event);
}

void Form::setDefaultButton(Button* button) {
    if (defaultButton_) {
        defaultButton_->setDefault(false);
    }
    defaultButton_ = button;
    if (defaultButton_) {
        defaultButton_->setDefault(true); // drawn with the default button's frame
    }
}

void Form::pressEnter() {
    auto* focused = qobject_cast<Button*>(focusWidget());
    Button* target = focused && focused->isVisible() ? focused : defaultButton_;
    if (target) {
        target->click();
    }
}

QWidget* Form::control(const QString& name) const {
    return findChild<QWidget*>(name, Qt::FindDirectChildrenOnly);
}

void Form::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(static_cast<QRgb>(colour_)));
}

void presentAfterHandler(QWidget* control) {
    if (auto* form = qobject_cast<Form*>(control->window())) {
        form->application().presentChanges();
    }
}

} // namespace kord::forms
