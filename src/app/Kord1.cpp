#include "CommandLine.h"
#include "Startup.h"
#include "WindowSystem.h"
#include "draw/Fonts.h"
#include "forms/Application.h"
#include "forms/EventLoopClock.h"
#include "forms/SystemBell.h"
#include "handout/Handout.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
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
    for (const QString& notice : kord::draw::missingFontNotices()) {
        std::fprintf(stderr, "kordalin: %s\n", notice.toLocal8Bit().constData());
    }
}

// The handout needs no display: the screens it runs stay on Qt's offscreen platform, so none
// appears on a desktop either.
int writeHandout(int& argc, char** argv, const QByteArray& pdfPath) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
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
    std::signal(SIGTERM, endInterrupted);
    std::signal(SIGINT, endInterrupted);
    // Read before Qt starts: a command line that cannot be used opens no window, and a forced
    // scale must be in place when the window system starts.
    const kord::app::CommandLine commandLine =
        kord::app::parseCommandLine(kord::app::argumentsOf(argc, argv));
    if (const std::optional<int> status = kord::app::answerWithoutRunning(commandLine)) {
        return *status;
    }
    kord::app::leaveAbsentSessionBusAlone();
    if (commandLine.handout) {
        return writeHandout(argc, argv, *commandLine.handout);
    }
    std::signal(SIGTERM, endAtOnce);
    std::signal(SIGINT, endAtOnce);
    if (commandLine.scale) {
        kord::app::forceScaleFactor(*commandLine.scale);
    }
    const std::unique_ptr<QApplication> qtApp = kord::app::openWindowSystem(argc, argv);
    reportMissingFonts();
    QApplication::setApplicationName(QStringLiteral("Kordalin"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Lets docks and task bars match the windows to the menu entry and show its icon (the
    // installed icon theme has it; run from the build tree, the windows simply have none).
    QGuiApplication::setDesktopFileName(QStringLiteral("kordalin"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("de.kordalin.Kordalin")));

    kord::forms::EventLoopClock eventLoopClock;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    kord::forms::Application app(eventLoopClock.clock(), screen);
    app.setTerminateHandler([] { QCoreApplication::exit(0); });
    kord::forms::SystemBell bell;
    app.setBell([&bell] { bell.ring(); });

    kord::app::startProgram(app, commandLine.chapter);
    return QApplication::exec();
}
