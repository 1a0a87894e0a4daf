// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Steps that tests driving the program's screens share.

#include "desktop/ControlsInQt.h"
#include "desktop/app/WindowedSession.h"
#include "forms/Form.h"

#include <QTest>

namespace apptest {

// The caption of the window in front, or "(none)" once the program has ended.
inline QString activeCaption(const kord::app::WindowedSession& session) {
    return session.activeForm() ? QString::fromStdString(session.activeForm()->caption())
                                : QStringLiteral("(none)");
}

// Enter leads from the intro through the title screen to the menu.
inline void toMenu(kord::app::WindowedSession& session) {
    QCOMPARE(session.pressEnter(), QString());
    QCOMPARE(session.pressEnter(), QString());
    QCOMPARE(activeCaption(session), QStringLiteral("Lichtwellenleiter Menu"));
}

} // namespace apptest
