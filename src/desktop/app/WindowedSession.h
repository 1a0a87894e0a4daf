// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "desktop/frontend/DesktopFrontEnd.h"
#include "session/SteppedSession.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace kord::app {

// A stepped session in the program's real windows: the screens shown by the desktop front end
// (never on a display unless the platform has one), the shot's pictures written as PNG files,
// Qt's strings for the actions. See session::SteppedSession.
class WindowedSession {
public:
    static constexpr int kMaxAdvance = session::SteppedSession::kMaxAdvance;

    explicit WindowedSession(QSize screenSize = QSize(1024, 768));
    ~WindowedSession();

    forms::Application& application() { return session_.application(); }
    timing::Clock& clock() { return session_.clock(); }
    forms::Form* activeForm() const { return session_.activeForm(); }

    QString press(const QString& nameOrCaption);
    QString pressEnter();
    QString pressTab();
    QString closeWindow();
    QString setTrackBar(int position);
    void advance(int ms);
    QString run(const QString& command, const QString& outDir);
    QString stateDump() const;

    // The visible window's client area with its controls.
    QImage windowImage() const;
    // The active window's drawing surface, or a null image when it has none.
    QImage surfaceImage() const;

    static QString scriptHelp();
    static bool isAction(const QString& line);
    // An argument (as argumentsOf() gives it) as a message repeats it, see io::quoted().
    static QString quoted(const QString& text);
    // From now on, run() keeps the whole script within SteppedSession::kScriptLimits.
    void limitScript() { session_.limitScript(); }

private:
    // NAME.png and NAME-surface.png of a shot.
    session::SteppedSession::ShotPictures encodePictures() const;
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
    // Gives the screens the program's pictures before the first screen is made.
    struct PicturesGiven {
        PicturesGiven();
    };

    WindowEventDrain drain_; // first, so that it goes after the windows
    desktop::DesktopFrontEnd frontEnd_;
    PicturesGiven picturesGiven_;
    session::SteppedSession session_;
};

} // namespace kord::app
