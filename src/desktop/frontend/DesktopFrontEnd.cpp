// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopFrontEnd.h"

#include "FormWindow.h"
#include "desktop/accessibility/AccessibleInterfaces.h"

namespace kord::desktop {

// Installs the accessible interfaces on construction, before viewFor() can make a window, and
// hands each new FormWindow to the caller to own.
DesktopFrontEnd::DesktopFrontEnd() {
    installAccessibleInterfaces();
}

std::unique_ptr<forms::FormView> DesktopFrontEnd::viewFor(forms::Form& form) {
    return std::make_unique<FormWindow>(form);
}

} // namespace kord::desktop
