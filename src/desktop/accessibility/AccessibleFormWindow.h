// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QAccessibleWidget>

namespace kord::desktop {

class FormWindow;

// A form's window as assistive technology sees it: named by its caption and described by its
// page (see forms::ScreenReading), which a screen reader reads when the window opens. A label
// that only repeats the name of the button beside it is not among its children, so that a
// learner browsing the window hears each menu title once.
class AccessibleFormWindow : public QAccessibleWidget {
public:
    explicit AccessibleFormWindow(FormWindow* window);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    QWidgetList shownChildren() const;
};

} // namespace kord::desktop
