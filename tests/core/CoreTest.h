// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the tests of the forms and the layers above share: the drawing layer's (DrawTest.h), and
// a control's place and a label's lines.

#include "core/DrawTest.h"
#include "forms/Control.h"
#include "forms/Label.h"

#include <string>
#include <vector>

namespace kordtest {

inline Rect geometryOf(const kord::forms::Control& control) {
    return {control.left(), control.top(), control.width(), control.height()};
}

// A label's lines as the layout breaks them.
inline std::vector<std::string> linesOf(const kord::forms::Label& label) {
    return label.lines();
}

} // namespace kordtest
