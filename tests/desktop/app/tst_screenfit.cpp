// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program on screens of many sizes and resolutions, each an X server of its own with
// openbox managing the frames: whatever asks for the scale (the desktop's Xft.dpi, QT_FONT_DPI,
// QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS, --scale), every window ends up on the screen, its
// buttons included; a scale variable that names no scale is refused before any window; and a
// screen smaller than the windows says that full screen shows them whole.

#include "PrivateDisplay.h"

#include <QProcess>
#include <QRect>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

namespace {

const QString kProgram = QStringLiteral(KORDALIN_PROGRAM);
// Generous bounds: a wait ends as soon as its condition holds, and a busy machine may take many
// seconds to start a server, a window manager or the program.
constexpr int kWaitMs = 60000;
constexpr int kLookMs = 15000;
// A shown window takes its place and size from the window manager at once.
constexpr int kSettleMs = 10000;

const QString kChapterCaption =
    QStringLiteral("Wirkungsweise der Lichtwellenleiter, Strahlenoptische Betrachtung");

// The first number after `label` in xwininfo's answer.
std::optional<int> numberAfter(const QByteArray& info, const char* label) {
    const QRegularExpression pattern(QRegularExpression::escape(QLatin1String(label)) +
                                     QStringLiteral("\\s*(-?\\d+)"));
    const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(info));
    return match.hasMatch() ? std::optional(match.captured(1).toInt()) : std::nullopt;
}

// The lines the program wrote on stderr.
QList<QByteArray> linesOf(const QByteArray& said) {
    const QByteArray trimmed = said.trimmed();
    return trimmed.isEmpty() ? QList<QByteArray>() : trimmed.split('\n');
}

} // namespace

class TestScreenFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyScalingRouteEndsOnTheScreen_data();
    void everyScalingRouteEndsOnTheScreen();
    void scaleVariableThatNamesNoScaleIsRefusedBeforeAnyWindow_data();
    void scaleVariableThatNamesNoScaleIsRefusedBeforeAnyWindow();
    void smallScreenSaysOnceThatFullScreenShowsTheWindowWhole();

private:
    // A server with a screen of `size` and openbox on it, the desktop's resolution set to `dpi`
    // where it is not 0. The reason to skip where the tools or Xvfb cannot be had, else empty;
    // a window manager that takes no server's screen fails the test.
    QString startDisplay(QSize size, int dpi);
    // The client area of the shown window captioned `caption`, in the screen's pixels; empty
    // where there is none.
    QRect clientArea(const QString& caption) const;

    QString xvfb_, openbox_, xdotool_, xprop_, xwininfo_;
    QTemporaryDir runtimeDir_;
    apptest::PrivateDesktop desktop_;
};

void TestScreenFit::initTestCase() {
    xvfb_ = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    openbox_ = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    xprop_ = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    xwininfo_ = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
    QVERIFY(runtimeDir_.isValid());
}

QString TestScreenFit::startDisplay(QSize size, int dpi) {
    if (xvfb_.isEmpty() || openbox_.isEmpty() || xdotool_.isEmpty() || xprop_.isEmpty() ||
        xwininfo_.isEmpty()) {
        return QStringLiteral("needs Xvfb, openbox, xdotool, xprop and xwininfo (Debian: xvfb "
                              "openbox xdotool x11-utils)");
    }
    QString why;
    if (!desktop_.start(xvfb_, openbox_, xprop_, size, kWaitMs, &why)) {
        if (why.isEmpty()) {
            return QStringLiteral("Xvfb cannot start here");
        }
        QTest::qFail(qPrintable(why), __FILE__, __LINE__);
        return {};
    }
    // For xdotool, which takes its display from the environment alone.
    qputenv("DISPLAY", desktop_.display().toLatin1());
    // What a desktop set to a resolution puts on the root window for its programs to read.
    if (dpi != 0 &&
        !apptest::runTool(xprop_, {QStringLiteral("-display"), desktop_.display(),
                                   QStringLiteral("-root"), QStringLiteral("-f"),
                                   QStringLiteral("RESOURCE_MANAGER"), QStringLiteral("8s"),
                                   QStringLiteral("-set"), QStringLiteral("RESOURCE_MANAGER"),
                                   QStringLiteral("Xft.dpi:\t%1\n").arg(dpi)})) {
        QTest::qFail("xprop could not set Xft.dpi", __FILE__, __LINE__);
    }
    return {};
}

QRect TestScreenFit::clientArea(const QString& caption) const {
    const QByteArray id =
        apptest::toolOutput(
            xdotool_,
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
             QLatin1Char('^') + QRegularExpression::escape(caption) + QLatin1Char('$')},
            kLookMs)
            .value_or(QByteArray())
            .trimmed();
    if (id.isEmpty() || id.contains('\n')) {
        return {};
    }
    const QByteArray info = apptest::toolOutput(xwininfo_,
                                                {QStringLiteral("-display"), desktop_.display(),
                                                 QStringLiteral("-id"), QString::fromLatin1(id)},
                                                kLookMs)
                                .value_or(QByteArray());
    const auto x = numberAfter(info, "Absolute upper-left X:");
    const auto y = numberAfter(info, "Absolute upper-left Y:");
    const auto width = numberAfter(info, "Width:");
    const auto height = numberAfter(info, "Height:");
    if (!x || !y || !width || !height) {
        return {};
    }
    return {*x, *y, *width, *height};
}

void TestScreenFit::everyScalingRouteEndsOnTheScreen_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("dpi");          // the desktop's Xft.dpi; 0: none set
    QTest::addColumn<QString>("variable"); // set to `value` for the program, if not empty
    QTest::addColumn<QString>("value");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QSize>("client");    // the chapter window's client area in device pixels
    QTest::addColumn<QByteArray>("line"); // all the program says on stderr; empty: nothing
    const QSize fullHd(1920, 1080);
    const QSize xga(1024, 768);
    const QSize uhd(3840, 2160);
    const QSize once(792, 573);
    const QSize thrice(2376, 1719);
    const auto lowered = [](const char* asked, int shown) {
        return QByteArray("kordalin: At scale ") + asked +
               " the 800 x 600 windows would not fit the screen; showing them at scale " +
               QByteArray::number(shown) + '.';
    };
    const auto raised = [](const char* asked) {
        return QByteArray("kordalin: At scale ") + asked +
               " the 800 x 600 windows would be smaller than their pixels; showing them at "
               "scale 1.";
    };
    // 175 %: the windows fit the screen, the chapter at 100, 50 would not; it moves up.
    QTest::addRow("Xft.dpi 168 on 1920 x 1080: the chapter moves on the screen")
        << fullHd << 168 << QString() << QString() << QStringList() << QSize(1386, 1002)
        << QByteArray();
    QTest::addRow("Xft.dpi 192 on 1920 x 1080: lowered")
        << fullHd << 192 << QString() << QString() << QStringList() << once << lowered("2", 1);
    QTest::addRow("Xft.dpi 168 on 1024 x 768: lowered")
        << xga << 168 << QString() << QString() << QStringList() << once << lowered("1.75", 1);
    QTest::addRow("Xft.dpi 192 on 1600 x 1200: the chapter moves on the screen")
        << QSize(1600, 1200) << 192 << QString() << QString() << QStringList() << QSize(1584, 1146)
        << QByteArray();
    QTest::addRow("QT_FONT_DPI=192 on 1920 x 1080: lowered")
        << fullHd << 0 << "QT_FONT_DPI"
        << "192" << QStringList() << once << lowered("2", 1);
    QTest::addRow("QT_FONT_DPI=168 on 1024 x 768: lowered")
        << xga << 0 << "QT_FONT_DPI"
        << "168" << QStringList() << once << lowered("1.75", 1);
    QTest::addRow("QT_SCALE_FACTOR=1.75 on 1920 x 1080: the chapter moves on the screen")
        << fullHd << 0 << "QT_SCALE_FACTOR"
        << "1.75" << QStringList() << QSize(1386, 1002) << QByteArray();
    QTest::addRow("QT_SCREEN_SCALE_FACTORS=2 on 1920 x 1080: lowered")
        << fullHd << 0 << "QT_SCREEN_SCALE_FACTORS"
        << "2" << QStringList() << once << lowered("2", 1);
    QTest::addRow("--scale 2 over Xft.dpi 168 on 1920 x 1080: lowered")
        << fullHd << 168 << QString() << QString() << QStringList{"--scale", "2"} << once
        << lowered("2", 1);
    QTest::addRow("--scale 4 on 3840 x 2160: lowered to 3")
        << uhd << 0 << QString() << QString() << QStringList{"--scale", "4"} << thrice
        << lowered("4", 3);
    QTest::addRow("QT_SCALE_FACTOR=0.75: raised")
        << xga << 0 << "QT_SCALE_FACTOR"
        << "0.75" << QStringList() << once << raised("0.75");
    QTest::addRow("QT_SCREEN_SCALE_FACTORS=0.5: raised")
        << xga << 0 << "QT_SCREEN_SCALE_FACTORS"
        << "0.5" << QStringList() << once << raised("0.5");
    QTest::addRow("QT_SCALE_FACTOR=1500 on 1920 x 1080: lowered")
        << fullHd << 0 << "QT_SCALE_FACTOR"
        << "1500" << QStringList() << once << lowered("1500", 1);
    QTest::addRow("QT_SCALE_FACTOR=100000 on 1920 x 1080: lowered")
        << fullHd << 0 << "QT_SCALE_FACTOR"
        << "100000" << QStringList() << once << lowered("100000", 1);
    QTest::addRow("QT_SCREEN_SCALE_FACTORS=10000 on 3840 x 2160: lowered to 3")
        << uhd << 0 << "QT_SCREEN_SCALE_FACTORS"
        << "10000" << QStringList() << thrice << lowered("10000", 3);
}

void TestScreenFit::everyScalingRouteEndsOnTheScreen() {
    QFETCH(QSize, screen);
    QFETCH(int, dpi);
    QFETCH(QString, variable);
    QFETCH(QString, value);
    QFETCH(QStringList, args);
    QFETCH(QSize, client);
    QFETCH(QByteArray, line);
    if (const QString skip = startDisplay(screen, dpi); !skip.isEmpty()) {
        QSKIP(qPrintable(skip));
    }
    if (QTest::currentTestFailed()) {
        return;
    }
    QProcessEnvironment env = apptest::programEnvironment(desktop_.display(), runtimeDir_);
    if (!variable.isEmpty()) {
        env.insert(variable, value);
    }
    // A chapter: at 100, 50 it stands furthest from the screen's top-left corner.
    QProcess program;
    QVERIFY(apptest::startWithTest(
        program, kProgram, env,
        args + QStringList{QStringLiteral("--chapter"), QStringLiteral("1")}));
    QVERIFY(apptest::runTool(xdotool_,
                             {QStringLiteral("search"), QStringLiteral("--sync"),
                              QStringLiteral("--onlyvisible"), QStringLiteral("--name"),
                              QLatin1Char('^') + kChapterCaption + QLatin1Char('$')},
                             kWaitMs));
    // Shown, the window has its size and place, or is about to.
    const QRect onScreen(QPoint(0, 0), screen);
    QRect shown;
    QTRY_VERIFY2_WITH_TIMEOUT((shown = clientArea(kChapterCaption)).size() == client &&
                                  onScreen.contains(shown),
                              qPrintable(QStringLiteral("the chapter's client area: %1, %2 %3 x %4")
                                             .arg(shown.x())
                                             .arg(shown.y())
                                             .arg(shown.width())
                                             .arg(shown.height())),
                              kSettleMs);
    program.terminate();
    QVERIFY(program.waitForFinished(kWaitMs));
    const QList<QByteArray> expected =
        line.isEmpty() ? QList<QByteArray>() : QList<QByteArray>{line};
    QCOMPARE(linesOf(program.readAllStandardError()), expected);
}

void TestScreenFit::scaleVariableThatNamesNoScaleIsRefusedBeforeAnyWindow_data() {
    QTest::addColumn<QString>("variable");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QByteArray>("line");
    const QByteArray factor("kordalin: QT_SCALE_FACTOR needs a number above 0, not '");
    const QByteArray screens("kordalin: QT_SCREEN_SCALE_FACTORS needs numbers above 0 (FACTOR "
                             "or NAME=FACTOR, separated by ';'), not '");
    QTest::addRow("0") << "QT_SCALE_FACTOR" << QByteArray("0") << factor + "0'.";
    QTest::addRow("negative") << "QT_SCALE_FACTOR" << QByteArray("-1") << factor + "-1'.";
    QTest::addRow("nan") << "QT_SCALE_FACTOR" << QByteArray("nan") << factor + "nan'.";
    QTest::addRow("infinite") << "QT_SCALE_FACTOR" << QByteArray("inf") << factor + "inf'.";
    QTest::addRow("a word") << "QT_SCALE_FACTOR" << QByteArray("zwei") << factor + "zwei'.";
    QTest::addRow("a decimal comma") << "QT_SCALE_FACTOR" << QByteArray("1,5") << factor + "1,5'.";
    QTest::addRow("a control sequence")
        << "QT_SCALE_FACTOR" << QByteArray("\x1b[2J\n2") << factor + "\\x1b[2J\\x0a2'.";
    QTest::addRow("screen factor 0")
        << "QT_SCREEN_SCALE_FACTORS" << QByteArray("0") << screens + "0'.";
    QTest::addRow("second screen nan")
        << "QT_SCREEN_SCALE_FACTORS" << QByteArray("2;nan") << screens + "nan'.";
    QTest::addRow("named screen negative")
        << "QT_SCREEN_SCALE_FACTORS" << QByteArray("eDP-1=-2") << screens + "eDP-1=-2'.";
    QTest::addRow("no name before =")
        << "QT_SCREEN_SCALE_FACTORS" << QByteArray("=2") << screens + "=2'.";
}

void TestScreenFit::scaleVariableThatNamesNoScaleIsRefusedBeforeAnyWindow() {
    QFETCH(QString, variable);
    QFETCH(QByteArray, value);
    QFETCH(QByteArray, line);
    // With no display to reach, status 2 shows that the window system was never started.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_.path());
    env.insert(variable, QString::fromLatin1(value));
    QProcess program;
    program.setProcessEnvironment(env);
    program.start(kProgram, {});
    QVERIFY(program.waitForFinished(kWaitMs));
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), 2);
    QCOMPARE(linesOf(program.readAllStandardError()), QList<QByteArray>{line});
}

void TestScreenFit::smallScreenSaysOnceThatFullScreenShowsTheWindowWhole() {
    if (const QString skip = startDisplay(QSize(640, 480), 0); !skip.isEmpty()) {
        QSKIP(qPrintable(skip));
    }
    if (QTest::currentTestFailed()) {
        return;
    }
    QProcess program;
    QVERIFY(apptest::startWithTest(program, kProgram,
                                   apptest::programEnvironment(desktop_.display(), runtimeDir_)));
    QByteArray said;
    QTRY_VERIFY_WITH_TIMEOUT((said += program.readAllStandardError()).contains('\n'), kWaitMs);
    QCOMPARE(linesOf(said),
             QList<QByteArray>{"kordalin: The screen (640 x 480) is smaller than the 800 x 600 "
                               "windows; F or F11 shows them whole, in full screen."});
    // The note stands at the foot of the screen, a window of its own beside the intro's.
    const QString note = QStringLiteral("Kordalin: Hinweis");
    QTRY_VERIFY_WITH_TIMEOUT(!clientArea(note).isEmpty(), kWaitMs);
    QVERIFY(QRect(0, 0, 640, 480).contains(clientArea(note)));
    QTRY_COMPARE_WITH_TIMEOUT(
        apptest::toolOutput(
            xdotool_, {QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")}, kLookMs)
            .value_or(QByteArray())
            .trimmed(),
        QByteArray("Lichtwellenleiter Vorspann"), kWaitMs);

    // F: full screen shows the whole window, and the note has done its work.
    QVERIFY(apptest::runTool(xdotool_, {QStringLiteral("key"), QStringLiteral("F")}));
    QTRY_COMPARE_WITH_TIMEOUT(clientArea(QStringLiteral("Kordalin")), QRect(0, 0, 640, 480),
                              kWaitMs);
    QVERIFY(clientArea(note).isEmpty());
    program.terminate();
    QVERIFY(program.waitForFinished(kWaitMs));
    QCOMPARE(linesOf(said + program.readAllStandardError()).size(), 1);
}

QTEST_GUILESS_MAIN(TestScreenFit)
#include "tst_screenfit.moc"
