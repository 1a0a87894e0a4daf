// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop/DesktopFrontEnd.h"
#include "forms/Application.h"
#include "timing/Clock.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <QStringList>
#include <functional>

namespace kord::forms {
class Form;
}

namespace kord::driver {

// Runs the program's real screens without an event loop, on a stepped clock, and performs
// user actions on them: what a tester or a teacher needs to reach any stage of any diagram.
class ScreenDriver {
public:
    // The most a script's "advance" lets pass at once: ten minutes of the program's time, which
    // even the endless fault-location example steps through in about a second.
    static constexpr int kMaxAdvance = 600'000;

    explicit ScreenDriver(QSize screenSize = QSize(1024, 768));
    ~ScreenDriver();

    forms::Application& application() { return app_; }
    timing::Clock& clock() { return clock_; }

    // The window the user sees now (the newest visible one), or null once the program ended.
    forms::Form* activeForm() const;

    // Actions on the active window. Each returns an error message, empty on success.
    QString press(const QString& nameOrCaption);
    QString pressEnter();
    // Tab: moves the focus to the next control, as the keyboard does.
    QString pressTab();
    QString closeWindow();
    QString setTrackBar(int position);
    void advance(int ms);

    // One action in the script syntax ("press Start", "advance 1000", ...); `outDir` is where
    // "shot" writes its files.
    QString run(const QString& command, const QString& outDir);

    // The visible window's state: caption, position and every control.
    QString stateDump() const;
    // The visible window's client area with its controls.
    QImage windowImage() const;
    // The active window's drawing surface, or a null image when it has none.
    QImage surfaceImage() const;

    static QString scriptHelp();
    // Whether a script line is an action rather than blank or a comment.
    static bool isAction(const QString& line);
    // `text` cut to the length an error message may repeat of the user's input.
    static QString quoted(const QString& text);

private:
    // "chapters": every registered chapter opened from the menu, walked and closed.
    QString walkChapters(const QString& outDir);

    // Runs `act` on the active window and settles what it posted; `act` returns an error
    // message, empty on success. Without an open window, that is the error.
    QString onActiveForm(const std::function<QString(forms::Form&)>& act);

    // Runs what Qt posted during an action (deferred deletions above all): without an event
    // loop nothing else would, and a long run would pile them up.
    static void settle();

    // Lets Qt handle the window events that showing, moving and hiding the windows queued.
    // While the program runs nothing handles them, so that the screens stay exactly as the
    // actions left them; once its windows are gone, handling them changes nothing. Without
    // this, every program a long run starts would leave its windows' events behind.
    struct WindowEventDrain {
        ~WindowEventDrain();
    };

    WindowEventDrain drain_; // first, so that it goes after the windows
    timing::Clock clock_;
    desktop::DesktopFrontEnd frontEnd_;
    forms::Application app_;
};

} // namespace kord::driver
