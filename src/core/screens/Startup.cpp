// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Startup.h"

#include "UnitLmenu.h"
#include "UnitTitel1.h"
#include "chapters/kord1/UnitKord1.h"
#include "forms/Application.h"

namespace kord::screens {

void startProgram(forms::Application& app, std::optional<int> chapter, const RunLater& later) {
    if (chapter) {
        // The intro stays the main window, hidden, so closing the menu ends the program as usual.
        UnitTitel1::Vorspann = app.create<TVorspann>();
        chapters::UnitKord1::Bild1 = app.create<chapters::TBild1>();
        UnitLmenu::Menubild = app.create<TMenubild>();
        UnitLmenu::Menubild->openChapter(*chapter);
        return;
    }
    UnitTitel1::Vorspann = app.create<TVorspann>();
    UnitTitel1::Vorspann->Show();
    // Nothing can reach chapter 1 before the learner has passed the intro, the title and the
    // menu, so its hidden instance may come after the intro is on the screen.
    later([&app] { chapters::UnitKord1::Bild1 = app.create<chapters::TBild1>(); });
}

} // namespace kord::screens
