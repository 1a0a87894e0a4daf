// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyboardHelpDialog.h"

#include "screens/KeyboardHelp.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace kord::app {

// Builds a dialog that shows a form's key lines in a read-only text above a close button. The
// lines are copied during construction, so the form is not needed afterwards and later changes to
// it do not show. The dialog deletes itself on closing, so it must be created with new and not
// used after that.
KeyboardHelpDialog::KeyboardHelpDialog(const forms::Form& form, QWidget* window) : QDialog(window) {
    setWindowTitle(QString::fromUtf8(kTitle));
    setAttribute(Qt::WA_DeleteOnClose);
    QStringList lines;
    for (const std::string& line : screens::keyboardHelpLines(form)) {
        lines.append(QString::fromStdString(line));
    }
    auto* list = new QPlainTextEdit(lines.join(QLatin1Char('\n')), this);
    list->setObjectName(QStringLiteral("KeyboardHelp"));
    list->setReadOnly(true);
    // Read-only, it still takes the focus and a caret, so that the arrow keys walk its lines.
    list->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    list->setAccessibleName(QStringLiteral("Tasten"));
    // Otherwise the text would keep the Tab key, and the keyboard could not reach the button.
    list->setTabChangesFocus(true);
    list->setMinimumSize(560, 360);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("Schließen"));
    // The Close button has the reject role, so a click ends in reject(), as Escape does.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(list);
    layout->addWidget(buttons);
    list->setFocus();
}

} // namespace kord::app
