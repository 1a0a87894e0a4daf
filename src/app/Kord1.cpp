#include "Startup.h"
#include "forms/Application.h"
#include "forms/EventLoopClock.h"
#include "forms/SystemBell.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[]) {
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
