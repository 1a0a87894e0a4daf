// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace kord::desktop {

// Makes Qt describe the program's own windows and controls (image controls, labels, announcements)
// to assistive technology through their own interfaces; installing twice does no harm.
void installAccessibleInterfaces();

} // namespace kord::desktop
