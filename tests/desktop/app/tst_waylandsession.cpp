// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The program in a Wayland session as Debian's GNOME gives it: a Wayland compositor that also
// runs an X server for X11 programs (Xwayland). Here that is a nested weston (its X11 back end,
// drawing in software) on an Xvfb of the test's own, with Qt's Wayland platform installed. The
// program must take the X display, where it can ask for its windows' places: a Wayland client
// is placed by the compositor wherever it likes. What the program asks for is checked here;
// weston's X window manager does not always grant it (now and then it puts a window at its own
// default place), so where the windows end up is checked under openbox (tst_realwindow).

#include "PrivateDisplay.h"

#include <QFileInfo>
#include <QLibraryInfo>
#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <iterator>
#include <optional>

namespace {

const QString kProgram = QStringLiteral(KORDALIN_PROGRAM);
const QString kSocket = QStringLiteral("wayland-kordalin-test");
using apptest::kWaitMs;

// Where the program puts its windows' frames on the compositor's 1024 x 768 output.
constexpr QPoint kCentred(112, 84);
constexpr QPoint kChapterPlace(100, 50);

// The screens that Enter leads through (it presses each one's default button; the menu's opens
// chapter 1), each with the place it asks for.
struct Screen {
    const char* caption;
    QPoint place;
};
constexpr Screen kWalk[] = {
    {"Lichtwellenleiter Vorspann", kCentred},
    {"Programm Kordalin", kCentred},
    {"Lichtwellenleiter Menu", kCentred},
    {"Wirkungsweise der Lichtwellenleiter, Strahlenoptische Betrachtung", kChapterPlace},
};

} // namespace

class TestWaylandSession : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void screensKeepTheirPlacesOnXwayland();

private:
    // Where the shown window captioned `caption` asks the window manager to put its frame (the
    // location in its WM_NORMAL_HINTS), or nothing if it is not on the X display.
    std::optional<QPoint> askedPlace(const QString& caption) const;
    // The caption of the window that has the keyboard's focus: the one a key typed now reaches.
    QString focusedCaption() const;

    QString xdotool_, xwininfo_, xprop_;
    apptest::PrivateXServer server_;
    QTemporaryDir runtimeDir_;
    QProcess compositor_;
    QString xwaylandDisplay_;
};

void TestWaylandSession::initTestCase() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
    const QString xwayland = QStandardPaths::findExecutable(QStringLiteral("Xwayland"));
    xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    xwininfo_ = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
    xprop_ = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    const bool qtWayland = QFileInfo::exists(QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                                             QStringLiteral("/platforms/libqwayland-generic.so"));
    if (xvfb.isEmpty() || weston.isEmpty() || xwayland.isEmpty() || xdotool_.isEmpty() ||
        xwininfo_.isEmpty() || xprop_.isEmpty() || !qtWayland) {
        QSKIP("needs Xvfb, weston, Xwayland, xdotool, xwininfo, xprop and Qt's Wayland platform "
              "(Debian: xvfb weston xwayland xdotool x11-utils qt6-wayland)");
    }
    if (!runtimeDir_.isValid() || !server_.start(xvfb)) {
        QSKIP("Xvfb cannot start here");
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), server_.display());
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
    compositor_.setProcessEnvironment(env);
    apptest::endWithTest(compositor_);
    compositor_.start(weston,
                      {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--use-pixman"),
                       QStringLiteral("--xwayland"), QStringLiteral("--socket=") + kSocket,
                       QStringLiteral("--width=1024"), QStringLiteral("--height=768"),
                       QStringLiteral("--idle-time=0")});
    QVERIFY(compositor_.waitForStarted());
    // weston says which X display its Xwayland serves once it listens there.
    static const QRegularExpression listening(
        QStringLiteral("xserver listening on display (:\\d+)"));
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT(
        (said += compositor_.readAllStandardError() + compositor_.readAllStandardOutput(),
         listening.match(QString::fromUtf8(said)).hasMatch()),
        kWaitMs);
    xwaylandDisplay_ = listening.match(QString::fromUtf8(said)).captured(1);
    // The X tools look at Xwayland, where the program's windows must be.
    qputenv("DISPLAY", xwaylandDisplay_.toLatin1());
    // Xwayland starts with the first X client and learns the output's size from weston a
    // moment later; the program must find the screen it centres on.
    QTRY_VERIFY_WITH_TIMEOUT(apptest::toolOutput(xwininfo_, {QStringLiteral("-root")})
                                 .value_or(QByteArray())
                                 .contains("geometry 1024x768+0+0"),
                             kWaitMs);
}

void TestWaylandSession::cleanupTestCase() {
    if (compositor_.state() != QProcess::NotRunning) {
        compositor_.kill();
        compositor_.waitForFinished();
    }
    server_.kill();
}

std::optional<QPoint> TestWaylandSession::askedPlace(const QString& caption) const {
    const auto id = apptest::toolOutput(xdotool_,
                                        {QStringLiteral("search"), QStringLiteral("--sync"),
                                         QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                                         QLatin1Char('^') + caption + QLatin1Char('$')},
                                        kWaitMs);
    if (!id) {
        return std::nullopt;
    }
    const QString window = QString::fromLatin1(id->trimmed().split('\n').constFirst());
    const auto hints = apptest::toolOutput(
        xprop_, {QStringLiteral("-id"), window, QStringLiteral("WM_NORMAL_HINTS")});
    static const QRegularExpression location(
        QStringLiteral("specified location: (-?\\d+), (-?\\d+)"));
    const QRegularExpressionMatch match = location.match(QString::fromUtf8(hints.value_or("")));
    if (!match.hasMatch()) {
        return QPoint(-1, -1);
    }
    return QPoint(match.captured(1).toInt(), match.captured(2).toInt());
}

QString TestWaylandSession::focusedCaption() const {
    const auto name = apptest::toolOutput(
        xdotool_, {QStringLiteral("getwindowfocus"), QStringLiteral("getwindowname")});
    return name ? QString::fromUtf8(name->trimmed()) : QString();
}

void TestWaylandSession::screensKeepTheirPlacesOnXwayland() {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), kSocket);
    env.insert(QStringLiteral("DISPLAY"), xwaylandDisplay_);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
    QProcess program;
    QVERIFY(apptest::startWithTest(program, kProgram, env));

    // A Wayland client has no window on the X server: finding the intro there is the proof.
    for (std::size_t i = 0; i < std::size(kWalk); ++i) {
        const QString caption = QString::fromUtf8(kWalk[i].caption);
        const auto place = askedPlace(caption);
        QVERIFY2(place, qPrintable(caption + QStringLiteral(" is not on the X display")));
        QCOMPARE(*place, kWalk[i].place);
        if (i + 1 < std::size(kWalk)) {
            // A key typed before the window manager has given the window the focus is lost.
            QTRY_COMPARE_WITH_TIMEOUT(focusedCaption(), caption, kWaitMs);
            QVERIFY(apptest::runTool(xdotool_, {QStringLiteral("key"), QStringLiteral("Return")}));
        }
    }
    program.terminate();
    QVERIFY(program.waitForFinished(kWaitMs));
}

QTEST_GUILESS_MAIN(TestWaylandSession)
#include "tst_waylandsession.moc"
