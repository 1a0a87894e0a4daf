// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Form.h"

#include "Application.h"
#include "Button.h"

#include <algorithm>

namespace kord::forms {

// Keeps a window's state and its controls, and tells the front end's view of changes. controls_
// owns the controls in focus order, while stacked_ points to the same ones from bottom to top;
// adopt fills both, and restack alters only the second. Keys enter through pressKey, which presses
// a button, moves the focus or hands the key to the focused control. Without a front end view_
// stays null and the notifications are skipped.
Form::Form(Application& app) : app_(app) {
    if (FrontEnd* frontEnd = app.frontEnd()) {
        view_ = frontEnd->viewFor(*this);
    }
}

// Clearing the shared flag first makes a FormPointer to this form read as null before the views
// and controls go.
Form::~Form() {
    *alive_ = false;
    // The controls' views go before the form's: a front end's window may own them too.
    for (const auto& control : controls_) {
        control->view_.reset();
    }
    view_.reset();
}

void Form::adopt(std::unique_ptr<Control> control) {
    Control& added = *control;
    controls_.push_back(std::move(control));
    stacked_.push_back(&added);
    if (view_) {
        // Asked for last, when the control is in both lists and the view can find it through the
        // form. Until then its own view_ is null, so changes made in its constructor are not
        // reported.
        added.view_ = view_->controlAdded(added);
    }
}

void Form::changed(bool activate) {
    if (view_) {
        view_->formChanged(activate);
    }
}

void Form::setCaption(std::string_view caption) {
    caption_ = caption;
    changed();
}

void Form::setColour(Colour colour) {
    colour_ = colour;
    changed();
}

void Form::setBorderStyle(BorderStyle style) {
    borderStyle_ = style;
    changed();
}

void Form::setFormFont(std::string_view name, int pixelHeight) {
    fontName_ = name;
    fontPixelHeight_ = pixelHeight;
    changed();
}

void Form::setBounds(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed();
}

int Form::clientWidth() const {
    return std::max(0, width_ - kFrameWidth);
}

int Form::clientHeight() const {
    return std::max(0, height_ - kFrameHeight);
}

void Form::Show() {
    if (!shownBefore_ && centreOnFirstShow_) {
        const ScreenSize screen = app_.screenSize();
        // An 800 x 600 form on a 1024 x 768 screen goes to (112, 84). A form larger than the
        // screen starts at 0, which keeps its title bar in reach.
        left_ = std::max(0, (screen.width - width_) / 2);
        top_ = std::max(0, (screen.height - height_) / 2);
    }
    shownBefore_ = true;
    closed_ = false;
    visible_ = true;
    changed(true);
    app_.visibilityChanged();
}

void Form::Hide() {
    visible_ = false;
    changed();
    app_.visibilityChanged();
}

void Form::Close() {
    // A Close() called from within FormClose or Hide returns here, so one closing runs FormClose
    // once.
    if (closing_) {
        return;
    }
    closing_ = true;
    FormClose();
    Hide();
    closed_ = true;
    closing_ = false;
    // Comes last, when the form is hidden and already counts as closed.
    if (this == app_.mainForm()) {
        app_.mainFormClosed();
    }
}

void Form::closeRequested() {
    if (borderStyle_ != BorderStyle::Single && visible_) {
        Close();
    }
}

void Form::describe(Narration::Description description) {
    // An equal description is not reported again, whereas announce() notifies the front end each
    // time.
    if (description == narration_.description()) {
        return;
    }
    narration_.describe(std::move(description));
    changed();
}

void Form::announce(std::string text) {
    narration_.announce(std::move(text));
    changed();
}

// Calls no view, unlike setFocusedControl, because the front end made this move itself. A report
// of the focus already held does not count as an act of the learner.
void Form::focusMovedTo(Control* control) {
    if (control != focused_) {
        focused_ = control;
        learnerActed();
    }
}

void Form::setDefaultButton(Button* button) {
    Button* previous = std::exchange(defaultButton_, button);
    for (Button* affected : {previous, button}) {
        if (affected) {
            affected->changed(); // drawn with or without the default button's frame
        }
    }
}

void Form::pressEnter() {
    auto* focused = dynamic_cast<Button*>(focused_);
    // A focused button that is showing but disabled still gets the call, and its click() does
    // nothing; Enter does not fall through to the default button.
    Button* target = focused && focused->isShowing() ? focused : defaultButton_;
    if (target) {
        target->click();
    }
}

void Form::pressKey(Key key) {
    learnerActed();
    switch (key) {
    case Key::Enter:
        pressEnter();
        return;
    case Key::Tab:
        focusNext();
        return;
    default:
        if (focused_) {
            focused_->keyPressed(key);
        }
        return;
    }
}

// With five controls and the fourth focused, this tries the fifth, then the first to the fourth,
// so the focus can come back to where it was. With none focused, the first search covers the whole
// list and the second is empty.
void Form::focusNext() {
    const auto canFocus = [](const std::unique_ptr<Control>& c) {
        return c->takesFocus() && c->isVisible() && c->isEnabled();
    };
    const auto from =
        std::find_if(controls_.begin(), controls_.end(),
                     [this](const std::unique_ptr<Control>& c) { return c.get() == focused_; });
    const auto start = from == controls_.end() ? controls_.begin() : std::next(from);
    auto next = std::find_if(start, controls_.end(), canFocus);
    if (next == controls_.end()) {
        next = std::find_if(controls_.begin(), start, canFocus);
    }
    // If no control can take the focus it stays put, which is why focusLeaves checks again
    // afterwards.
    if (next != controls_.end()) {
        setFocusedControl(next->get());
    }
}

void Form::setFocusedControl(Control* control) {
    // Stored before either control is told, so that both views read the new focus.
    Control* previous = std::exchange(focused_, control);
    for (Control* affected : {previous, control}) {
        if (affected) {
            affected->changed();
        }
    }
}

void Form::focusLeaves(Control& control) {
    // While the form itself is hidden, the focus stays with the hidden control.
    if (focused_ == &control && visible_) {
        focusNext();
        if (focused_ == &control) {
            setFocusedControl(nullptr);
        }
    }
}

Control* Form::control(std::string_view name) const {
    const auto found =
        std::find_if(controls_.begin(), controls_.end(),
                     [name](const std::unique_ptr<Control>& c) { return c->name() == name; });
    return found == controls_.end() ? nullptr : found->get();
}

Control* Form::controlAt(int x, int y) const {
    // Searches from the top down. The right and bottom edges lie outside: left 10 and width 100
    // cover x from 10 to 109. A disabled control still counts and covers what is beneath it.
    for (auto it = stacked_.rbegin(); it != stacked_.rend(); ++it) {
        const Control& c = **it;
        if (c.isVisible() && c.takesClicks() && x >= c.left() && x < c.left() + c.width() &&
            y >= c.top() && y < c.top() + c.height()) {
            return *it;
        }
    }
    return nullptr;
}

void Form::restack(Control& control, std::size_t position) {
    // `position` counts places in the list without the control, so it may be at most the old size
    // less one.
    std::erase(stacked_, &control);
    stacked_.insert(stacked_.begin() + static_cast<std::ptrdiff_t>(position), &control);
    if (view_) {
        view_->stackingChanged(control);
    }
}

} // namespace kord::forms
