#include "CommandLine.h"
#include "Startup.h"
#include "WindowSystem.h"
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

QStringList argumentsOf(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments += QString::fromLocal8Bit(argv[i]);
    }
    return arguments;
}

// The handout needs no display: the screens it runs stay on Qt's offscreen platform, so none
// appears on a desktop either.
int writeHandout(int& argc, char** argv, const QString& pdfPath) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qtApp(argc, argv);
    const QString error = kord::handout::writeHandout(pdfPath);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "kordalin: %s\n", error.toLocal8Bit().constData());
        return EXIT_FAILURE;
    }
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char* argv[]) {
    std::signal(SIGTERM, endAtOnce);
    std::signal(SIGINT, endAtOnce);
    // Read before Qt starts: a command line that cannot be used opens no window, and a forced
    // scale must be in place when the window system starts.
    const kord::app::CommandLine commandLine = kord::app::parseCommandLine(argumentsOf(argc, argv));
    if (const std::optional<int> status = kord::app::answerWithoutRunning(commandLine)) {
        return *status;
    }
    if (commandLine.handout) {
        return writeHandout(argc, argv, *commandLine.handout);
    }
    if (commandLine.scale) {
        kord::app::forceScaleFactor(*commandLine.scale);
    }
    const std::unique_ptr<QApplication> qtApp = kord::app::openWindowSystem(argc, argv);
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
