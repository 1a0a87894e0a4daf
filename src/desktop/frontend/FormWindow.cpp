// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FormWindow.h"

#include "BevelWidget.h"
#include "ButtonWidget.h"
#include "ControlSync.h"
#include "ImageControlWidget.h"
#include "LabelWidget.h"
#include "StaticTextWidget.h"
#include "TrackBarWidget.h"
#include "desktop/accessibility/ScreenAnnouncer.h"
#include "desktop/frontend/Fonts.h"
#include "forms/Bevel.h"
#include "forms/Button.h"
#include "forms/ImageControl.h"
#include "forms/Label.h"
#include "forms/StaticText.h"
#include "forms/TrackBar.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>
#include <algorithm>

namespace kord::desktop {

FormWindow::FormWindow(forms::Form& form) : form_(form), announcer_(new ScreenAnnouncer(*this)) {
    formChanged(false);
}

FormWindow::~FormWindow() = default;

void FormWindow::formChanged(bool activate) {
    const QString caption = QString::fromStdString(form_.caption());
    if (windowTitle() != caption) {
        setWindowTitle(caption);
    }
    if (form_.fontName() != fontName_ || form_.fontPixelHeight() != fontPixelHeight_) {
        fontName_ = form_.fontName();
        fontPixelHeight_ = form_.fontPixelHeight();
        setFont(resolveFont(QString::fromStdString(fontName_), fontPixelHeight_));
    }
    applyFrame(
        {form_.borderStyle(), form_.left(), form_.top(), form_.outerWidth(), form_.outerHeight()});
    if (form_.isVisible()) {
        if (!isVisible()) {
            announcer_->startOver();
        }
        show();
        if (activate) {
            activateWindow();
        }
    } else if (isVisible()) {
        hide();
    }
    if (form_.colour() != colour_) {
        colour_ = form_.colour();
        update();
    }
    announceChange(*this);
}

void FormWindow::changesPresented() {
    if (announcementsListened()) {
        announcer_->presented();
    }
}

void FormWindow::applyFrame(const Frame& frame) {
    if (applied_ == frame) {
        return;
    }
    if (!applied_ || applied_->style != frame.style) {
        Qt::WindowFlags flags = Qt::Window;
        switch (frame.style) {
        case forms::BorderStyle::Single:
            // A title bar and nothing else: on X11 this grants the window manager moving and
            // resizing only (_MOTIF_WM_HINTS), which KWin, Mutter and xfwm4 honour with no
            // close, minimise or maximise button. Openbox keeps its close button on every
            // window with a title bar whatever the hints say; closeEvent refuses what that
            // button asks.
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
            break;
        case forms::BorderStyle::SingleWithClose:
            flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
            break;
        case forms::BorderStyle::Sizeable:
            flags |= Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                     Qt::WindowCloseButtonHint;
            break;
        }
        setWindowFlags(flags); // hides the window; formChanged shows it again where it shows
    }
    applied_ = frame;
    const QSize client(std::max(0, frame.width - forms::Form::kFrameWidth),
                       std::max(0, frame.height - forms::Form::kFrameHeight));
    if (frame.style == forms::BorderStyle::Sizeable) {
        setMinimumSize(0, 0);
        setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        resize(client);
    } else {
        setFixedSize(client);
    }
    // The form's place, unless the screen is too small for the window there (a chapter at 100, 50
    // on a screen of 1097 x 617 window pixels): then it moves just so far that it lies on the
    // screen's free area, or, larger than that, that its top-left corner does.
    const QRect free = screen()->availableGeometry();
    move(std::max(free.left(), std::min(frame.left, free.right() + 1 - frame.width)),
         std::max(free.top(), std::min(frame.top, free.bottom() + 1 - frame.height)));
}

std::unique_ptr<forms::ControlView> FormWindow::controlAdded(forms::Control& control) {
    if (auto* label = dynamic_cast<forms::Label*>(&control)) {
        return std::make_unique<LabelWidget>(this, *label);
    }
    if (auto* button = dynamic_cast<forms::Button*>(&control)) {
        return std::make_unique<ButtonWidget>(this, *button);
    }
    if (auto* image = dynamic_cast<forms::ImageControl*>(&control)) {
        return std::make_unique<ImageControlWidget>(this, *image);
    }
    if (auto* text = dynamic_cast<forms::StaticText*>(&control)) {
        return std::make_unique<StaticTextWidget>(this, *text);
    }
    if (auto* bar = dynamic_cast<forms::TrackBar*>(&control)) {
        return std::make_unique<TrackBarWidget>(this, *bar);
    }
    if (auto* bevel = dynamic_cast<forms::Bevel*>(&control)) {
        return std::make_unique<BevelWidget>(this, *bevel);
    }
    return nullptr;
}

void FormWindow::stackingChanged(const forms::Control& moved) {
    QWidget* widget = widgetOf(moved);
    if (!widget) {
        return;
    }
    const auto& order = form_.stackingOrder();
    const auto above = std::next(std::find(order.begin(), order.end(), &moved));
    if (above == order.end()) {
        widget->raise();
    } else if (QWidget* next = widgetOf(**above)) {
        widget->stackUnder(next);
    }
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // The form decides; the window only shows what it decided.
    event->ignore();
    if (isVisible()) {
        form_.closeRequested();
    }
}

void FormWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        form_.pressEnter();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool FormWindow::focusNextPrevChild(bool next) {
    const forms::Control* waiting = form_.focusedControl();
    if (next && waiting && !waiting->isEnabled() && !focusWidget()) {
        form_.learnerActed();
        form_.focusNext();
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void FormWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor::fromRgb(static_cast<QRgb>(form_.colour())));
}

FormWindow* windowOf(const forms::Form& form) {
    return dynamic_cast<FormWindow*>(form.view());
}

} // namespace kord::desktop
