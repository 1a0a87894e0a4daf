// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Control.h"

#include "Form.h"

#include <algorithm>

namespace kord::forms {

// Setters store the new value and then call changed(), which tells the control's view, if it has
// one, to read the control again. Focus and stacking order live in the form, so setFocus, raise
// and stackUnder pass their work on to it.
Control::Control(Form& form, std::string name) : form_(form), name_(std::move(name)) {}

Control::~Control() = default;

void Control::changed() {
    if (view_) {
        view_->controlChanged();
    }
}

void Control::setBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed();
}

void Control::setVisible(bool visible) {
    if (visible == visible_) {
        return;
    }
    visible_ = visible;
    changed();
    if (!visible) {
        // Comes after visible_ is cleared: the form's focusNext skips hidden controls and could
        // otherwise choose this one again.
        form_.focusLeaves(*this);
    }
}

bool Control::isShowing() const {
    return visible_ && form_.isVisible();
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) {
        return;
    }
    enabled_ = enabled;
    changed();
}

void Control::setFocus() {
    form_.setFocusedControl(this);
}

bool Control::hasFocus() const {
    return form_.focusedControl() == this;
}

void Control::raise() {
    // restack takes the control out before inserting it, so the top place is size() - 1.
    form_.restack(*this, form_.stackingOrder().size() - 1);
}

void Control::stackUnder(const Control& other) {
    if (&other == this) {
        return;
    }
    const auto& order = form_.stackingOrder();
    const auto mine = std::find(order.begin(), order.end(), this);
    const auto theirs = std::find(order.begin(), order.end(), &other);
    // Where it stands above `other`, it takes `other`'s place; removing it first moves that
    // place down by one.
    const auto position = theirs - order.begin() - (mine < theirs ? 1 : 0);
    // In the order A, B, C, putting A under C gives 2 - 1 = 1 and so B, A, C; putting C under A
    // gives 0 and so C, A, B.
    form_.restack(*this, static_cast<std::size_t>(position));
}

void Control::setAccessibleName(std::string name) {
    accessibleName_ = std::move(name);
    changed();
}

} // namespace kord::forms
