// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleImageControl.h"

#include "ImageControlWidget.h"
#include "SurfaceTexts.h"

namespace kord::desktop {

// Answers a name query by collecting the canvas's visible texts at that moment, so no stored name
// can go stale; other queries go to QAccessibleWidget.
AccessibleImageControl::AccessibleImageControl(ImageControlWidget* control)
    : QAccessibleWidget(control, QAccessible::Graphic) {}

ImageControlWidget* AccessibleImageControl::control() const {
    return static_cast<ImageControlWidget*>(widget());
}

QString AccessibleImageControl::text(QAccessible::Text t) const {
    // A canvas without visible texts gives an empty name, not the widget's own.
    if (t == QAccessible::Name && control()->image().hasCanvas()) {
        return visibleTexts(control()->image().canvas()).join(QLatin1Char('\n'));
    }
    return QAccessibleWidget::text(t);
}

} // namespace kord::desktop
