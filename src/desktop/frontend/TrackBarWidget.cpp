// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TrackBarWidget.h"

#include "ControlSync.h"
#include "KeyMapping.h"
#include "forms/Form.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <optional>

namespace kord::desktop {

TrackBarWidget::TrackBarWidget(QWidget* window, forms::TrackBar& bar)
    : QSlider(Qt::Horizontal, window), bar_(bar) {
    setObjectName(QString::fromStdString(bar.name()));
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    setSingleStep(1);
    setPageStep(forms::TrackBar::kPage);
    setFocusPolicy(Qt::StrongFocus);
    controlChanged();
    // The user's dragging and clicking; what the track bar itself sets comes back blocked.
    connect(this, &QSlider::valueChanged, this, [this](int value) { bar_.setPosition(value); });
}

void TrackBarWidget::controlChanged() {
    {
        const QSignalBlocker blocker(this);
        setRange(bar_.minimum(), bar_.maximum());
        setValue(bar_.position());
    }
    // A screen reader says the value as a number and the description after it.
    const QString unit = QString::fromStdString(bar_.unit());
    if (accessibleDescription() != unit) {
        setAccessibleDescription(unit);
    }
    syncControl(*this, bar_);
}

void TrackBarWidget::focusInEvent(QFocusEvent* event) {
    QSlider::focusInEvent(event);
    bar_.form().focusMovedTo(&bar_);
}

void TrackBarWidget::keyPressEvent(QKeyEvent* event) {
    if (const std::optional<forms::Key> key = formsKeyOf(event->key());
        key && movesTrackBar(*key)) {
        bar_.keyPressed(*key);
        event->accept();
        return;
    }
    QSlider::keyPressEvent(event);
}

} // namespace kord::desktop
