// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleInterfaces.h"

#include "AccessibleAnnouncement.h"
#include "AccessibleFormWindow.h"
#include "AccessibleImageControl.h"
#include "AccessibleLabel.h"
#include "AnnouncementWidget.h"
#include "desktop/frontend/FormWindow.h"
#include "desktop/frontend/ImageControlWidget.h"
#include "desktop/frontend/LabelWidget.h"

namespace kord::desktop {

namespace {

// Qt asks with the name of the object's class and then of each base class in turn.
QAccessibleInterface* accessibleInterfaceFor(const QString& className, QObject* object) {
    // The names come from the meta objects, so they carry the namespace and follow a renamed
    // class. A match means the object is of that class or derives from it, which is what makes the
    // static_cast valid.
    if (className == QLatin1String(ImageControlWidget::staticMetaObject.className())) {
        // Qt takes ownership of the returned interface.
        return new AccessibleImageControl(static_cast<ImageControlWidget*>(object));
    }
    if (className == QLatin1String(LabelWidget::staticMetaObject.className())) {
        return new AccessibleLabel(static_cast<LabelWidget*>(object));
    }
    if (className == QLatin1String(FormWindow::staticMetaObject.className())) {
        return new AccessibleFormWindow(static_cast<FormWindow*>(object));
    }
    if (className == QLatin1String(AnnouncementWidget::staticMetaObject.className())) {
        return new AccessibleAnnouncement(static_cast<AnnouncementWidget*>(object));
    }
    // Null lets Qt go on to the next base class and in the end to its own interface for the
    // widget.
    return nullptr;
}

} // namespace

// Qt keeps an interface once it has made one for an object, so this has to run before any of these
// widgets is first queried.
void installAccessibleInterfaces() {
    QAccessible::installFactory(accessibleInterfaceFor);
}

} // namespace kord::desktop
