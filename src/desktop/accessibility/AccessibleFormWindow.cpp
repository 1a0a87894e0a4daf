// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleFormWindow.h"

#include "ScreenAnnouncer.h"
#include "desktop/frontend/FormWindow.h"
#include "desktop/frontend/LabelWidget.h"
#include "forms/ScreenReading.h"

namespace kord::desktop {

// Presents a form window through its page text and a filtered list of child widgets.
// shownChildren() builds that list anew at each call, and the count, the lookup by index and the
// reverse lookup all go through it. They must keep sharing it, or the indices they give would
// disagree.
AccessibleFormWindow::AccessibleFormWindow(FormWindow* window)
    : QAccessibleWidget(window, QAccessible::Client) {}

QString AccessibleFormWindow::text(QAccessible::Text t) const {
    if (t == QAccessible::Description) {
        return pageOf(static_cast<FormWindow*>(widget())->form());
    }
    return QAccessibleWidget::text(t);
}

QWidgetList AccessibleFormWindow::shownChildren() const {
    const std::set<std::string> named =
        forms::buttonNames(static_cast<FormWindow*>(widget())->form());
    QWidgetList children;
    for (QObject* object : widget()->children()) {
        auto* child = qobject_cast<QWidget*>(object);
        // Child objects that are not widgets, and widgets that are windows of their own, are not
        // part of this window's content.
        if (!child || child->isWindow()) {
            continue;
        }
        if (const auto* label = qobject_cast<const LabelWidget*>(child);
            label && named.contains(label->label().caption())) {
            // Leaving a label out closes the gap: of a button, its label and a second button, the
            // second button has index 1.
            continue;
        }
        children.append(child);
    }
    return children;
}

int AccessibleFormWindow::childCount() const {
    return static_cast<int>(shownChildren().size());
}

QAccessibleInterface* AccessibleFormWindow::child(int index) const {
    const QWidgetList children = shownChildren();
    if (index < 0 || index >= children.size()) {
        return nullptr;
    }
    return QAccessible::queryAccessibleInterface(children.at(index));
}

int AccessibleFormWindow::indexOfChild(const QAccessibleInterface* child) const {
    if (!child) {
        return -1;
    }
    // An object that is not a widget casts to null, which the list never holds, so the result is
    // -1.
    return static_cast<int>(shownChildren().indexOf(qobject_cast<QWidget*>(child->object())));
}

} // namespace kord::desktop
