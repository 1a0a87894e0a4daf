// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The first close counts: a chapter window asked to close (WM_DELETE_WINDOW, as the title bar's
// close button asks) the moment it is mapped gives way to the menu, on a machine kept busy by
// the test itself, over and over. The real program runs on an X server of the test's own with
// openbox managing the frames; the test watches the windows through Xlib.

#include "PrivateDisplay.h"

#include <QDeadlineTimer>
#include <QStandardPaths>
#include <QTest>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <atomic>
#include <optional>
#include <poll.h>
#include <thread>
#include <vector>

namespace {

const QString kProgram = QStringLiteral(KORDALIN_PROGRAM);
constexpr int kWaitMs = 60000;
// At the rate a lost close was seen (one in six tries), 24 tries miss it about once in a hundred
// runs.
constexpr int kTries = 24;

const char* const kChapterCaptions[] = {
    "Wirkungsweise der Lichtwellenleiter, Strahlenoptische Betrachtung",
    "Aufbau der Lichtwellenleiter",
    "Ausbreitung des Lichts in den Lichtwellenleitern",
    "Verbinden von Lichtwellenleitern",
    "Zusatzdämpfung an Koppelstellen",
    "Messverfahren an Lichtwellenleitern",
};
const QByteArray kMenuCaption("Lichtwellenleiter Menu");

// A window that went away while it was looked at is no error here.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// Every core kept busy for as long as it lives, as a school's slow PC would be.
class BusyMachine {
public:
    BusyMachine() {
        const unsigned cores = std::max(2u, std::thread::hardware_concurrency());
        for (unsigned i = 0; i < cores; ++i) {
            loops_.emplace_back([this] {
                while (!stop_.load(std::memory_order_relaxed)) {
                }
            });
        }
    }
    ~BusyMachine() {
        stop_ = true;
        for (std::thread& loop : loops_) {
            loop.join();
        }
    }

private:
    std::atomic<bool> stop_{false};
    std::vector<std::thread> loops_;
};

// The X display as a client sees it.
class XClient {
public:
    explicit XClient(const QByteArray& display) : display_(XOpenDisplay(display.constData())) {
        if (display_) {
            XSetErrorHandler(ignoreErrors);
            netWmName_ = XInternAtom(display_, "_NET_WM_NAME", False);
            utf8_ = XInternAtom(display_, "UTF8_STRING", False);
            protocols_ = XInternAtom(display_, "WM_PROTOCOLS", False);
            deleteWindow_ = XInternAtom(display_, "WM_DELETE_WINDOW", False);
        }
    }
    ~XClient() {
        if (display_) {
            XCloseDisplay(display_);
        }
    }
    bool isOpen() const { return display_ != nullptr; }

    // The window named `name` (_NET_WM_NAME, as Qt sets it), or 0.
    Window find(const QByteArray& name) { return find(DefaultRootWindow(display_), name); }

    bool viewable(Window window) {
        XWindowAttributes attributes;
        return window && XGetWindowAttributes(display_, window, &attributes) &&
               attributes.map_state == IsViewable;
    }

    // Waits for the window named `name` to be created and mapped, and at once asks it to close,
    // as a window manager does. False where it did not appear within `ms`.
    bool closeAsSoonAsMapped(const QByteArray& name, int ms) {
        const QDeadlineTimer deadline(ms);
        Window window = 0;
        while (!window && !deadline.hasExpired()) {
            window = find(name);
            if (!window) {
                QThread::usleep(500);
            }
        }
        if (!window) {
            return false;
        }
        XSelectInput(display_, window, StructureNotifyMask);
        XWindowAttributes attributes;
        bool mapped = XGetWindowAttributes(display_, window, &attributes) &&
                      attributes.map_state != IsUnmapped;
        while (!mapped && !deadline.hasExpired()) {
            mapped = nextEvent(deadline).value_or(0) == MapNotify;
        }
        if (!mapped) {
            return false;
        }
        XEvent close{};
        close.xclient.type = ClientMessage;
        close.xclient.window = window;
        close.xclient.message_type = protocols_;
        close.xclient.format = 32;
        close.xclient.data.l[0] = long(deleteWindow_);
        close.xclient.data.l[1] = CurrentTime;
        XSendEvent(display_, window, False, NoEventMask, &close);
        XSync(display_, False);
        return true;
    }

private:
    Window find(Window window, const QByteArray& name) {
        if (nameOf(window) == name) {
            return window;
        }
        Window root = 0;
        Window parent = 0;
        Window* children = nullptr;
        unsigned count = 0;
        if (!XQueryTree(display_, window, &root, &parent, &children, &count)) {
            return 0;
        }
        Window found = 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            found = find(children[i], name);
        }
        if (children) {
            XFree(children);
        }
        return found;
    }

    QByteArray nameOf(Window window) {
        Atom type = 0;
        int format = 0;
        unsigned long items = 0;
        unsigned long after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display_, window, netWmName_, 0, 1024, False, utf8_, &type, &format,
                               &items, &after, &data) != Success ||
            !data) {
            return {};
        }
        const QByteArray name(reinterpret_cast<const char*>(data), qsizetype(items));
        XFree(data);
        return name;
    }

    // The type of the next event, or none where none came before `deadline`.
    std::optional<int> nextEvent(const QDeadlineTimer& deadline) {
        while (!XPending(display_)) {
            pollfd connection{ConnectionNumber(display_), POLLIN, 0};
            if (deadline.hasExpired() ||
                poll(&connection, 1, int(std::min<qint64>(deadline.remainingTime(), 100))) < 0) {
                return std::nullopt;
            }
        }
        XEvent event;
        XNextEvent(display_, &event);
        return event.type;
    }

    Display* display_;
    Atom netWmName_ = 0, utf8_ = 0, protocols_ = 0, deleteWindow_ = 0;
};

} // namespace

class TestFirstClose : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void closeRightAfterTheMapReturnsToTheMenu();

private:
    QTemporaryDir runtimeDir_;
    apptest::PrivateDesktop desktop_;
};

void TestFirstClose::initTestCase() {
    const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
    const QString openbox = QStandardPaths::findExecutable(QStringLiteral("openbox"));
    const QString xprop = QStandardPaths::findExecutable(QStringLiteral("xprop"));
    if (xvfb.isEmpty() || openbox.isEmpty() || xprop.isEmpty()) {
        QSKIP("needs Xvfb, openbox and xprop (Debian: xvfb openbox x11-utils)");
    }
    QVERIFY(runtimeDir_.isValid());
    QString why;
    if (!desktop_.start(xvfb, openbox, xprop, QSize(1024, 768), kWaitMs, &why)) {
        if (why.isEmpty()) {
            QSKIP("Xvfb cannot start here");
        }
        QFAIL(qPrintable(why));
    }
}

void TestFirstClose::closeRightAfterTheMapReturnsToTheMenu() {
    XClient x(desktop_.display().toLatin1());
    QVERIFY(x.isOpen());
    const BusyMachine busy;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        const int chapter = attempt % int(std::size(kChapterCaptions)) + 1;
        const QByteArray caption(kChapterCaptions[chapter - 1]);
        QProcess program;
        QVERIFY(apptest::startWithTest(program, kProgram,
                                       apptest::programEnvironment(desktop_.display(), runtimeDir_),
                                       {QStringLiteral("--chapter"), QString::number(chapter)}));
        QVERIFY2(x.closeAsSoonAsMapped(caption, kWaitMs), caption.constData());
        QTRY_VERIFY2_WITH_TIMEOUT(
            x.viewable(x.find(kMenuCaption)) && !x.viewable(x.find(caption)),
            qPrintable(QStringLiteral("try %1: chapter %2 still open after its close")
                           .arg(attempt + 1)
                           .arg(chapter)),
            kWaitMs);
        program.terminate();
        QVERIFY(program.waitForFinished(kWaitMs));
        QCOMPARE(program.exitCode(), 0);
    }
}

QTEST_GUILESS_MAIN(TestFirstClose)
#include "tst_firstclose.moc"
