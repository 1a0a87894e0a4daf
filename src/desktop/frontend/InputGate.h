// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

namespace kord::desktop {

// Drops user input that reaches a form the user no longer sees. Input queues while the program
// is busy: a second Enter or click, meant for the screen that the first one replaced, would
// otherwise reach that hidden screen and open its next screen a second time.
class InputGate : public QObject {
    Q_OBJECT
public:
    // Watches every object of the running QApplication (none if there is none yet).
    InputGate();
    ~InputGate() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace kord::desktop
