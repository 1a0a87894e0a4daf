// What the program meets outside the lab: no sound device, a request to stop, the X server
// going away. The program itself runs as a separate process where the fault concerns it.

#include "forms/SystemBell.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QTest>
#include <csignal>
#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral(KORDALIN_PROGRAM);

// Whether process `pid` has installed its own handler for `signal` (the kernel lists caught
// signals as a hex mask in /proc), so that a test never races the program's start-up.
bool catches(qint64 pid, int signal) {
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) {
        return false;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("SigCgt:")) {
            const quint64 mask = line.mid(7).trimmed().toULongLong(nullptr, 16);
            return (mask >> (signal - 1)) & 1u;
        }
    }
    return false;
}

// Runs `tool` with `args` to its end, giving up after `ms`.
bool runTool(const QString& tool, const QStringList& args, int ms = 20000) {
    QProcess process;
    process.start(tool, args);
    return process.waitForFinished(ms) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

// Everything written to stderr while `action` runs.
template <class Action> QByteArray stderrOf(Action action) {
    QTemporaryFile capture;
    if (!capture.open()) {
        return "cannot capture stderr";
    }
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    dup2(capture.handle(), STDERR_FILENO);
    action();
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    capture.seek(0);
    return capture.readAll();
}

} // namespace

class TestFieldFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void bellWithoutSoundDeviceIsSilent();
    void stopSignalEndsAtOnceWithSuccess_data();
    void stopSignalEndsAtOnceWithSuccess();
    void lostXServerEndsWithAMessage();
};

void TestFieldFaults::initTestCase() {
    // No sound server to reach, whatever the machine has.
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse");
}

void TestFieldFaults::bellWithoutSoundDeviceIsSilent() {
    QByteArray said;
    said = stderrOf([] {
        kord::forms::SystemBell bell;
        for (int i = 0; i < 5; ++i) {
            bell.ring();
        }
    });
    QCOMPARE(said, QByteArray());
}

void TestFieldFaults::stopSignalEndsAtOnceWithSuccess_data() {
    QTest::addColumn<int>("signal");
    QTest::addRow("SIGTERM") << int(SIGTERM);
    QTest::addRow("SIGINT") << int(SIGINT);
}

void TestFieldFaults::stopSignalEndsAtOnceWithSuccess() {
    QFETCH(int, signal);
    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    program.setProcessEnvironment(env);
    program.start(kProgram, {});
    QVERIFY(program.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(catches(program.processId(), signal), 20000);
    ::kill(pid_t(program.processId()), signal);
    QVERIFY(program.waitForFinished(5000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
}

void TestFieldFaults::lostXServerEndsWithAMessage() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || xdotool.isEmpty()) {
        QSKIP("needs Xvfb and xdotool");
    }
    QProcess server;
    server.start(xvfb,
                 {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                  QStringLiteral("0"), QStringLiteral("1024x768x24"), QStringLiteral("-nolisten"),
                  QStringLiteral("tcp")});
    if (!server.waitForStarted() || !server.waitForReadyRead(20000)) {
        QSKIP("Xvfb cannot start here");
    }
    const QString display = QLatin1Char(':') + QString::fromLatin1(server.readLine().trimmed());
    qputenv("DISPLAY", display.toLatin1());

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    // Qt ends the process with exit() from inside its X event reader, where fontconfig's
    // caches are no longer referenced; in a sanitizer build that would add a leak report to
    // the one line this test is about.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    program.setProcessEnvironment(env);
    program.start(kProgram, {});
    QVERIFY(program.waitForStarted());
    // Once the intro window stands, its server goes away.
    QVERIFY(runTool(xdotool, {QStringLiteral("search"), QStringLiteral("--sync"),
                              QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                              QStringLiteral("Lichtwellenleiter Vorspann")}));

    server.kill();
    server.waitForFinished();
    QVERIFY2(program.waitForFinished(10000), "the program hangs without its X server");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY(program.exitCode() != 0);
    const QList<QByteArray> lines = program.readAllStandardError().trimmed().split('\n');
    QVERIFY2(lines.size() <= 2, lines.join('\n').constData());
    QVERIFY(lines.last().contains("X11"));
}

QTEST_MAIN(TestFieldFaults)
#include "tst_fieldfaults.moc"
