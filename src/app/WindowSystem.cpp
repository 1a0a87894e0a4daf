#include "WindowSystem.h"

#include <QByteArray>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <vector>

namespace kord::app {

namespace {

struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};

// The messages Qt gives while the QApplication is being created. Qt's D-Bus thread may already
// be running then, hence the lock.
std::mutex heldLock;
std::vector<HeldMessage> held;

// Why the window system could not start: the first thing Qt's platform layer said.
QString startFailure() {
    for (const HeldMessage& message : held) {
        if (message.category.startsWith("qt.qpa")) {
            return message.text.trimmed();
        }
    }
    return {};
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(heldLock);
    if (type != QtFatalMsg) {
        held.push_back({type, QByteArray(context.category ? context.category : ""), text});
        return;
    }
    // Qt gives up: it found no window system it could start, so nothing can be shown. Its half
    // made application must not be torn down, and nothing of the program's exists yet, so the
    // process ends here without running exit handlers.
    const QString reason = startFailure();
    const QByteArray line =
        reason.isEmpty()
            ? QByteArray("kordalin: No display to show the windows on.\n")
            : "kordalin: No display to show the windows on: " + reason.toLocal8Bit() + ".\n";
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

void passOn(const HeldMessage& message) {
    const QMessageLogger logger(nullptr, 0, nullptr, message.category.constData());
    const QByteArray text = message.text.toLocal8Bit();
    switch (message.type) {
    case QtDebugMsg:
        logger.debug("%s", text.constData());
        break;
    case QtInfoMsg:
        logger.info("%s", text.constData());
        break;
    case QtWarningMsg:
        logger.warning("%s", text.constData());
        break;
    case QtCriticalMsg:
    case QtFatalMsg: // never held: a fatal message ends the start at once
        logger.critical("%s", text.constData());
        break;
    }
}

} // namespace

void forceScaleFactor(int factor) {
    // The platform's own factor (from the screen's resolution or Xft.dpi) and per-screen factors
    // would multiply with the forced one.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}

std::unique_ptr<QApplication> openWindowSystem(int& argc, char** argv) {
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    auto qtApp = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    std::vector<HeldMessage> messages;
    {
        const std::lock_guard lock(heldLock);
        messages.swap(held);
    }
    for (const HeldMessage& message : messages) {
        passOn(message);
    }
    return qtApp;
}

} // namespace kord::app
