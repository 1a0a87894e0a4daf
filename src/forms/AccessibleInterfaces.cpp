// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "AccessibleInterfaces.h"

#include "AccessibleImageControl.h"
#include "AccessibleLabel.h"
#include "ImageControl.h"
#include "Label.h"

namespace kord::forms {

namespace {

// Qt asks with the name of the object's class and then of each base class in turn.
QAccessibleInterface* accessibleInterfaceFor(const QString& className, QObject* object) {
    if (className == QLatin1String(ImageControl::staticMetaObject.className())) {
        return new AccessibleImageControl(static_cast<ImageControl*>(object));
    }
    if (className == QLatin1String(Label::staticMetaObject.className())) {
        return new AccessibleLabel(static_cast<Label*>(object));
    }
    return nullptr;
}

} // namespace

void installAccessibleInterfaces() {
    QAccessible::installFactory(accessibleInterfaceFor);
}

} // namespace kord::forms
