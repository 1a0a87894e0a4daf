#pragma once

namespace kord::forms {
class Application;
}

namespace kord::app {

// What the program does before its event loop runs: the intro screen as the main window, one
// hidden instance of the chapter 1 screen, and the intro screen shown centred.
void startProgram(forms::Application& app);

} // namespace kord::app
