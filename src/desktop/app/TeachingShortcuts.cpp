// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TeachingShortcuts.h"

#include "KeyboardHelpDialog.h"
#include "desktop/frontend/FormWindow.h"
#include "desktop/frontend/FullScreenView.h"
#include "forms/Application.h"
#include "screens/TeachingControls.h"

#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QScreen>
#include <QTimer>

namespace kord::app {

using desktop::FormWindow;
using desktop::windowOf;

using screens::TeachingControls;

TeachingShortcuts::TeachingShortcuts(forms::Application& app, screens::TeachingControls& controls)
    : app_(app), controls_(controls) {
    // Installed on the application, the filter sees the events of every object in the GUI thread
    // before their receivers do, so no window has to register itself.
    qApp->installEventFilter(this);
}

TeachingShortcuts::~TeachingShortcuts() {
    qApp->removeEventFilter(this);
    // A view already left was cleared from the pointer in setFullScreen() and awaits its own
    // deletion, so it is not deleted twice; with no view, deleting null does nothing.
    delete fullScreen_;
}

void TeachingShortcuts::setFullScreen(bool shown) {
    if (shown == fullScreen()) {
        return;
    }
    if (!shown) {
        fullScreen_->hide();
        // The key that ends full screen may still be on its way through this view, so deletion
        // waits for the event loop. Clearing the pointer makes fullScreen() false at once.
        fullScreen_->deleteLater();
        fullScreen_ = nullptr;
        if (const forms::Form* form = app_.activeForm()) {
            if (FormWindow* window = windowOf(*form)) {
                window->activateWindow();
            }
        }
        return;
    }
    fullScreen_ = new desktop::FullScreenView(app_);
    const forms::Form* form = app_.activeForm();
    const FormWindow* window = form ? windowOf(*form) : nullptr;
    if (QScreen* screen = window ? window->screen() : QGuiApplication::primaryScreen()) {
        // Set before showing, so that the view fills the screen that holds the active form's
        // window and not just the primary one.
        fullScreen_->setGeometry(screen->geometry());
    }
    fullScreen_->showFullScreen();
    fullScreen_->activateWindow();
}

// The result becomes that of eventFilter(): true swallows the key, false lets the focused widget
// have it, as with Escape outside full screen.
bool TeachingShortcuts::act(int key) {
    switch (key) {
    case Qt::Key_P:
    case Qt::Key_Pause:
        controls_.togglePause();
        return true;
    case Qt::Key_N:
        controls_.step();
        return true;
    case Qt::Key_W:
        controls_.restart();
        return true;
    case Qt::Key_F:
    case Qt::Key_F11:
        setFullScreen(!fullScreen());
        return true;
    case Qt::Key_F1:
        showKeyboardHelp();
        return true;
    case Qt::Key_Escape:
        if (!fullScreen()) {
            return false;
        }
        setFullScreen(false);
        return true;
    default:
        // The digit keys' codes are their characters.
        for (const TeachingControls::Speed& speed : TeachingControls::kSpeeds) {
            if (key == speed.key) {
                controls_.setSpeed(speed.factor);
                return true;
            }
        }
        return false;
    }
}

// Built anew at each call, so labels, check marks and enabled items match the state at opening.
// The text after each tab is only displayed; the keys themselves are handled by act().
void TeachingShortcuts::showMenu(QPoint at, bool byKeyboard) {
    QMenu menu;
    menu.addAction(controls_.paused() ? QStringLiteral("Fortsetzen\tP")
                                      : QStringLiteral("Anhalten\tP"),
                   [this] { controls_.togglePause(); });
    menu.addAction(QStringLiteral("Einzelschritt\tN"), [this] { controls_.step(); })
        ->setEnabled(controls_.paused());
    menu.addSeparator();
    // Declared after the menu, its parent, so that it is destroyed first and the menu does not try
    // to delete it.
    QActionGroup speeds(&menu);
    for (const TeachingControls::Speed& speed : TeachingControls::kSpeeds) {
        QAction* action = menu.addAction(
            QStringLiteral("Tempo %1\t%2")
                .arg(QString::fromUtf8(speed.name.data(), qsizetype(speed.name.size())),
                     QChar::fromLatin1(speed.key)),
            [this, factor = speed.factor] { controls_.setSpeed(factor); });
        action->setCheckable(true);
        action->setChecked(controls_.speed() == speed.factor);
        speeds.addAction(action);
    }
    menu.addSeparator();
    menu.addAction(QStringLiteral("Neu starten\tW"), [this] { controls_.restart(); });
    menu.addAction(fullScreen() ? QStringLiteral("Vollbild beenden\tF11")
                                : QStringLiteral("Vollbild\tF11"),
                   [this] { setFullScreen(!fullScreen()); });
    menu.addSeparator();
    // Screen readers take "?" for themselves: the list of keys has a word and F1.
    menu.addAction(QStringLiteral("Tastatur\tF1"), [this] { showKeyboardHelp(); });
    if (byKeyboard) {
        // Opened by a key, the menu starts on its first item, which a screen reader then says
        // with the menu; a click leaves the choice to the pointer.
        QTimer::singleShot(0, &menu, [&menu] { menu.setActiveAction(menu.actions().front()); });
    }
    menu.exec(at);
}

void TeachingShortcuts::showMenuAtFocus(const QWidget& window) {
    // Without a focused widget the window's own centre serves. A 100 x 20 field at global (300,
    // 200) opens the menu at (349, 209).
    const QWidget* focus = window.focusWidget() ? window.focusWidget() : &window;
    showMenu(focus->mapToGlobal(focus->rect().center()), true);
}

void TeachingShortcuts::showKeyboardHelp() {
    // The pointer clears itself when the dialog is destroyed, so F1 opens a new one only then and
    // otherwise brings the existing one forward.
    if (keyboardHelp_) {
        keyboardHelp_->activateWindow();
        return;
    }
    const forms::Form* form = app_.activeForm();
    FormWindow* window = form ? windowOf(*form) : nullptr;
    if (!window) {
        return;
    }
    auto* dialog = new KeyboardHelpDialog(*form, window);
    keyboardHelp_ = dialog;
    dialog->open();
}

bool TeachingShortcuts::eventFilter(QObject* watched, QEvent* event) {
    // A key reaches the native window object before the widget; skipping non-widgets keeps one
    // press from acting twice and makes the cast below valid.
    if (!watched->isWidgetType()) {
        return false;
    }
    const QWidget* window = static_cast<QWidget*>(watched)->window();
    // Menus and dialogs are top-level windows of their own, so their keys pass through untouched.
    const bool ours = qobject_cast<const FormWindow*>(window) || window == fullScreen_.data();
    if (!ours) {
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F10 && key->modifiers() == Qt::ShiftModifier) {
            showMenuAtFocus(*window);
            return true;
        }
        // A held P would otherwise toggle the pause over and over. Shift and the keypad flag are
        // not in the mask, so Shift+P and a keypad 2 still count.
        if (key->isAutoRepeat() ||
            (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            return false;
        }
        return act(key->key());
    }
    if (event->type() == QEvent::ContextMenu) {
        const auto* menuEvent = static_cast<QContextMenuEvent*>(event);
        showMenu(menuEvent->globalPos(), menuEvent->reason() == QContextMenuEvent::Keyboard);
        return true;
    }
    return false;
}

} // namespace kord::app
