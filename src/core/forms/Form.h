// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Control.h"
#include "FrontEnd.h"
#include "Narration.h"
#include "draw/Colour.h"

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kord::forms {

class Application;
class Button;

enum class BorderStyle {
    Single,          // fixed frame, no buttons in the title bar
    SingleWithClose, // fixed frame, close button only
    Sizeable,        // resizable, minimise, maximise and close
};

// The keys a form handles itself or hands to its focused control.
enum class Key { Enter, Tab, Space, Left, Right, Up, Down, PageUp, PageDown, Home, End };

// A top-level window. Geometry is given as the outer window size, of which the client area
// is 8 pixels narrower and 27 pixels lower (frame and title bar): an 800 x 600 window has a
// 792 x 573 client area. Closing a form only hides it, except that closing the main form
// ends the program.
class Form {
public:
    static constexpr int kFrameWidth = 8;
    static constexpr int kFrameHeight = 27;

    explicit Form(Application& app);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    Application& application() const { return app_; }

    // Runs once, right after construction (Application::create).
    virtual void FormCreate() {}
    // Runs when the form is being closed, before it is hidden.
    virtual void FormClose() {}

    // Makes a control on this form, uppermost, last in the focus order.
    template <class C, class... Args> C* add(Args&&... args) {
        auto control = std::unique_ptr<C>(new C(*this, std::forward<Args>(args)...));
        C* raw = control.get();
        adopt(std::move(control));
        return raw;
    }

    void setCaption(std::string_view caption);
    const std::string& caption() const { return caption_; }
    void setColour(Colour colour);
    Colour colour() const { return colour_; }
    void setBorderStyle(BorderStyle style);
    BorderStyle borderStyle() const { return borderStyle_; }
    // The font of the form's buttons.
    void setFormFont(std::string_view name, int pixelHeight);
    const std::string& fontName() const { return fontName_; }
    int fontPixelHeight() const { return fontPixelHeight_; }

    // Outer geometry: left and top of the frame, outer width and height.
    void setBounds(int left, int top, int width, int height);
    int left() const { return left_; }
    int top() const { return top_; }
    int outerWidth() const { return width_; }
    int outerHeight() const { return height_; }
    int clientWidth() const;
    int clientHeight() const;

    // Centres the form on the screen when it is shown for the first time.
    void setCentredOnFirstShow(bool centred) { centreOnFirstShow_ = centred; }

    // Whether the form may be freed once closed (see Application::disposeClosedForms).
    void setDisposableWhenClosed(bool disposable) { disposable_ = disposable; }
    bool disposableWhenClosed() const { return disposable_; }
    bool isClosed() const { return closed_; }
    bool isVisible() const { return visible_; }

    void Show();
    void Hide();
    void Close();
    // The window manager's close button: a frame without one does not close, and a request
    // that comes after the form was hidden (queued while the program was busy) does nothing.
    void closeRequested();

    void setDefaultButton(Button* button);
    Button* defaultButton() const { return defaultButton_; }
    // Enter: presses the focused push button, or else the default button.
    void pressEnter();
    // A key for the form: Enter presses as pressEnter, Tab moves the focus on, and the focused
    // control takes the others.
    void pressKey(Key key);

    // The control with the keyboard focus, or null.
    Control* focusedControl() const { return focused_; }
    // Moves the focus to the next control that takes it, after the focused one.
    void focusNext();
    // The front end moved the focus (the user clicked a control): the form follows.
    void focusMovedTo(Control* control);

    // A control by its name ("Button1", "Label7", "Image1"), or null.
    Control* control(std::string_view name) const;
    // The uppermost visible control at (x, y) of the client area that a click there reaches,
    // or null where the click reaches the form itself.
    Control* controlAt(int x, int y) const;
    // The bottom-most control of kind C, or null.
    template <class C> C* controlOfKind() const {
        for (Control* control : stacked_) {
            if (auto* found = dynamic_cast<C*>(control)) {
                return found;
            }
        }
        return nullptr;
    }
    // The controls from the bottom of the stack to its top.
    const std::vector<Control*>& stackingOrder() const { return stacked_; }
    // The controls in the order they were made: the focus order.
    const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }

    // What the form says in words (see Narration): a description of what it shows now, and
    // announcements. Both tell the front end that the form changed.
    const Narration& narration() const { return narration_; }
    void describe(Narration::Description description);
    void announce(std::string text);
    // The learner acted on the form: a press, a key, the focus moved by hand.
    void learnerActed() { narration_.learnerActed(); }

    FormView* view() const { return view_.get(); }

    // True while the form lives, false once it is freed (see FormPointer).
    std::shared_ptr<const bool> lifetime() const { return alive_; }

private:
    friend class Control;

    void adopt(std::unique_ptr<Control> control);
    void changed(bool activate = false);
    void restack(Control& control, std::size_t position);
    void setFocusedControl(Control* control);
    // A control that was hidden gives up the focus to the next one. One that was disabled
    // keeps it: the focus waits there, taking no press, until the program enables it again (a
    // stage button that comes back with the caption of its next stage) or the learner moves on.
    void focusLeaves(Control& control);

    Application& app_;
    std::string caption_;
    Colour colour_ = clBtnFace;
    BorderStyle borderStyle_ = BorderStyle::Sizeable;
    std::string fontName_ = "MS Sans Serif";
    int fontPixelHeight_ = 11;
    int left_ = 0, top_ = 0, width_ = 800, height_ = 600;
    bool centreOnFirstShow_ = false;
    bool shownBefore_ = false;
    bool disposable_ = false;
    bool closed_ = false;
    bool closing_ = false;
    bool visible_ = false;
    Button* defaultButton_ = nullptr;
    Control* focused_ = nullptr;
    std::vector<std::unique_ptr<Control>> controls_;
    std::vector<Control*> stacked_;
    Narration narration_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Last, so that it goes first: no view outlives the controls it shows.
    std::unique_ptr<FormView> view_;
};

} // namespace kord::forms
