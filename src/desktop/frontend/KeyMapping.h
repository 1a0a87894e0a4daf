// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/Form.h"

#include <optional>

namespace kord::desktop {

// The forms' key for a Qt key code (Qt::Key), or nothing where the forms have no use for it.
std::optional<forms::Key> formsKeyOf(int qtKey);

// Whether `key` is one the track bar takes (the arrows, Page Up and Down, Home, End).
bool movesTrackBar(forms::Key key);

} // namespace kord::desktop
