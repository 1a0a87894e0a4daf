// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>

namespace kord::forms {
class Application;
}

namespace kord::screens {
class TeachingControls;
}

namespace kord::desktop {
class FullScreenView;
}

namespace kord::app {

// The teacher's controls on the desktop: keys that no screen uses (P or Pause, N, 1, 2, 4, W,
// F or F11, and Escape to leave full screen), F1 for the list of keys (KeyboardHelpDialog), and
// a context menu on every window that lists them with the speed in force, opened by a right
// click, the Menu key or Shift+F10. Watches every window of the running QApplication.
class TeachingShortcuts : public QObject {
    Q_OBJECT
public:
    TeachingShortcuts(forms::Application& app, screens::TeachingControls& controls);
    ~TeachingShortcuts() override;

    bool fullScreen() const { return !fullScreen_.isNull(); }
    void setFullScreen(bool shown);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Runs the action of `key`; false where the key has none.
    bool act(int key);
    // The context menu at `at`; opened by a key, it starts on its first item.
    void showMenu(QPoint at, bool byKeyboard);
    // The menu where the keyboard's focus is, as the Menu key opens it.
    void showMenuAtFocus(const QWidget& window);
    void showKeyboardHelp();

    forms::Application& app_;
    screens::TeachingControls& controls_;
    // Shown while full screen; left, it goes once the event that left it is handled.
    QPointer<desktop::FullScreenView> fullScreen_;
    QPointer<QWidget> keyboardHelp_;
};

} // namespace kord::app
