// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleLabel.h"

#include "desktop/frontend/LabelWidget.h"
#include "forms/ReadableText.h"

namespace kord::desktop {

// Names a label by its caption as forms::withoutLayoutHyphens returns it, worked out at each query
// so that a changed caption is picked up.
AccessibleLabel::AccessibleLabel(LabelWidget* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QString AccessibleLabel::text(QAccessible::Text t) const {
    // An accessible name set on the widget takes precedence; QAccessibleWidget returns it below.
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return QString::fromStdString(forms::withoutLayoutHyphens(
            static_cast<const LabelWidget*>(widget())->label().caption()));
    }
    return QAccessibleWidget::text(t);
}

} // namespace kord::desktop
