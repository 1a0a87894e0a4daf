// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleLabel.h"

#include "Label.h"

namespace kord::forms {

// Gives a label's caption as its name to assistive technology, unless the widget has an accessible
// name of its own, which the base class then reports.
AccessibleLabel::AccessibleLabel(Label* label)
    : QAccessibleWidget(label, QAccessible::StaticText) {}

QString AccessibleLabel::text(QAccessible::Text t) const {
    if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
        return static_cast<const Label*>(widget())->caption();
    }
    return QAccessibleWidget::text(t);
}

} // namespace kord::forms
