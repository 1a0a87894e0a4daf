// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

namespace kord::forms {
class Application;
}

namespace kord::desktop {

class FormWindow;

// The screen the learner sees, as large as a projector allows: a window of its own over the
// whole screen that shows the active form's client area on a neutral ground, every pixel a
// hard block, and hands clicks and keys on to the form's window, which stays where it is. The
// picture is taken anew whenever a window of the forms paints, and only then.
class FullScreenView : public QWidget {
    Q_OBJECT
public:
    explicit FullScreenView(forms::Application& app);
    ~FullScreenView() override;

    // Where a client area of `client` device pixels stands on a screen of `screen` device
    // pixels: magnified by the largest whole factor that fits, where that is at least 2; else
    // as high as the screen (or as wide, where that is less), by nearest neighbour; centred.
    static QRect placement(QSize client, QSize screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool /*next*/) override { return false; }

private:
    FormWindow* shownWindow() const;
    // Where the shown window's client area stands in this view, in its logical pixels.
    QRectF shownArea(const FormWindow& window) const;
    // Hands a mouse event on to the widget of the shown window beneath it (or, while a button
    // is held, to the one it was pressed on).
    void forwardMouse(QMouseEvent* event);
    // Hands a key on to the shown form, as the forms take keys (Tab, Enter, Space, the track
    // bar's keys).
    void forwardKey(QKeyEvent* event);

    forms::Application& app_;
    QPointer<QWidget> pressedOn_;
    bool takingPicture_ = false;
};

} // namespace kord::desktop
