// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace kord::desktop {

class LabelWidget;

// A label as assistive technology sees it: a static text named by its caption, without the
// hyphens where the layout broke words.
class AccessibleLabel : public QAccessibleWidget {
public:
    explicit AccessibleLabel(LabelWidget* label);

    QString text(QAccessible::Text t) const override;
};

} // namespace kord::desktop
