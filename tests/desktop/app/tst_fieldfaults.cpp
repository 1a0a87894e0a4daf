// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the program meets outside the lab: no sound device, a request to stop, the X server
// going away, no session bus, a scale too large for the screen, a display name Qt would misread,
// no runtime folder. The program itself runs as a separate process where the fault concerns it.

#include "PrivateDisplay.h"
#include "desktop/app/DisplayName.h"
#include "desktop/frontend/SystemBell.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <csignal>
#include <iterator>
#include <optional>
#include <unistd.h>

namespace {

const QString kProgram = QStringLiteral(KORDALIN_PROGRAM);
using apptest::kWaitMs;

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

// The processes whose environment names the server's display and the runtime folder the program
// was given: whatever the program started there and left behind. Both together are this test's
// own; a display number alone may be one that another test's dead server had, still named in
// the environment of the processes that test started afterwards.
QStringList processesOnDisplay(const apptest::PrivateXServer& server,
                               const QTemporaryDir& runtimeDir) {
    QStringList found;
    const QByteArray display = "DISPLAY=" + server.display().toLatin1();
    const QByteArray runtime = "XDG_RUNTIME_DIR=" + QFile::encodeName(runtimeDir.path());
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (pid.toLongLong() <= 0) {
            continue;
        }
        QFile environ(QStringLiteral("/proc/%1/environ").arg(pid));
        if (!environ.open(QIODevice::ReadOnly)) {
            continue;
        }
        const QList<QByteArray> variables = environ.readAll().split('\0');
        if (!variables.contains(display) || !variables.contains(runtime)) {
            continue;
        }
        QFile name(QStringLiteral("/proc/%1/comm").arg(pid));
        found +=
            name.open(QIODevice::ReadOnly) ? QString::fromLatin1(name.readAll().trimmed()) : pid;
    }
    return found;
}

// Whether a window captioned exactly `caption` is shown on the display xdotool reaches, waiting
// for it.
bool windowShown(const QString& xdotool, const QString& caption) {
    return apptest::runTool(xdotool,
                            {QStringLiteral("search"), QStringLiteral("--sync"),
                             QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                             QLatin1Char('^') + caption + QLatin1Char('$')},
                            kWaitMs);
}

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
    void noSessionBusLeavesNoProcessBehind();
    void scaleTooLargeForTheScreenIsLowered_data();
    void scaleTooLargeForTheScreenIsLowered();
    void waylandSessionWithAnXDisplayUsesX11();
    void screenNumbersQtWouldMisread_data();
    void screenNumbersQtWouldMisread();
    void unreadableScreenNumberEndsLikeAnUnreachableDisplay_data();
    void unreadableScreenNumberEndsLikeAnUnreachableDisplay();
    void withoutARuntimeFolderNothingIsSaidOrLeftBehind_data();
    void withoutARuntimeFolderNothingIsSaidOrLeftBehind();

private:
    // Starts `server`, an X server of the test's own, and points DISPLAY there; the reason to
    // skip where it or xdotool cannot be had, else empty.
    QByteArray startXServer(apptest::PrivateXServer& server);

    QString xdotool_;
    QTemporaryDir runtimeDir_; // for the program on the X server: Qt wants one
};

QByteArray TestFieldFaults::startXServer(apptest::PrivateXServer& server) {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (xvfb.isEmpty() || xdotool_.isEmpty()) {
        return "needs Xvfb and xdotool";
    }
    if (!runtimeDir_.isValid() || !server.start(xvfb)) {
        return "Xvfb cannot start here";
    }
    qputenv("DISPLAY", server.display().toLatin1());
    return {};
}

void TestFieldFaults::initTestCase() {
    // No sound server to reach, whatever the machine has.
    qputenv("PULSE_SERVER", "unix:/nonexistent/pulse");
}

void TestFieldFaults::bellWithoutSoundDeviceIsSilent() {
    QByteArray said;
    said = stderrOf([] {
        kord::desktop::SystemBell bell;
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
    QTRY_VERIFY_WITH_TIMEOUT(catches(program.processId(), signal), kWaitMs);
    ::kill(pid_t(program.processId()), signal);
    QVERIFY(program.waitForFinished(kWaitMs));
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
    apptest::PrivateXServer server;
    if (const QByteArray skip = startXServer(server); !skip.isEmpty()) {
        QSKIP(skip.constData());
    }

    QProcess program;
    QVERIFY(apptest::startWithTest(program, kProgram,
                                   apptest::programEnvironment(server.display(), runtimeDir_)));
    // No window manager here: clicks at window coordinates lead on from screen to screen.
    for (int i = 0; i < onwardClicks; ++i) {
        const OnwardClick& step = kWayToAnimation[i];
        QVERIFY2(apptest::runTool(
                     xdotool_,
                     {QStringLiteral("search"), QStringLiteral("--sync"),
                      QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                      QLatin1Char('^') + QString::fromUtf8(step.caption) + QLatin1Char('$'),
                      QStringLiteral("mousemove"), QStringLiteral("--window"), QStringLiteral("%1"),
                      QString::number(step.x), QString::number(step.y), QStringLiteral("click"),
                      QStringLiteral("1")},
                     kWaitMs),
                 step.caption);
    }
    // Once the awaited window stands, its server goes away.
    QVERIFY2(windowShown(xdotool_, awaited), qPrintable(awaited));

    server.kill();
    QVERIFY2(program.waitForFinished(kWaitMs), "the program hangs without its X server");
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QVERIFY(program.exitCode() != 0);
    const QList<QByteArray> lines = program.readAllStandardError().trimmed().split('\n');
    QVERIFY2(lines.size() == 1, lines.join('\n').constData());
    QVERIFY(lines.first().contains("X11"));
}

void TestFieldFaults::noSessionBusLeavesNoProcessBehind() {
    if (QStandardPaths::findExecutable(QStringLiteral("dbus-launch")).isEmpty()) {
        QSKIP("needs dbus-launch (Debian: dbus-x11), which starts a bus where none is found");
    }
    apptest::PrivateXServer server;
    if (const QByteArray skip = startXServer(server); !skip.isEmpty()) {
        QSKIP(skip.constData());
    }
    // A runtime folder without a bus in it, and no bus address: a session without D-Bus, as on
    // a thin client or in a bare X session.
    QProcessEnvironment env = apptest::programEnvironment(server.display(), runtimeDir_);
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    for (int start = 0; start < 3; ++start) {
        QProcess program;
        QVERIFY(apptest::startWithTest(program, kProgram, env));
        QVERIFY(windowShown(xdotool_, QStringLiteral("Lichtwellenleiter Vorspann")));
        program.terminate();
        QVERIFY(program.waitForFinished(kWaitMs));
        QCOMPARE(program.exitCode(), 0);
    }
    const QStringList left = processesOnDisplay(server, runtimeDir_);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
}

void TestFieldFaults::scaleTooLargeForTheScreenIsLowered_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("variable"); // a scale from the environment, if not empty
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("askedScale"); // as the message names it
    // The server's screen is 1024 x 768: only scale 1 fits the 800 x 600 windows.
    QTest::addRow("--scale 4") << QStringList{QStringLiteral("--scale"), QStringLiteral("4")}
                               << QString() << QString() << QByteArray("4");
    QTest::addRow("QT_SCALE_FACTOR=3") << QStringList() << QStringLiteral("QT_SCALE_FACTOR")
                                       << QStringLiteral("3") << QByteArray("3");
    QTest::addRow("QT_SCREEN_SCALE_FACTORS=4")
        << QStringList() << QStringLiteral("QT_SCREEN_SCALE_FACTORS") << QStringLiteral("4")
        << QByteArray("4");
    QTest::addRow("QT_SCREEN_SCALE_FACTORS by screen name")
        << QStringList() << QStringLiteral("QT_SCREEN_SCALE_FACTORS")
        << QStringLiteral("screen=2;other=3") << QByteArray("2");
}

void TestFieldFaults::scaleTooLargeForTheScreenIsLowered() {
    QFETCH(QStringList, args);
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QByteArray, askedScale);
    apptest::PrivateXServer server;
    if (const QByteArray skip = startXServer(server); !skip.isEmpty()) {
        QSKIP(skip.constData());
    }
    QProcessEnvironment env = apptest::programEnvironment(server.display(), runtimeDir_);
    if (!variable.isEmpty()) {
        env.insert(variable, value);
    }
    QProcess program;
    QVERIFY(apptest::startWithTest(program, kProgram, env, args));
    const auto geometry = apptest::toolOutput(
        xdotool_,
        {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
         QStringLiteral("--name"), QStringLiteral("^Lichtwellenleiter Vorspann$"),
         QStringLiteral("getwindowgeometry")},
        kWaitMs);
    QVERIFY(geometry);
    QVERIFY2(geometry->contains("Geometry: 792x573"), geometry->constData());
    program.terminate();
    QVERIFY(program.waitForFinished(kWaitMs));
    const QList<QByteArray> lines = program.readAllStandardError().trimmed().split('\n');
    QVERIFY2(lines.size() == 1, lines.join('\n').constData());
    QVERIFY2(lines.first().startsWith("kordalin: At scale " + askedScale + " the") &&
                 lines.first().endsWith("would not fit the screen; showing them at scale 1."),
             lines.first().constData());
}

void TestFieldFaults::waylandSessionWithAnXDisplayUsesX11() {
    // Without Qt's Wayland platform, Qt would use X11 anyway and this would prove nothing.
    if (!QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                           QStringLiteral("/platforms/libqwayland-generic.so"))) {
        QSKIP("needs Qt's Wayland platform (Debian: qt6-wayland)");
    }
    apptest::PrivateXServer server;
    if (const QByteArray skip = startXServer(server); !skip.isEmpty()) {
        QSKIP(skip.constData());
    }
    // A Wayland session as a desktop announces it, whose compositor would place the windows
    // itself; its Xwayland is the X server here. Qt on its own would try Wayland first.
    QProcessEnvironment env = apptest::programEnvironment(server.display(), runtimeDir_);
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-kordalin-test"));
    QProcess program;
    QVERIFY(apptest::startWithTest(program, kProgram, env));
    QVERIFY(windowShown(xdotool_, QStringLiteral("Lichtwellenleiter Vorspann")));
    program.terminate();
    QVERIFY(program.waitForFinished(kWaitMs));
    // Not a word about Wayland: the program never tried it.
    QCOMPARE(program.readAllStandardError(), QByteArray());
}

void TestFieldFaults::screenNumbersQtWouldMisread_data() {
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("readable");
    QTest::addRow("no screen number") << QByteArray(":0") << true;
    QTest::addRow("screen 0") << QByteArray(":0.0") << true;
    QTest::addRow("host and screen") << QByteArray("host:12.1") << true;
    QTest::addRow("largest int") << QByteArray("unix:3.2147483647") << true;
    QTest::addRow("plus sign, read as 0") << QByteArray(":0.+0") << true;
    QTest::addRow("a word: no connection") << QByteArray(":0.x") << true;
    QTest::addRow("unset") << QByteArray() << true;
    QTest::addRow("negative") << QByteArray(":0.-1") << false;
    QTest::addRow("blank before the sign") << QByteArray(":0. -1") << false;
    QTest::addRow("all ones") << QByteArray(":0.4294967295") << false;
    QTest::addRow("one beyond an int") << QByteArray(":0.2147483648") << false;
    QTest::addRow("protocol and host") << QByteArray("tcp/host:0.-2") << false;
}

void TestFieldFaults::screenNumbersQtWouldMisread() {
    QFETCH(QByteArray, name);
    QFETCH(bool, readable);
    QCOMPARE(kord::app::screenNumberIsReadable(name), readable);
}

void TestFieldFaults::unreadableScreenNumberEndsLikeAnUnreachableDisplay_data() {
    QTest::addColumn<QString>("screen");
    QTest::addRow("-1") << QStringLiteral("-1");
    QTest::addRow("4294967295") << QStringLiteral("4294967295");
}

void TestFieldFaults::unreadableScreenNumberEndsLikeAnUnreachableDisplay() {
    QFETCH(QString, screen);
    // A server that runs: its display number alone would be reached.
    apptest::PrivateXServer server;
    if (const QByteArray skip = startXServer(server); !skip.isEmpty()) {
        QSKIP(skip.constData());
    }
    const QString display = server.display() + QLatin1Char('.') + screen;
    QProcess program;
    QVERIFY(apptest::startWithTest(program, kProgram,
                                   apptest::programEnvironment(display, runtimeDir_)));
    QVERIFY(program.waitForFinished(20000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 1);
    QCOMPARE(program.readAllStandardError(),
             "kordalin: No display to show the windows on: could not connect to display " +
                 display.toLatin1() + ".\n");
}

void TestFieldFaults::withoutARuntimeFolderNothingIsSaidOrLeftBehind_data() {
    QTest::addColumn<bool>("handout"); // else the intro in a window
    QTest::addRow("windows") << false;
    QTest::addRow("handout") << true;
}

void TestFieldFaults::withoutARuntimeFolderNothingIsSaidOrLeftBehind() {
    QFETCH(bool, handout);
    apptest::PrivateXServer server;
    if (const QByteArray skip = startXServer(server); !skip.isEmpty()) {
        QSKIP(skip.constData());
    }
    // As under cron, su or a bare ssh; Qt's stand-in would go to the temporary folder.
    QTemporaryDir temporary;
    QTemporaryDir output;
    QVERIFY(temporary.isValid() && output.isValid());
    QProcessEnvironment env = apptest::programEnvironment(server.display(), runtimeDir_);
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("TMPDIR"), temporary.path());
    QProcess program;
    if (handout) {
        QVERIFY(apptest::startWithTest(
            program, kProgram, env,
            {QStringLiteral("--handout"), output.filePath(QStringLiteral("handout.pdf"))}));
    } else {
        QVERIFY(apptest::startWithTest(program, kProgram, env));
        QVERIFY(windowShown(xdotool_, QStringLiteral("Lichtwellenleiter Vorspann")));
        program.terminate();
    }
    QVERIFY(program.waitForFinished(60000));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 0);
    QCOMPARE(program.readAllStandardError(), QByteArray());
    const QStringList left =
        QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));
}

QTEST_MAIN(TestFieldFaults)
#include "tst_fieldfaults.moc"
