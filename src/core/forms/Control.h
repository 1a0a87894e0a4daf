// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FrontEnd.h"

#include <memory>
#include <string>

namespace kord::forms {

class Form;
enum class Key;

// What every control of a form has: a name, a place in its form's client area, whether it is
// visible and enabled, and whether it takes the keyboard focus. A control belongs to its form,
// which makes it (Form::add) and frees it.
class Control {
public:
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    Form& form() const { return form_; }
    const std::string& name() const { return name_; }

    virtual void setBounds(int left, int top, int width, int height);
    // To `left`, `top`, keeping its size.
    void move(int left, int top) { setBounds(left, top, boundsWidth(), height_); }
    int left() const { return left_; }
    int top() const { return top_; }
    // The width shown, which a label may widen beyond the width it was given.
    int width() const { return width_; }
    virtual int boundsWidth() const { return width_; }
    int height() const { return height_; }

    void setVisible(bool visible);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    // Its own visibility: whether it shows while its form shows.
    bool isVisible() const { return visible_; }
    // Whether the user sees it now: it and its form are visible.
    bool isShowing() const;
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }

    // Whether a click on it reaches it, or the control beneath.
    virtual bool takesClicks() const { return true; }
    // Whether Tab stops at it and Enter can reach it.
    virtual bool takesFocus() const { return false; }
    // A key while it has the focus.
    virtual void keyPressed(Key /*key*/) {}
    void setFocus();
    bool hasFocus() const;

    // Uppermost among its form's controls, or just beneath `other`.
    void raise();
    void stackUnder(const Control& other);

    // What assistive technology names it by, where its caption does not (an arrow button).
    void setAccessibleName(std::string name);
    const std::string& accessibleName() const { return accessibleName_; }

    ControlView* view() const { return view_.get(); }

protected:
    Control(Form& form, std::string name);
    // Tells the front end that what the control shows has changed.
    void changed();
    void setShownWidth(int width) { width_ = width; }

private:
    friend class Form;

    Form& form_;
    std::string name_;
    // Where a control stands that was never placed.
    int left_ = 0, top_ = 0, width_ = 100, height_ = 30;
    bool visible_ = true;
    bool enabled_ = true;
    std::string accessibleName_;
    std::unique_ptr<ControlView> view_;
};

} // namespace kord::forms
