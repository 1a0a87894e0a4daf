// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Full screen for a projector: where the picture stands, that every pixel of it is a hard block
// of the window's own pixels, that it is painted when the window changes and only then, that
// clicks reach the window's buttons, and that leaving it finds the window where it was.

#include "desktop/app/TeachingShortcuts.h"
#include "desktop/app/WindowedSession.h"
#include "desktop/frontend/FormWindow.h"
#include "desktop/frontend/FullScreenView.h"
#include "screens/TeachingControls.h"

#include <QApplication>
#include <QImage>
#include <QSet>
#include <QTest>

using kord::app::WindowedSession;
using kord::desktop::FullScreenView;

namespace {

// Performs the actions; the first error, or none.
QString perform(WindowedSession& session, const QStringList& actions) {
    for (const QString& action : actions) {
        if (const QString error = session.run(action, {}); !error.isEmpty()) {
            return error;
        }
    }
    return {};
}

// Full screen, counting its paints.
class CountedView : public FullScreenView {
public:
    using FullScreenView::FullScreenView;
    int paints = 0;
    bool painting = false;

protected:
    void paintEvent(QPaintEvent* event) override {
        ++paints;
        painting = true;
        FullScreenView::paintEvent(event);
        painting = false;
    }
};

// Counts the paints of the widgets of a window, but for those of taking the view's picture.
class WindowPaints : public QObject {
public:
    explicit WindowPaints(const CountedView& view) : view_(view) {}
    int paints = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        paints += event->type() == QEvent::Paint && !view_.painting && watched->isWidgetType() &&
                  qobject_cast<const kord::desktop::FormWindow*>(
                      static_cast<QWidget*>(watched)->window());
        return false;
    }

private:
    const CountedView& view_;
};

} // namespace

class TestFullScreen : public QObject {
    Q_OBJECT
private slots:
    void placement_data();
    void placement();
    void everyPixelIsAHardBlockOfTheWindows();
    void paintedWhenTheWindowChangesAndOnlyThen();
    void clicksReachTheWindowAndLeavingFindsItInPlace();
};

void TestFullScreen::placement_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QRect>("shown");
    // The 792 x 573 client area of every screen.
    QTest::addRow("1920 x 1080: 2 does not fit, as high as the screen")
        << QSize(1920, 1080) << QRect(213, 0, 1493, 1080);
    QTest::addRow("3840 x 2160: three times") << QSize(3840, 2160) << QRect(732, 220, 2376, 1719);
    QTest::addRow("1600 x 1200: twice") << QSize(1600, 1200) << QRect(8, 27, 1584, 1146);
    QTest::addRow("1024 x 768: as wide as the screen")
        << QSize(1024, 768) << QRect(0, 13, 1024, 741);
    QTest::addRow("smaller than the window") << QSize(640, 480) << QRect(0, 8, 640, 463);
}

void TestFullScreen::placement() {
    QFETCH(QSize, screen);
    QFETCH(QRect, shown);
    QCOMPARE(FullScreenView::placement(QSize(792, 573), screen), shown);
}

void TestFullScreen::everyPixelIsAHardBlockOfTheWindows() {
    WindowedSession session;
    QCOMPARE(perform(session, {"enter", "enter", "press BitBtn1", "press Start", "advance 30000"}),
             QString());
    const QImage window = session.windowImage().convertToFormat(QImage::Format_RGB32);
    FullScreenView view(session.application());
    view.resize(1920, 1080);
    const QImage shown = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shown.size(), QSize(1920, 1080));
    const QRect area = FullScreenView::placement(window.size(), shown.size());
    // Nearest neighbour: each shown pixel is the window's pixel its centre falls on, and each
    // of the window's pixels covers one or two of the screen's per axis.
    int mismatches = 0;
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < shown.width(); ++x) {
            const QRgb pixel = shown.pixel(x, y);
            if (!area.contains(x, y)) {
                mismatches += pixel != qRgb(0x20, 0x20, 0x20);
                continue;
            }
            const int sourceX = (x - area.x()) * window.width() / area.width();
            const int sourceY = (y - area.y()) * window.height() / area.height();
            bool found = false;
            for (int dy = -1; dy <= 1 && !found; ++dy) {
                for (int dx = -1; dx <= 1 && !found; ++dx) {
                    const QPoint at(sourceX + dx, sourceY + dy);
                    found = window.rect().contains(at) && window.pixel(at) == pixel;
                }
            }
            mismatches += !found;
        }
    }
    QCOMPARE(mismatches, 0);
    // No colour that the window does not have: smoothing would blend new ones.
    QSet<QRgb> windowColours;
    for (int y = 0; y < window.height(); ++y) {
        for (int x = 0; x < window.width(); ++x) {
            windowColours.insert(window.pixel(x, y));
        }
    }
    for (int y = area.top(); y <= area.bottom(); y += 7) {
        for (int x = area.left(); x <= area.right(); ++x) {
            QVERIFY(windowColours.contains(shown.pixel(x, y)));
        }
    }
}

void TestFullScreen::paintedWhenTheWindowChangesAndOnlyThen() {
    WindowedSession session;
    QCOMPARE(perform(session, {"enter", "enter", "press BitBtn1"}), QString());
    CountedView view(session.application());
    WindowPaints window(view);
    qApp->installEventFilter(&window);
    view.resize(1920, 1080);
    view.show();
    QTRY_VERIFY_WITH_TIMEOUT(view.paints > 0, 20000);
    // A still page: the view paints only after the window has (its focus frame, as the view takes
    // the focus), never on its own, however long the page stands; a refresh at the projector's
    // 60 Hz would have painted 30 times in this half second.
    const int viewBefore = view.paints;
    const int windowBefore = window.paints;
    QTest::qWait(500);
    QVERIFY2(view.paints - viewBefore <= window.paints - windowBefore,
             qPrintable(QStringLiteral("the view painted %1 times, the window %2 times")
                            .arg(view.paints - viewBefore)
                            .arg(window.paints - windowBefore)));
    // The chapter's first diagram draws on the surface as the clock runs: the window paints it,
    // and so does the view, each time.
    QCOMPARE(perform(session, {"press Start"}), QString());
    for (int step = 0; step < 3; ++step) {
        const int before = view.paints;
        session.advance(1000);
        QTRY_VERIFY_WITH_TIMEOUT(view.paints > before, 20000);
    }
    qApp->removeEventFilter(&window);
}

void TestFullScreen::clicksReachTheWindowAndLeavingFindsItInPlace() {
    WindowedSession session;
    QCOMPARE(perform(session, {"enter", "enter", "press BitBtn1"}), QString());
    kord::forms::Form* chapter = session.activeForm();
    kord::desktop::FormWindow* window = kord::desktop::windowOf(*chapter);
    const QRect before = window->geometry();
    kord::screens::TeachingControls teaching(session.application(), nullptr);
    kord::app::TeachingShortcuts shortcuts(session.application(), teaching);
    shortcuts.setFullScreen(true);
    QVERIFY(shortcuts.fullScreen());
    FullScreenView* view = nullptr;
    const auto tops = QApplication::topLevelWidgets();
    for (QWidget* top : tops) {
        view = view ? view : qobject_cast<FullScreenView*>(top);
    }
    QVERIFY(view);
    view->resize(1920, 1080);
    // "Start" at 300,535 of the client area, 100 x 25: its middle, magnified as shown.
    const QRect area = FullScreenView::placement(window->size(), view->size());
    const QPoint start(area.x() + (350 * area.width()) / window->width(),
                       area.y() + (547 * area.height()) / window->height());
    QTest::mouseClick(view, Qt::LeftButton, {}, start);
    QVERIFY(session.clock().nextDue() >= 0);
    // Keys go to the form: Tab moves its focus on.
    kord::forms::Control* focused = chapter->focusedControl();
    QTest::keyClick(view, Qt::Key_Tab);
    QVERIFY(chapter->focusedControl() != focused);
    QTest::keyClick(view, Qt::Key_Escape);
    QVERIFY(!shortcuts.fullScreen());
    QCOMPARE(window->geometry(), before);
    QVERIFY(window->isVisible());
}

QTEST_MAIN(TestFullScreen)
#include "tst_fullscreen.moc"
