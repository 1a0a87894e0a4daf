#include "Startup.h"
#include "forms/Application.h"
#include "forms/EventLoopClock.h"
#include "forms/SystemBell.h"

#include <QApplication>
#include <QScreen>
#include <csignal>
#include <cstdlib>

namespace {

// The program keeps nothing that could be lost, so a request to stop ends it at once and as a
// success, wherever the event loop is.
extern "C" void endAtOnce(int) {
    std::_Exit(EXIT_SUCCESS);
}

} // namespace

int main(int argc, char* argv[]) {
    std::signal(SIGTERM, endAtOnce);
    std::signal(SIGINT, endAtOnce);
    QApplication qtApp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kordalin"));
    QApplication::setQuitOnLastWindowClosed(false);

    kord::forms::EventLoopClock eventLoopClock;
    const QSize screen = QGuiApplication::primaryScreen()->size();
    kord::forms::Application app(eventLoopClock.clock(), screen);
    app.setTerminateHandler([] { QCoreApplication::exit(0); });
    kord::forms::SystemBell bell;
    app.setBell([&bell] { bell.ring(); });

    kord::app::startProgram(app);
    return QApplication::exec();
}
