// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Control.h"

#include <QWidget>

namespace kord::desktop {

// Gives `widget` what every control shows: its place (in `width`, where the widget shows the
// control wider or narrower than the control says), its visibility, enabling, focus and
// accessible name. Changes only what differs, so that a sync after any change is harmless.
void syncControl(QWidget& widget, const forms::Control& control, int width);
inline void syncControl(QWidget& widget, const forms::Control& control) {
    syncControl(widget, control, control.width());
}

// The widget that shows `control`, or null where no desktop view shows it.
QWidget* widgetOf(const forms::Control& control);

} // namespace kord::desktop
