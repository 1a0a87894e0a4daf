#pragma once

#include <optional>

namespace kord::forms {
class Application;
}

namespace kord::app {

// What the program does before its event loop runs: the intro screen as the main window, one
// hidden instance of the chapter 1 screen, and the intro screen shown centred. Given a
// `chapter` (1 to 6), the intro stays hidden and that chapter opens at once, as the menu
// opens it: the menu stands hidden behind it and shows itself when the chapter closes.
void startProgram(forms::Application& app, std::optional<int> chapter = std::nullopt);

} // namespace kord::app
