// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FullScreenView.h"

#include "FormWindow.h"
#include "KeyMapping.h"
#include "forms/Application.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <optional>

namespace kord::desktop {

namespace {

// The ground around the picture: dark and without a hue, so that it frames without tinting.
const QColor kNeutralGround(0x20, 0x20, 0x20);

} // namespace

// The event filter sits on the whole application because the window to watch changes with the
// active form; eventFilter then picks out the paints that matter. The destructor takes it off
// again.
FullScreenView::FullScreenView(forms::Application& app) : app_(app) {
    setWindowTitle(QStringLiteral("Kordalin"));
    // Qt need not clear the background first, since paintEvent fills the whole rectangle before
    // anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
    // Without tracking, moves arrive only while a button is held, so a form's window gets drags
    // from here but no hovering.
    setMouseTracking(false);
    qApp->installEventFilter(this);
}

FullScreenView::~FullScreenView() {
    qApp->removeEventFilter(this);
}

bool FullScreenView::eventFilter(QObject* watched, QEvent* event) {
    // A window's pixels change only where it paints: the picture is taken anew then (though not
    // for the paints of taking it), and a still page costs nothing.
    if (event->type() == QEvent::Paint && !takingPicture_ && watched->isWidgetType() &&
        qobject_cast<const FormWindow*>(static_cast<QWidget*>(watched)->window())) {
        // update() only schedules a repaint, so several widgets painting in one go lead to one new
        // picture.
        update();
    }
    // The filter only observes: false lets every event go on to its receiver.
    return false;
}

// A 640x480 client on a 1920x1080 screen has whole factors 3 and 2; the smaller gives 1280x960 at
// (320, 60). On 1280x800 the factors are 2 and 1, so the fractional branch scales by 800/480 to
// 1067x800 at (106, 0).
QRect FullScreenView::placement(QSize client, QSize screen) {
    // An empty size would divide by zero below; the caller gets an empty rectangle instead.
    if (client.isEmpty() || screen.isEmpty()) {
        return {};
    }
    const int whole = std::min(screen.width() / client.width(), screen.height() / client.height());
    QSize shown;
    if (whole >= 2) {
        shown = client * whole;
    } else {
        const double fits = std::min(double(screen.width()) / client.width(),
                                     double(screen.height()) / client.height());
        shown = QSize(int(std::lround(client.width() * fits)),
                      int(std::lround(client.height() * fits)));
    }
    return {QPoint((screen.width() - shown.width()) / 2, (screen.height() - shown.height()) / 2),
            shown};
}

// Null once the application has terminated, while no form is active, or where the active form has
// no desktop window; callers must check.
FormWindow* FullScreenView::shownWindow() const {
    const forms::Form* form = app_.terminated() ? nullptr : app_.activeForm();
    return form ? windowOf(*form) : nullptr;
}

// Both sizes are turned into device pixels first, each by its own widget's ratio, because
// placement counts whole device pixels. The result is divided by this view's ratio and may be
// fractional: at 1.5, a device offset of 105 becomes 70.
QRectF FullScreenView::shownArea(const FormWindow& window) const {
    const qreal ratio = devicePixelRatioF();
    const qreal windowRatio = window.devicePixelRatioF();
    const QSize client(int(std::lround(window.width() * windowRatio)),
                       int(std::lround(window.height() * windowRatio)));
    const QSize screen(int(std::lround(width() * ratio)), int(std::lround(height() * ratio)));
    const QRect area = placement(client, screen);
    return {area.x() / ratio, area.y() / ratio, area.width() / ratio, area.height() / ratio};
}

void FullScreenView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kNeutralGround);
    FormWindow* window = shownWindow();
    if (!window) {
        return;
    }
    // Nearest neighbour: no smoothing, every pixel of the window a hard block.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    // grab() paints the window and its children before it returns, and those paints pass through
    // eventFilter. Without the flag each picture would ask for the next one, and the view would
    // repaint without end.
    takingPicture_ = true;
    const QPixmap picture = window->grab();
    takingPicture_ = false;
    // The empty source rectangle stands for the whole picture.
    painter.drawPixmap(shownArea(*window), picture, QRectF());
}

// Undoes the scaling of shownArea: with the area at x 320 and 1280 wide over a 640 wide window, a
// click at x 960 lands at 320. The same target rule serves presses, moves and releases, so a drag
// that leaves a widget still reports to it.
void FullScreenView::forwardMouse(QMouseEvent* event) {
    FormWindow* window = shownWindow();
    if (!window) {
        return;
    }
    const QRectF area = shownArea(*window);
    const QPointF inWindow((event->position().x() - area.x()) * window->width() / area.width(),
                           (event->position().y() - area.y()) * window->height() / area.height());
    QWidget* target = pressedOn_;
    // A press looks for its widget afresh. pressedOn_ is a QPointer, so if the pressed widget is
    // destroyed meanwhile, the next event also falls back to the widget beneath the pointer.
    if (!target || event->type() == QEvent::MouseButtonPress) {
        target = window->childAt(inWindow.toPoint());
        if (!target) {
            target = window;
        }
    }
    if (event->type() == QEvent::MouseButtonPress) {
        pressedOn_ = target;
    } else if (event->type() == QEvent::MouseButtonRelease && event->buttons() == Qt::NoButton) {
        // Cleared only when the last button is up; target still holds the widget, so this release
        // reaches it too.
        pressedOn_ = nullptr;
    }
    const QPointF local = target->mapFrom(window, inWindow);
    QMouseEvent forwarded(event->type(), local, target->mapToGlobal(local), event->button(),
                          event->buttons(), event->modifiers());
    QCoreApplication::sendEvent(target, &forwarded);
}

// Calls the form directly instead of sending a key event to a widget. Keys the forms do not know,
// and those pressed with Ctrl or Alt, are dropped.
void FullScreenView::forwardKey(QKeyEvent* event) {
    FormWindow* window = shownWindow();
    const std::optional<forms::Key> key = formsKeyOf(event->key());
    if (window && key && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        window->form().pressKey(*key);
        app_.presentChanges();
    }
}

void FullScreenView::mousePressEvent(QMouseEvent* event) {
    forwardMouse(event);
}

void FullScreenView::mouseReleaseEvent(QMouseEvent* event) {
    forwardMouse(event);
}

void FullScreenView::mouseMoveEvent(QMouseEvent* event) {
    forwardMouse(event);
}

void FullScreenView::mouseDoubleClickEvent(QMouseEvent* event) {
    forwardMouse(event);
}

// Tab arrives here as well, because focusNextPrevChild returns false and Qt then delivers it as an
// ordinary key.
void FullScreenView::keyPressEvent(QKeyEvent* event) {
    forwardKey(event);
}

} // namespace kord::desktop
