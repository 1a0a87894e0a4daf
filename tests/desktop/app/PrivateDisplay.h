// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// For tests that run the real program on an X server: an Xvfb of the test's own and the X tools
// that look at and drive its windows, each run to its end within a bounded time.

#include "Waiting.h"

#include <QByteArray>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <optional>
#include <sys/prctl.h>

namespace apptest {

// What `tool` with `args` printed on standard output, or nothing when it failed or did not
// finish within `ms`.
inline std::optional<QByteArray> toolOutput(const QString& tool, const QStringList& args,
                                            int ms = 20000) {
    QProcess process;
    process.start(tool, args);
    if (!process.waitForFinished(ms) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        return std::nullopt;
    }
    return process.readAllStandardOutput();
}

// Runs `tool` with `args` to its end, giving up after `ms`.
inline bool runTool(const QString& tool, const QStringList& args, int ms = 20000) {
    return toolOutput(tool, args, ms).has_value();
}

// Makes `process` end with the test process, even when the test crashes or is killed, so that
// no server or program outlives it.
inline void endWithTest(QProcess& process) {
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
}

// Starts `program` with `args` in `env`, ending with the test; false where it cannot start.
inline bool startWithTest(QProcess& process, const QString& program, const QProcessEnvironment& env,
                          const QStringList& args = {}) {
    process.setProcessEnvironment(env);
    endWithTest(process);
    process.start(program, args);
    return process.waitForStarted();
}

// An Xvfb on a display number it picks itself (-displayfd), so that tests running in parallel
// never share a server; its screen is 1024 x 768 pixels unless the test asks for another size.
class PrivateXServer {
public:
    ~PrivateXServer() { kill(); }

    // Starts the server with `xvfb`; false where it cannot start here.
    bool start(const QString& xvfb, QSize screen = QSize(1024, 768)) {
        endWithTest(server_);
        server_.start(xvfb, {QStringLiteral("-displayfd"), QStringLiteral("1"),
                             QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
                             QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!server_.waitForStarted() || !server_.waitForReadyRead(kWaitMs)) {
            return false;
        }
        display_ = QLatin1Char(':') + QString::fromLatin1(server_.readLine().trimmed());
        return display_.size() > 1;
    }

    QString display() const { return display_; }
    qint64 processId() const { return server_.processId(); }

    // The server goes away at once, as when it crashes.
    void kill() {
        if (server_.state() != QProcess::NotRunning) {
            server_.kill();
            server_.waitForFinished();
        }
    }

private:
    QProcess server_;
    QString display_;
};

// Openbox on a server of the test's own, with a configuration and a log of its own: neither the
// user's openbox settings nor another openbox writing the same log can change what this one
// does or hide what it said.
class PrivateWindowManager {
public:
    ~PrivateWindowManager() { stop(); }

    // Starts `openbox` on `display`; false, with what was seen in `why`, where it has not taken
    // the screen within `waitMs`. It is ready once it has announced itself on the root window,
    // which `xprop` looks at.
    bool start(const QString& openbox, const QString& xprop, const QString& display, int waitMs,
               QString* why) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), display);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home_.filePath(QStringLiteral("cache")));
        process_.setProcessChannelMode(QProcess::MergedChannels);
        // No session manager: a SESSION_MANAGER left in the environment must not hold the start.
        if (!startWithTest(process_, openbox, env, {QStringLiteral("--sm-disable")})) {
            *why = QStringLiteral("openbox cannot be started: ") + process_.errorString();
            return false;
        }
        // The wait runs on the wall clock, since every look starts a process that takes its own
        // time.
        QDeadlineTimer deadline(waitMs);
        QByteArray lastLook;
        while (!deadline.hasExpired() && process_.state() == QProcess::Running) {
            lastLook = toolOutput(xprop,
                                  {QStringLiteral("-display"), display, QStringLiteral("-root"),
                                   QStringLiteral("_NET_SUPPORTING_WM_CHECK")},
                                  std::min(waitMs, 15000))
                           .value_or(QByteArrayLiteral("(xprop gave no answer)"));
            if (lastLook.contains("window id")) {
                return true;
            }
            QThread::msleep(100);
        }
        QFile log(home_.filePath(QStringLiteral("cache/openbox/openbox.log")));
        const QByteArray logged = log.open(QIODevice::ReadOnly) ? log.readAll() : QByteArray();
        *why = QStringLiteral("on %1, openbox %2; root window: %3; openbox said: %4 %5")
                   .arg(display,
                        process_.state() == QProcess::Running
                            ? QStringLiteral("still runs")
                            : QStringLiteral("ended with %1").arg(process_.exitCode()),
                        QString::fromUtf8(lastLook.trimmed()),
                        QString::fromUtf8(process_.readAll().trimmed()),
                        QString::fromUtf8(logged.trimmed()));
        return false;
    }

    void stop() {
        if (process_.state() != QProcess::NotRunning) {
            process_.kill();
            process_.waitForFinished();
        }
    }

private:
    QTemporaryDir home_;
    QProcess process_;
};

// An X server with openbox managing it. Seen on loaded, shared machines: openbox never took a
// fresh server's screen. A second server and window manager are tried then before the test is
// given up; what went wrong the first time is kept as a warning.
class PrivateDesktop {
public:
    // False where Xvfb cannot start at all (`why` empty) or openbox took neither screen (`why`
    // says what was seen).
    bool start(const QString& xvfb, const QString& openbox, const QString& xprop, QSize screen,
               int waitMs, QString* why) {
        for (int attempt = 0; attempt < 2; ++attempt) {
            windowManager_.reset();
            server_.reset();
            why->clear();
            if (!server_.emplace().start(xvfb, screen)) {
                return false;
            }
            if (windowManager_.emplace().start(openbox, xprop, server_->display(), waitMs, why)) {
                return true;
            }
            qWarning("openbox did not start on a fresh server: %s", qPrintable(*why));
        }
        return false;
    }

    QString display() const { return server_ ? server_->display() : QString(); }

    void stop() {
        windowManager_.reset();
        server_.reset();
    }

private:
    std::optional<PrivateXServer> server_;
    std::optional<PrivateWindowManager> windowManager_;
};

// The environment for the real program on `display`: Qt's X11 platform, and a runtime folder
// of its own so that Qt has nothing to say about a missing one.
inline QProcessEnvironment programEnvironment(const QString& display,
                                              const QTemporaryDir& runtimeDir) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir.path());
    return env;
}

} // namespace apptest
