// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "draw/PixelBuffer.h"

#include <memory>

namespace kord::forms {

class Control;
class Form;

// How a front end shows one control: the control calls it after every change of what it shows
// (geometry, caption, state, stacking), and the view reads the control to show it anew.
class ControlView {
public:
    virtual ~ControlView() = default;
    virtual void controlChanged() = 0;
    // New drawing on an image control's surface, within `changed`.
    virtual void surfaceChanged(const draw::DirtyRect& /*changed*/) {}
};

// How a front end shows one form: its window, and a view for each of its controls.
class FormView {
public:
    virtual ~FormView() = default;
    // Caption, colour, frame, geometry or visibility changed; `activate`: it was just shown and
    // wants the user's attention.
    virtual void formChanged(bool activate) = 0;
    // A new control, fully made; the view shows it through the ControlView it returns.
    virtual std::unique_ptr<ControlView> controlAdded(Control& control) = 0;
    // `moved` has a new place in the stacking order: just beneath the control after it in
    // Form::stackingOrder(), or uppermost.
    virtual void stackingChanged(const Control& moved) = 0;
    // A handler or a timer tick has ended and its changes are shown: what the form shows now
    // is a whole state again.
    virtual void changesPresented() {}
};

// Makes the view of every form the program creates.
class FrontEnd {
public:
    virtual ~FrontEnd() = default;
    virtual std::unique_ptr<FormView> viewFor(Form& form) = 0;
};

} // namespace kord::forms
