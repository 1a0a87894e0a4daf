// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "boundary/Boundary.h"
#include "forms/FrontEnd.h"

#include <unordered_map>
#include <unordered_set>

namespace kord::forms {
class Application;
}

namespace kord::web {

class WebControlView;

// The browser's front end: each form and each control is an element of the page, which the
// page script (the object the page gives the module as `page`) makes, moves and fills as it is
// told here. The page knows forms and controls by number and hands the user's input back by
// those numbers; a number whose form was freed meanwhile finds nothing.
class WebFrontEnd : public forms::FrontEnd {
public:
    WebFrontEnd();
    // Made before the application (which needs the front end), then told of it.
    void setApplication(forms::Application& app) { app_ = &app; }

    std::unique_ptr<forms::FormView> viewFor(forms::Form& form) override;

    forms::Form* formWithId(int id) const;
    forms::Control* controlWithId(int id) const;

    // What the page script is told through.
    const boundary::Page& page() const { return page_; }
    // Shows the form the user sees now (the newest visible one) on the stage.
    void showActiveForm();
    // Shows the surfaces' new drawing now rather than with the next frame (after the user's
    // input, and on a stepped clock).
    void showPending();
    // How often the forms' changes were presented (Application::presentChanges) so far, so
    // that an input that presented its changes itself is not presented again.
    int presentations() const { return presentations_; }

private:
    friend class WebFormView;
    friend class WebControlView;
    int add(forms::Form& form);
    int add(forms::Control& control);
    int idOf(const forms::Form* form) const;
    // Sends `view`'s new drawing with the browser's next frame.
    void showSoon(WebControlView& view);
    // `form` shows something new, for a screen reader to hear of.
    void readingChanged(const forms::Form& form);

    boundary::Page page_;
    forms::Application* app_ = nullptr;
    int nextId_ = 1;
    std::unordered_map<int, forms::Form*> forms_;
    std::unordered_map<int, forms::Control*> controls_;
    std::unordered_map<const forms::Control*, int> controlIds_;
    std::unordered_set<WebControlView*> pending_;
    bool frameRequested_ = false;
    int presentations_ = 0;
};

} // namespace kord::web
