// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleImageControl.h"

#include "ImageControl.h"
#include "SurfaceTexts.h"

namespace kord::forms {

// Presents an image control to assistive technology as a graphic named by the texts visible on its
// canvas, one per line; other queries, and the name while there is no canvas, go to
// QAccessibleWidget.
AccessibleImageControl::AccessibleImageControl(ImageControl* control)
    : QAccessibleWidget(control, QAccessible::Graphic) {}

ImageControl* AccessibleImageControl::control() const {
    return static_cast<ImageControl*>(widget());
}

QString AccessibleImageControl::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && control()->hasCanvas()) {
        return visibleTexts(control()->canvas()).join(QLatin1Char('\n'));
    }
    return QAccessibleWidget::text(t);
}

} // namespace kord::forms
