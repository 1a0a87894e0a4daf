// What the program meets outside the lab: no sound device, a request to stop, the X server
// going away. The program itself runs as a separate process where the fault concerns it.

#include "PrivateDisplay.h"
#include "forms/SystemBell.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <csignal>
#include <iterator>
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

// The clicks, at window coordinates, that lead from the intro to a running diagram: on through
// the title and the menu into chapter 1, whose "Start" plays its first diagram for half a minute.
struct OnwardClick {
    const char* caption;
    int x, y;
};
constexpr OnwardClick kWayToAnimation[] = {
    {"Lichtwellenleiter Vorspann", 350, 512},
    {"Programm Kordalin", 400, 512},
    {"Lichtwellenleiter Menu", 36, 21},
    {"Wirkungsweise der Lichtwellenleiter, Strahlenoptische Betrachtung", 350, 547},
};

} // namespace

class TestFieldFaults : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void bellWithoutSoundDeviceIsSilent();
    void stopSignalEndsAtOnceWithSuccess_data();
    void stopSignalEndsAtOnceWithSuccess();
    void lostXServerEndsWithAMessage_data();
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

void TestFieldFaults::lostXServerEndsWithAMessage_data() {
    QTest::addColumn<int>("onwardClicks");
    QTest::addColumn<QString>("awaited");
    QTest::addRow("intro shown") << 0 << QStringLiteral("Lichtwellenleiter Vorspann");
    QTest::addRow("chapter 1 diagram animating")
        << int(std::size(kWayToAnimation))
        << QStringLiteral("Brechung und Reflexion an den Grenzen optischer Medien.");
}

void TestFieldFaults::lostXServerEndsWithAMessage() {
    QFETCH(int, onwardClicks);
    QFETCH(QString, awaited);
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || xdotool.isEmpty()) {
        QSKIP("needs Xvfb and xdotool");
    }
    apptest::PrivateXServer server;
    if (!server.start(xvfb)) {
        QSKIP("Xvfb cannot start here");
    }
    qputenv("DISPLAY", server.display().toLatin1());
    QTemporaryDir runtimeDir;
    QVERIFY(runtimeDir.isValid());

    QProcess program;
    QProcessEnvironment env = apptest::programEnvironment(server.display(), runtimeDir);
    // Qt ends the process with exit() from inside its X event reader, where fontconfig's
    // caches are no longer referenced; in a sanitizer build that would add a leak report to
    // the one line this test is about.
    env.insert(QStringLiteral("ASAN_OPTIONS"), QStringLiteral("detect_leaks=0"));
    program.setProcessEnvironment(env);
    apptest::endWithTest(program);
    program.start(kProgram, {});
    QVERIFY(program.waitForStarted());
    // No window manager here: clicks at window coordinates lead on from screen to screen.
    for (int i = 0; i < onwardClicks; ++i) {
        const OnwardClick& step = kWayToAnimation[i];
        QVERIFY2(
            apptest::runTool(
                xdotool, {QStringLiteral("search"), QStringLiteral("--sync"),
                          QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                          QLatin1Char('^') + QString::fromUtf8(step.caption) + QLatin1Char('$'),
                          QStringLiteral("mousemove"), QStringLiteral("--window"),
                          QStringLiteral("%1"), QString::number(step.x), QString::number(step.y),
                          QStringLiteral("click"), QStringLiteral("1")}),
            step.caption);
    }
    // Once the awaited window stands, its server goes away.
    QVERIFY2(apptest::runTool(xdotool, {QStringLiteral("search"), QStringLiteral("--sync"),
                                        QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                        QLatin1Char('^') + awaited + QLatin1Char('$')}),
             qPrintable(awaited));

    server.kill();
    QVERIFY2(program.waitForFinished(10000), "the program hangs without its X server");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY(program.exitCode() != 0);
    const QList<QByteArray> lines = program.readAllStandardError().trimmed().split('\n');
    QVERIFY2(lines.size() == 1, lines.join('\n').constData());
    QVERIFY(lines.first().contains("X11"));
}

QTEST_MAIN(TestFieldFaults)
#include "tst_fieldfaults.moc"
