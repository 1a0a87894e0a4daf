// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SmallScreenNotice.h"

#include "WindowSystem.h"

#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <cstdio>

namespace kord::app {

namespace {

// Between the note and the screen's edge.
constexpr int kMargin = 8;

} // namespace

SmallScreenNotice::SmallScreenNotice() {
    const QScreen& screen = *QGuiApplication::primaryScreen();
    if (windowsFit(screen)) {
        return;
    }
    const QRect free = screen.availableGeometry();
    std::fprintf(stderr,
                 "kordalin: The screen (%d x %d) is smaller than the 800 x 600 windows; F or F11 "
                 "shows them whole, in full screen.\n",
                 free.width(), free.height());
    // A tool tip's window: above the others, outside the window manager, never taking the focus.
    note_ = std::make_unique<QLabel>(nullptr, Qt::ToolTip | Qt::WindowDoesNotAcceptFocus);
    note_->setText(QStringLiteral("Der Bildschirm ist kleiner als das Fenster: Taste F (oder F11) "
                                  "zeigt es ganz, als Vollbild."));
    note_->setWindowTitle(QStringLiteral("Kordalin: Hinweis"));
    note_->setForegroundRole(QPalette::ToolTipText);
    note_->setBackgroundRole(QPalette::ToolTipBase);
    note_->setAutoFillBackground(true);
    note_->setFrameShape(QFrame::Box);
    note_->setMargin(kMargin / 2);
    note_->setWordWrap(true);
    // One line where the screen is wide enough, else as many as it takes.
    const int oneLine = note_->fontMetrics().horizontalAdvance(note_->text()) +
                        2 * (note_->margin() + note_->frameWidth()) + 2;
    note_->setFixedWidth(std::min(free.width() - 2 * kMargin, oneLine));
    note_->adjustSize();
    note_->move(free.left() + (free.width() - note_->width()) / 2,
                free.bottom() + 1 - kMargin - note_->height());
    note_->show();
    qApp->installEventFilter(this);
}

SmallScreenNotice::~SmallScreenNotice() {
    if (note_) {
        qApp->removeEventFilter(this);
    }
}

bool SmallScreenNotice::eventFilter(QObject*, QEvent* event) {
    if (event->type() == QEvent::KeyPress || event->type() == QEvent::MouseButtonPress) {
        note_->hide();
        qApp->removeEventFilter(this);
    }
    return false;
}

} // namespace kord::app
