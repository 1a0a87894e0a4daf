// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "InputGate.h"

#include "FormWindow.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace kord::desktop {

namespace {

// Filters the events of the whole application and swallows key, button, wheel, touch and tablet
// input bound for a form window whose form is hidden or closed. Other events, mouse moves and
// paints among them, pass, as does input to windows that are not form windows.
bool isUserInput(QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
        return true;
    default:
        return false;
    }
}

} // namespace

InputGate::InputGate() {
    if (QCoreApplication* qtApp = QCoreApplication::instance()) {
        qtApp->installEventFilter(this);
    }
}

InputGate::~InputGate() {
    // The application object may already be gone when the gate is destroyed.
    if (QCoreApplication* qtApp = QCoreApplication::instance()) {
        qtApp->removeEventFilter(this);
    }
}

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
    if (!isUserInput(event->type()) || !watched->isWidgetType()) {
        return false;
    }
    const auto* window = qobject_cast<const FormWindow*>(static_cast<QWidget*>(watched)->window());
    // The form's state is read at delivery, not when the input was queued; true stops the event
    // here.
    return window && (!window->form().isVisible() || window->form().isClosed());
}

} // namespace kord::desktop
