// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// For tests that run the real program on an X server: an Xvfb of the test's own and the X tools
// that look at and drive its windows, each run to its end within a bounded time.

#include "Waiting.h"

#include <QByteArray>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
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

// An Xvfb of 1024 x 768 pixels on a display number it picks itself (-displayfd), so that tests
// running in parallel never share a server.
class PrivateXServer {
public:
    ~PrivateXServer() { kill(); }

    // Starts the server with `xvfb`; false where it cannot start here.
    bool start(const QString& xvfb) {
        endWithTest(server_);
        server_.start(xvfb,
                      {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                       QStringLiteral("0"), QStringLiteral("1024x768x24"),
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
