// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/app/CommandLine.h"
#include "desktop/app/DesktopPictures.h"
#include "desktop/app/ScaleVariables.h"
#include "desktop/app/SmallScreenNotice.h"
#include "desktop/app/TeachingShortcuts.h"
#include "desktop/app/WindowSystem.h"
#include "desktop/frontend/DesktopFrontEnd.h"
#include "desktop/frontend/EventLoopClock.h"
#include "desktop/frontend/FittingHold.h"
#include "desktop/frontend/Fonts.h"
#include "desktop/frontend/SystemBell.h"
#include "desktop/handout/Handout.h"
#include "forms/Application.h"
#include "screens/Startup.h"
#include "screens/TeachingControls.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

// The program keeps nothing that could be lost, so a request to stop ends it at once and as a
// success, wherever the event loop is.
extern "C" void endAtOnce(int) {
    std::_Exit(EXIT_SUCCESS);
}

// A handout that a signal stopped is not there: the status says so, as a shell expects of an
// interrupted command (130 for Ctrl+C), so that `kordalin --handout h.pdf && lpr h.pdf` stops.
extern "C" void endInterrupted(int signal) {
    std::_Exit(128 + signal);
}

// Said once a run, so that a program built on a machine without the preferred fonts explains
// why its texts look different.
void reportMissingFonts() {
    for (const QString& notice : kord::desktop::missingFontNotices()) {
        std::fprintf(stderr, "kordalin: %s\n", notice.toLocal8Bit().constData());
    }
}

// From pixmaps, which need no icon engine plugin to be looked up. The reader is told that they
// are PNG files: guessing the format would load every image format plugin to ask it.
QIcon applicationIcon() {
    QIcon icon;
    for (const int size : {48, 64, 128}) {
        QImageReader reader(QStringLiteral(":/icons/%1x%1/apps/de.kordalin.Kordalin.png").arg(size),
                            "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

// The handout needs no display: the screens it runs stay on Qt's offscreen platform, so none
// appears on a desktop either.
int writeHandout(int& argc, char** argv, const QByteArray& pdfPath) {
    const std::unique_ptr<QApplication> qtApp = kord::app::openOffscreenWindowSystem(argc, argv);
    reportMissingFonts();
    const QString error = kord::handout::writeHandout(pdfPath);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "kordalin: %s\n", error.toLocal8Bit().constData());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char* argv[]) {
    // Read before Qt starts: a command line that cannot be used opens no window, and a forced
    // scale must be in place when the window system starts.
    const kord::app::CommandLine commandLine =
        kord::app::parseCommandLine(kord::app::argumentsOf(argc, argv));
    if (const std::optional<int> status = kord::app::answerWithoutRunning(commandLine)) {
        return *status;
    }
    kord::app::leaveAbsentSessionBusAlone();
    if (commandLine.handout) {
        std::signal(SIGTERM, endInterrupted);
        std::signal(SIGINT, endInterrupted);
        return writeHandout(argc, argv, *commandLine.handout);
    }
    std::signal(SIGTERM, endAtOnce);
    std::signal(SIGINT, endAtOnce);
    if (commandLine.scale) {
        kord::app::forceScaleFactor(*commandLine.scale);
    } else {
        // A forced scale replaces the variables; else Qt reads them, and they must make sense.
        const kord::app::SettledScale scale = kord::app::settleScaleVariables();
        if (!scale.error.isEmpty()) {
            std::fprintf(stderr, "kordalin: %s\n", scale.error.toLocal8Bit().constData());
            return 2;
        }
        for (const QString& line : scale.raised) {
            std::fprintf(stderr, "kordalin: %s\n", line.toLocal8Bit().constData());
        }
    }
    const std::unique_ptr<QApplication> qtApp = kord::app::openWindowSystem(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kordalin"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Lets docks and task bars match the windows to the menu entry, and gives the windows the
    // icon from bitmaps inside the program: searching the icon theme would load an icon engine
    // and read the theme's index before the first window.
    QGuiApplication::setDesktopFileName(QStringLiteral("kordalin"));
    QApplication::setWindowIcon(applicationIcon());
    kord::desktop::EventLoopClock eventLoopClock;
    kord::desktop::DesktopFrontEnd frontEnd;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    kord::forms::Application app(eventLoopClock.clock(), {screen.width(), screen.height()},
                                 &frontEnd);
    kord::screens::TeachingControls teaching(app, &eventLoopClock.playback());
    if (commandLine.speed) {
        teaching.setSpeed(*commandLine.speed);
    }
    const kord::app::TeachingShortcuts teachingShortcuts(app, teaching);
    app.setTerminateHandler([] { QCoreApplication::exit(0); });
    kord::desktop::SystemBell bell;
    app.setBell([&bell] { bell.ring(); });

    kord::screens::setScreenPictures(kord::app::desktopPictures());
    {
        // The first window appears first; its captions are fitted right after, before its
        // first paint. What it does not need waits until the event loop runs, after it is up.
        const kord::desktop::FittingHold hold;
        kord::screens::startProgram(app, commandLine.chapter, [](std::function<void()> work) {
            QTimer::singleShot(0, work);
        });
    }
    // So does the font notice (looking for the symbol font loads it).
    QTimer::singleShot(0, reportMissingFonts);
    // Made after the first window, so that its note stands above it.
    const kord::app::SmallScreenNotice smallScreen;
    return QApplication::exec();
}
