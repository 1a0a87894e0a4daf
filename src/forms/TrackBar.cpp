// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TrackBar.h"

#include "Form.h"

#include <QKeyEvent>

namespace kord::forms {

TrackBar::TrackBar(QWidget* parent, const QString& name) : QSlider(Qt::Horizontal, parent) {
    setObjectName(name);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    setSingleStep(1);
    setPageStep(2); // the classic track bar's page
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QSlider::valueChanged, this, [this] {
        if (onChange) {
            onChange();
        }
        presentAfterHandler(this);
    });
}

void TrackBar::keyPressEvent(QKeyEvent* event) {
    // The classic horizontal track bar takes Up and Page Up towards the minimum (its "line up"
    // and "page up"), where a Qt slider would move towards the maximum.
    switch (event->key()) {
    case Qt::Key_Up:
        triggerAction(SliderSingleStepSub);
        break;
    case Qt::Key_Down:
        triggerAction(SliderSingleStepAdd);
        break;
    case Qt::Key_PageUp:
        triggerAction(SliderPageStepSub);
        break;
    case Qt::Key_PageDown:
        triggerAction(SliderPageStepAdd);
        break;
    default:
        QSlider::keyPressEvent(event);
        return;
    }
    event->accept();
}

} // namespace kord::forms
