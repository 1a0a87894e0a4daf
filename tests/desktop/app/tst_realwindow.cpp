// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The real program in real windows: an X server of its own, openbox managing the frames, and
// only real key presses and clicks (XTEST, through xdotool). The windows are checked from the
// outside, as the window manager sees them: caption, frame position, client size, and the
// hints that ask for a close button or none. Every step that leads on is a storm: the keys or
// clicks arrive twice while the program is stopped, as when a busy program's input queues, and
// exactly one window must stand afterwards.

#include "PrivateDisplay.h"

#include <QPoint>
#include <QProcess>
#include <QRegularExpression>
#include <QSize>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>

namespace {

const QString kProgram = QStringLiteral(KORDALIN_PROGRAM);
using apptest::kWaitMs;
// A look at the windows answers at once; a tool that hangs must not eat a whole wait.
constexpr int kLookMs = 15000;

// The window's size as the program sets it: an 800 x 600 window is a 792 x 573 client area.
constexpr QSize kClientSize(792, 573);
// On the 1024 x 768 screen, the intro, title and menu stand centred; the chapters at 100, 50.
constexpr QPoint kCentred(112, 84);
constexpr QPoint kChapterPlace(100, 50);

// The fields of _MOTIF_WM_HINTS that decide the title bar and its close button.
struct MotifHints {
    bool present = false;
    quint32 flags = 0, functions = 0, decorations = 0;
};
constexpr quint32 kHintFunctions = 1u << 0;
constexpr quint32 kHintDecorations = 1u << 1;
constexpr quint32 kFunctionAll = 1u << 0;
constexpr quint32 kFunctionMinimize = 1u << 3;
constexpr quint32 kFunctionMaximize = 1u << 4;
constexpr quint32 kFunctionClose = 1u << 5;
constexpr quint32 kDecorationAll = 1u << 0;
constexpr quint32 kDecorationTitle = 1u << 3;

// Whether `bit` is granted: with the ALL bit set, the other bits name what is taken away.
bool grants(quint32 field, quint32 all, quint32 bit) {
    return (field & all) ? !(field & bit) : bool(field & bit);
}

// The functions behind title-bar buttons (minimise, maximise, close) that the hints leave the
// window manager; without a functions field, all of them.
quint32 buttonFunctions(const MotifHints& hints) {
    quint32 granted = 0;
    for (const quint32 bit : {kFunctionMinimize, kFunctionMaximize, kFunctionClose}) {
        if (!hints.present || !(hints.flags & kHintFunctions) ||
            grants(hints.functions, kFunctionAll, bit)) {
            granted |= bit;
        }
    }
    return granted;
}

// Whether the hints leave the window its title bar.
bool keepsTitle(const MotifHints& hints) {
    return !hints.present || !(hints.flags & kHintDecorations) ||
           grants(hints.decorations, kDecorationAll, kDecorationTitle);
}

// One window as the window manager shows it.
struct ShownWindow {
    QString id;
    QPoint frameTopLeft;
    QSize clientSize;
    int titleBarHeight = 0; // the frame's top extent beyond its bottom one
    MotifHints hints;
};

// The numbers after `label` in `text` ("Width: 792", "_NET_FRAME_EXTENTS(CARDINAL) = 1, 1, 20, 1").
QList<quint32> numbersAfter(const QByteArray& text, const QString& label) {
    const QString all = QString::fromUtf8(text);
    const int at = all.indexOf(label);
    if (at < 0) {
        return {};
    }
    const QString line = all.mid(at + label.size()).section(QLatin1Char('\n'), 0, 0);
    QList<quint32> numbers;
    static const QRegularExpression number(QStringLiteral("0x[0-9a-fA-F]+|-?\\d+"));
    for (const QRegularExpressionMatch& m : number.globalMatch(line)) {
        numbers.append(m.captured().toUInt(nullptr, 0));
    }
    return numbers;
}

// A chapter: the top of its menu button, its caption, and the centre of its back button in the
// chapter's client area.
struct ChapterVisit {
    const char* name;
    int menuButtonTop;
    const char* caption;
    QPoint backButton;
};
const ChapterVisit kChapters[] = {
    {"chapter 1",
     9,
     "Wirkungsweise der Lichtwellenleiter, Strahlenoptische Betrachtung",
     {456, 547}},
    {"chapter 2", 39, "Aufbau der Lichtwellenleiter", {565, 557}},
    {"chapter 3", 134, "Ausbreitung des Lichts in den Lichtwellenleitern", {565, 557}},
    {"chapter 4", 224, "Verbinden von Lichtwellenleitern", {510, 557}},
    {"chapter 5", 314, "Zusatzdämpfung an Koppelstellen", {565, 557}},
    {"chapter 6", 404, "Messverfahren an Lichtwellenleitern", {620, 557}},
};
// The menu's bitmap buttons are 25 pixels wide, at left 24.
constexpr int kMenuButtonCentreX = 36;
const QString kMenuCaption = QStringLiteral("Lichtwellenleiter Menu");

} // namespace

class TestRealWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void centredScreensLeadToTheMenu_data();
    void centredScreensLeadToTheMenu();
    void chapterOpensAndReturnsToTheMenu_data();
    void chapterOpensAndReturnsToTheMenu();
    void titleBarCloseDuringADiagramReturnsToTheMenu();
    void closingTheMenuEndsTheProgram();

private:
    QString activeCaption() const;
    ShownWindow activeWindow() const;
    int visibleWindows() const;
    bool xdotool(const QStringList& args) const;
    // Runs xdotool with `args` while the program is stopped, so that what it sends queues.
    bool whileStopped(const QStringList& args) const;
    bool clickIn(const QString& window, QPoint at) const;

    QString xdotool_, xprop_, xwininfo_;
    QTemporaryDir runtimeDir_;
    apptest::PrivateDesktop desktop_;
    QProcess program_;
    bool walkBrokenOff_ = false;
};

void TestRealWindow::initTestCase() {
    xdotool_ = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    xprop_ = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    xwininfo_ = QStandardPaths::findExecutable(QStringLiteral("xwininfo"));
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    if (xvfb.isEmpty() || openbox.isEmpty() || xdotool_.isEmpty() || xprop_.isEmpty() ||
        xwininfo_.isEmpty()) {
        QSKIP("needs Xvfb, openbox, xdotool, xprop and xwininfo (Debian: xvfb openbox xdotool "
              "x11-utils)");
    }
    QVERIFY(runtimeDir_.isValid());
    QString why;
    if (!desktop_.start(xvfb, openbox, xprop_, QSize(1024, 768), kWaitMs, &why)) {
        if (why.isEmpty()) {
            QSKIP("Xvfb cannot start here");
        }
        QFAIL(qPrintable(why));
    }
    qputenv("DISPLAY", desktop_.display().toLatin1());

    QVERIFY(apptest::startWithTest(program_, kProgram,
                                   apptest::programEnvironment(desktop_.display(), runtimeDir_)));
}

void TestRealWindow::cleanupTestCase() {
    if (program_.state() != QProcess::NotRunning) {
        program_.kill();
        program_.waitForFinished();
    }
    desktop_.stop();
}

// Every step goes on from where the one before left the program: once a step has failed, the
// rest are skipped rather than each waiting in vain.
void TestRealWindow::init() {
    if (walkBrokenOff_) {
        QSKIP("the walk broke off at an earlier step");
    }
    QVERIFY2(program_.state() == QProcess::Running, "the program has ended");
}

void TestRealWindow::cleanup() {
    if (QTest::currentTestFailed()) {
        walkBrokenOff_ = true;
    }
}

QString TestRealWindow::activeCaption() const {
    const auto name = apptest::toolOutput(
        xdotool_, {QStringLiteral("getactivewindow"), QStringLiteral("getwindowname")}, kLookMs);
    return name ? QString::fromUtf8(name->trimmed()) : QString();
}

ShownWindow TestRealWindow::activeWindow() const {
    ShownWindow shown;
    const QString id = QString::fromLatin1(
        apptest::toolOutput(xdotool_, {QStringLiteral("getactivewindow")}, kLookMs)
            .value_or(QByteArray())
            .trimmed());
    // No window is active, or none any more (0: xwininfo would wait for a window to be picked).
    if (id.toULongLong() == 0) {
        return shown;
    }
    shown.id = id;
    const QByteArray info =
        apptest::toolOutput(xwininfo_, {QStringLiteral("-id"), id}, kLookMs).value_or(QByteArray());
    const QByteArray props =
        apptest::toolOutput(xprop_,
                            {QStringLiteral("-id"), id, QStringLiteral("_NET_FRAME_EXTENTS"),
                             QStringLiteral("_MOTIF_WM_HINTS")},
                            kLookMs)
            .value_or(QByteArray());
    const QList<quint32> x = numbersAfter(info, QStringLiteral("Absolute upper-left X:"));
    const QList<quint32> y = numbersAfter(info, QStringLiteral("Absolute upper-left Y:"));
    const QList<quint32> width = numbersAfter(info, QStringLiteral("Width:"));
    const QList<quint32> height = numbersAfter(info, QStringLiteral("Height:"));
    // left, right, top, bottom: the frame's parts around the client area.
    const QList<quint32> extents = numbersAfter(props, QStringLiteral("_NET_FRAME_EXTENTS"));
    if (x.isEmpty() || y.isEmpty() || width.isEmpty() || height.isEmpty() || extents.size() != 4) {
        return shown;
    }
    shown.frameTopLeft = QPoint(int(x[0] - extents[0]), int(y[0] - extents[2]));
    shown.clientSize = QSize(int(width[0]), int(height[0]));
    shown.titleBarHeight = int(extents[2]) - int(extents[3]);
    const QList<quint32> hints = numbersAfter(props, QStringLiteral("_MOTIF_WM_HINTS"));
    if (hints.size() >= 3) {
        shown.hints = {true, hints[0], hints[1], hints[2]};
    }
    return shown;
}

int TestRealWindow::visibleWindows() const {
    const auto found =
        apptest::toolOutput(xdotool_,
                            {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                             QStringLiteral("--pid"), QString::number(program_.processId())},
                            kLookMs);
    return found ? int(found->trimmed().split('\n').size()) : 0;
}

bool TestRealWindow::xdotool(const QStringList& args) const {
    return apptest::runTool(xdotool_, args);
}

bool TestRealWindow::whileStopped(const QStringList& args) const {
    const auto pid = pid_t(program_.processId());
    if (::kill(pid, SIGSTOP) != 0) {
        return false;
    }
    const bool sent = xdotool(args);
    return ::kill(pid, SIGCONT) == 0 && sent;
}

bool TestRealWindow::clickIn(const QString& window, QPoint at) const {
    return xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), window,
                    QString::number(at.x()), QString::number(at.y()), QStringLiteral("click"),
                    QStringLiteral("1")});
}

void TestRealWindow::centredScreensLeadToTheMenu_data() {
    QTest::addColumn<QString>("keyBefore"); // pressed twice while the program is stopped
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("closeButton"); // else no title-bar button at all
    // Enter presses the default button: "Fortsetzen" on the intro, "Start" on the title.
    QTest::addRow("intro") << QString() << QStringLiteral("Lichtwellenleiter Vorspann") << false;
    QTest::addRow("title") << QStringLiteral("Return") << QStringLiteral("Programm Kordalin")
                           << false;
    QTest::addRow("menu") << QStringLiteral("Return") << kMenuCaption << true;
}

void TestRealWindow::centredScreensLeadToTheMenu() {
    QFETCH(QString, keyBefore);
    QFETCH(QString, caption);
    QFETCH(bool, closeButton);
    if (!keyBefore.isEmpty()) {
        QVERIFY(whileStopped({QStringLiteral("key"), QStringLiteral("--delay"),
                              QStringLiteral("150"), keyBefore, keyBefore}));
    }
    QTRY_COMPARE_WITH_TIMEOUT(activeCaption(), caption, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow().frameTopLeft, kCentred, kWaitMs);
    const ShownWindow shown = activeWindow();
    QCOMPARE(shown.clientSize, kClientSize);
    // What the program asks of the window manager. Openbox draws its close button on every
    // window with a title bar whatever the hints say; KWin, Mutter and xfwm4 follow them.
    QVERIFY2(shown.hints.present, "no _MOTIF_WM_HINTS on the window");
    if (closeButton) {
        QVERIFY(buttonFunctions(shown.hints) & kFunctionClose);
    } else {
        QCOMPARE(buttonFunctions(shown.hints), 0u);
    }
    QVERIFY(keepsTitle(shown.hints));
    QVERIFY2(shown.titleBarHeight > 0, "the frame has no title bar");
    QCOMPARE(visibleWindows(), 1);
    if (!closeButton) {
        // The window manager's close request (openbox's Alt+F4) is refused: the next row finds
        // this window leading on, which a closed intro (the program's end) or a closed title
        // (no window left to take the key) could not.
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")}));
    }
}

void TestRealWindow::chapterOpensAndReturnsToTheMenu_data() {
    QTest::addColumn<int>("menuButtonTop");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QPoint>("backButton");
    for (const ChapterVisit& chapter : kChapters) {
        QTest::addRow("%s", chapter.name)
            << chapter.menuButtonTop << QString::fromUtf8(chapter.caption) << chapter.backButton;
    }
}

void TestRealWindow::chapterOpensAndReturnsToTheMenu() {
    QFETCH(int, menuButtonTop);
    QFETCH(QString, caption);
    QFETCH(QPoint, backButton);
    QTRY_COMPARE_WITH_TIMEOUT(activeCaption(), kMenuCaption, kWaitMs);
    const QString menu = activeWindow().id;
    // A double click 1 ms apart: the second click reaches the menu after it was hidden.
    QVERIFY(whileStopped({QStringLiteral("mousemove"), QStringLiteral("--window"), menu,
                          QString::number(kMenuButtonCentreX), QString::number(menuButtonTop + 12),
                          QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
                          QStringLiteral("--delay"), QStringLiteral("1"), QStringLiteral("1")}));

    QTRY_COMPARE_WITH_TIMEOUT(activeCaption(), caption, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow().frameTopLeft, kChapterPlace, kWaitMs);
    const ShownWindow chapter = activeWindow();
    QCOMPARE(chapter.clientSize, kClientSize);
    QVERIFY(buttonFunctions(chapter.hints) & kFunctionClose);
    QCOMPARE(visibleWindows(), 1);

    // "Zurück zum Menü" on the page closes the chapter; the menu comes back where it stood.
    // The click is handled after everything the storm sent, so a second chapter window opened
    // by the storm would still stand beside the menu.
    QVERIFY(clickIn(chapter.id, backButton));
    QTRY_COMPARE_WITH_TIMEOUT(activeCaption(), kMenuCaption, kWaitMs);
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow().frameTopLeft, kCentred, kWaitMs);
    QCOMPARE(activeWindow().id, menu);
    QCOMPARE(visibleWindows(), 1);
}

void TestRealWindow::titleBarCloseDuringADiagramReturnsToTheMenu() {
    QTRY_COMPARE_WITH_TIMEOUT(activeCaption(), kMenuCaption, kWaitMs);
    // Chapter 1's "Start" plays the first diagram, which names itself in the window caption.
    QVERIFY(
        clickIn(activeWindow().id, QPoint(kMenuButtonCentreX, kChapters[0].menuButtonTop + 12)));
    QTRY_COMPARE_WITH_TIMEOUT(activeCaption(), QString::fromUtf8(kChapters[0].caption), kWaitMs);
    // The click goes to a place in the window: where the window stands once openbox placed it.
    QTRY_COMPARE_WITH_TIMEOUT(activeWindow().frameTopLeft, kChapterPlace, kWaitMs);
    QVERIFY(clickIn(activeWindow().id, QPoint(350, 547)));
    QTRY_COMPARE_WITH_TIMEOUT(
        activeCaption(), QStringLiteral("Brechung und Reflexion an den Grenzen optischer Medien."),
        kWaitMs);

    // Openbox's Alt+F4 asks the window to close, as its title-bar button does.
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")}));
    QTRY_COMPARE_WITH_TIMEOUT(activeCaption(), kMenuCaption, kWaitMs);
    QCOMPARE(visibleWindows(), 1);
    QCOMPARE(program_.state(), QProcess::Running);
}

void TestRealWindow::closingTheMenuEndsTheProgram() {
    QTRY_COMPARE_WITH_TIMEOUT(activeCaption(), kMenuCaption, kWaitMs);
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")}));
    QVERIFY2(program_.waitForFinished(kWaitMs), "the program goes on after its menu closed");
    const QByteArray said = program_.readAllStandardError();
    QVERIFY2(program_.exitStatus() == QProcess::NormalExit, said.constData());
    QVERIFY2(program_.exitCode() == 0, said.constData());
}

QTEST_GUILESS_MAIN(TestRealWindow)
#include "tst_realwindow.moc"
