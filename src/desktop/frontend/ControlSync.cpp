// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlSync.h"

#include "desktop/accessibility/ScreenAnnouncer.h"

namespace kord::desktop {

void syncControl(QWidget& widget, const forms::Control& control, int width) {
    const QRect bounds(control.left(), control.top(), width, control.height());
    if (widget.geometry() != bounds) {
        widget.setGeometry(bounds);
    }
    if (widget.isHidden() == control.isVisible()) {
        widget.setVisible(control.isVisible());
    }
    if (widget.isEnabled() != control.isEnabled()) {
        // A control disabled with the focus keeps it in the form until it comes back: Qt would
        // hand it to the next widget, so the window holds it meanwhile, on no widget at all.
        if (!control.isEnabled() && control.hasFocus() && widget.hasFocus()) {
            widget.clearFocus();
        }
        widget.setEnabled(control.isEnabled());
    }
    const QString accessibleName = QString::fromStdString(control.accessibleName());
    if (widget.accessibleName() != accessibleName) {
        widget.setAccessibleName(accessibleName);
    }
    if (control.hasFocus() && control.isEnabled() && widget.window()->focusWidget() != &widget) {
        widget.setFocus();
    }
    announceChange(widget);
}

QWidget* widgetOf(const forms::Control& control) {
    return dynamic_cast<QWidget*>(control.view());
}

} // namespace kord::desktop
