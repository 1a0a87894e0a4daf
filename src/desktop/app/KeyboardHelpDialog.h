// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDialog>

namespace kord::forms {
class Form;
}

namespace kord::app {

// The list of keys for the screen `form` shows (screens::keyboardHelp), in a dialog over its
// window: a read-only text with one key a line, which a screen reader reads line by line, and a
// button that closes it, as Escape does. Closing gives the focus back to where it was.
class KeyboardHelpDialog : public QDialog {
    Q_OBJECT
public:
    KeyboardHelpDialog(const forms::Form& form, QWidget* window);

    static constexpr const char* kTitle = "Tastatur";
};

} // namespace kord::app
