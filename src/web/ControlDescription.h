// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boundary/Boundary.h"
#include "draw/PixelBuffer.h"

#include <vector>

namespace kord::forms {
class Control;
class Form;
} // namespace kord::forms

namespace kord::web {

// What the page needs to show a form: caption, colour, client size, whether it has a close
// button, whether it is visible.
boundary::FormDescription describeForm(const forms::Form& form);

// What the page needs to show a control: its kind, place, state and name for assistive
// technology, and what its kind shows (a label's laid-out lines and font, a button's caption,
// a track bar's range and position, ...). Pictures and surface pixels go separately
// (copyPixels), as they change rarely or in parts.
boundary::ControlDescription describeControl(const forms::Control& control);

// Copies `area` of `buffer` into `rgba`, the whole buffer as red, green, blue and opacity
// bytes (the order of the page's image data), sized to it if it is not yet.
void copyPixels(const draw::PixelBuffer& buffer, const draw::DirtyRect& area,
                std::vector<unsigned char>& rgba);

// The whole of `buffer`.
draw::DirtyRect wholeOf(const draw::PixelBuffer& buffer);

} // namespace kord::web
