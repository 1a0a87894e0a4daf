// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <optional>

namespace kord::forms {
class Application;
}

namespace kord::screens {

// Runs a piece of work later, once the first window is up, or at once.
using RunLater = std::function<void(std::function<void()>)>;
inline void runNow(std::function<void()> work) {
    work();
}

// What the program does as it starts: the intro screen as the main window, shown centred, and
// one hidden instance of the chapter 1 screen, which the first window does not need and which
// `later` makes (the desktop program once its event loop runs; tools and tests at once). Given
// a `chapter` (a registered chapter's number), the intro stays hidden and that chapter opens at
// once, as the menu opens it: the menu stands hidden behind it and shows itself when the chapter
// closes.
void startProgram(forms::Application& app, std::optional<int> chapter = std::nullopt,
                  const RunLater& later = runNow);

} // namespace kord::screens
