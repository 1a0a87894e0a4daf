// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowSystem.h"

#include "DisplayName.h"
#include "StandInRuntimeFolder.h"

#include <QByteArray>
#include <QFileInfo>
#include <QScreen>
#include <algorithm>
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
QString startFailure(const std::vector<HeldMessage>& messages) {
    for (const HeldMessage& message : messages) {
        if (message.category.startsWith("qt.qpa")) {
            return message.text.trimmed();
        }
    }
    return {};
}

// Nothing can be shown: said in one line, and the process ends at once. The half-made
// application must not be torn down, and nothing of the program's exists yet, so no exit
// handler runs.
[[noreturn]] void endWithoutDisplay(const QString& reason) {
    const QByteArray line =
        reason.isEmpty()
            ? QByteArray("kordalin: No display to show the windows on.\n")
            : "kordalin: No display to show the windows on: " + reason.toLocal8Bit() + ".\n";
    std::fputs(line.constData(), stderr);
    std::fflush(stderr);
    std::_Exit(1);
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    const std::lock_guard lock(heldLock);
    if (type != QtFatalMsg) {
        held.push_back({type, QByteArray(context.category ? context.category : ""), text});
        return;
    }
    // Qt gives up: it found no window system it could start.
    endWithoutDisplay(startFailure(held));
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

struct StartedWindowSystem {
    std::unique_ptr<QApplication> qtApp;
    std::vector<HeldMessage> messages; // what Qt said while it started, not yet passed on
};

StartedWindowSystem startHoldingMessages(int& argc, char** argv) {
    StartedWindowSystem started;
    const QtMessageHandler previous = qInstallMessageHandler(holdMessage);
    {
        const StandInRuntimeFolder runtimeFolder;
        started.qtApp = std::make_unique<QApplication>(argc, argv);
    }
    qInstallMessageHandler(previous);
    const std::lock_guard lock(heldLock);
    started.messages.swap(held);
    return started;
}

void passOn(const std::vector<HeldMessage>& messages) {
    for (const HeldMessage& message : messages) {
        passOn(message);
    }
}

// The windows are 800 x 600 window pixels.
constexpr int kWindowWidth = 800;
constexpr int kWindowHeight = 600;

// A ratio such as 2 may arrive as 1.9999999.
constexpr qreal kSlack = 1e-6;

// The largest whole factor at which the windows still fit the screen's free area, at least 1.
// Exact at ratio 1 only, where the screen's logical pixels are its device pixels.
int largestFittingFactor(const QScreen& screen) {
    const QSize free = screen.availableGeometry().size();
    return std::max(1, std::min(free.width() / kWindowWidth, free.height() / kWindowHeight));
}

// In a Wayland session that also offers an X display (Xwayland), X11 keeps what the screens ask
// for: the compositor would place every window where it likes and give the intro and title
// frames of its own, minimise button and all. Wayland stays the fallback, and a platform the
// user names is followed as it stands. True where the preference was set.
bool preferX11WhereReachable() {
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM") ||
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") || qEnvironmentVariableIsEmpty("DISPLAY")) {
        return false;
    }
    qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    return true;
}

// An X display name whose screen number the X libraries would misread: Qt's X11 platform would
// crash on it. Where a Wayland session can take over, the program runs there as without an X
// display; else it ends as it does for any display it cannot reach.
void leaveUnreadableScreenNumberAlone() {
    const QByteArray display = qgetenv("DISPLAY");
    if (screenNumberIsReadable(display)) {
        return;
    }
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        qunsetenv("DISPLAY");
        return;
    }
    const QList<QByteArray> platforms = qgetenv("QT_QPA_PLATFORM").split(';');
    if (std::any_of(platforms.begin(), platforms.end(), [](const QByteArray& platform) {
            return platform.isEmpty() || platform.startsWith("xcb");
        })) {
        endWithoutDisplay(QStringLiteral("could not connect to display ") +
                          QString::fromLocal8Bit(display));
    }
}

// Starts the window system; where it has no screen, the program ends. What Qt said while it
// started is passed on.
std::unique_ptr<QApplication> startWindowSystem(int& argc, char** argv, bool x11Preferred) {
    StartedWindowSystem started = startHoldingMessages(argc, argv);
    if (x11Preferred && QGuiApplication::platformName() != QLatin1String("xcb")) {
        // The X display could not be reached and Wayland took over: what the X platform said
        // about that is no news to the user.
        std::erase_if(started.messages, [](const HeldMessage& message) {
            return message.category.startsWith("qt.qpa");
        });
    }
    if (!QGuiApplication::primaryScreen()) {
        // A platform that started without a screen (a frame buffer that cannot be opened) is
        // as good as no display at all.
        const QString reason = startFailure(started.messages);
        endWithoutDisplay(reason.isEmpty() ? QStringLiteral("the window system has no screen")
                                           : reason);
    }
    passOn(started.messages);
    return std::move(started.qtApp);
}

} // namespace

void leaveAbsentSessionBusAlone() {
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS")) {
        return;
    }
    const QString runtimeDir = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtimeDir.isEmpty() && QFileInfo(runtimeDir + QStringLiteral("/bus")).exists()) {
        return; // the login session's bus, which libdbus finds by itself
    }
    // An address that names no bus: libdbus fails at once instead of autolaunching one.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
}

void forceScaleFactor(int factor) {
    // The platform's own factor (from the screen's resolution or Xft.dpi), a forced font
    // resolution and per-screen factors would multiply with the forced one.
    qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
    qunsetenv("QT_FONT_DPI");
    qunsetenv("QT_SCREEN_SCALE_FACTORS");
    qputenv("QT_SCALE_FACTOR", QByteArray::number(factor));
}

bool windowsFit(const QScreen& screen) {
    const QSize logical = screen.availableGeometry().size();
    return logical.width() >= kWindowWidth && logical.height() >= kWindowHeight;
}

std::unique_ptr<QApplication> openWindowSystem(int& argc, char** argv) {
    leaveUnreadableScreenNumberAlone();
    const bool x11Preferred = preferX11WhereReachable();
    std::unique_ptr<QApplication> qtApp = startWindowSystem(argc, argv, x11Preferred);
    // Every scaling route (--scale, QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, QT_FONT_DPI, the
    // desktop's Xft.dpi) ends in the screen's ratio, at which the windows may be larger than the
    // screen, their buttons beyond its edge. The factor can only be set before the window system
    // starts, so it starts once more at 1, where the screen's free area is counted in its own
    // pixels, and, where a larger whole factor fits, once more at that.
    const qreal ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
    if (ratio < 1 + kSlack || windowsFit(*QGuiApplication::primaryScreen())) {
        return qtApp;
    }
    qtApp.reset();
    forceScaleFactor(1);
    qtApp = startWindowSystem(argc, argv, x11Preferred);
    const int fitting = largestFittingFactor(*QGuiApplication::primaryScreen());
    std::fprintf(stderr,
                 "kordalin: At scale %s the 800 x 600 windows would not fit the screen; showing "
                 "them at scale %d.\n",
                 qPrintable(QString::number(ratio)), fitting);
    if (fitting > 1) {
        qtApp.reset();
        forceScaleFactor(fitting);
        qtApp = startWindowSystem(argc, argv, x11Preferred);
    }
    return qtApp;
}

std::unique_ptr<QApplication> openOffscreenWindowSystem(int& argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Nothing is shown, so the desktop's scaling has nothing to do with what is made.
    forceScaleFactor(1);
    const StandInRuntimeFolder runtimeFolder;
    return std::make_unique<QApplication>(argc, argv);
}

} // namespace kord::app
