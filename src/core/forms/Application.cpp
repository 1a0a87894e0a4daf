// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Application.h"

#include "Form.h"
#include "ImageControl.h"

#include <algorithm>

namespace kord::forms {

// Keeps the forms in creation order and, on clock ticks, has the visible ones show what was drawn
// on them. The tick listener captures this object, so the destructor must remove it, and the clock
// has to outlive the application. The newest form is at the back of the list, which both
// activeForm and the destructor rely on.
Application::Application(timing::Clock& clock, ScreenSize screenSize, FrontEnd* frontEnd)
    : clock_(clock), screenSize_(screenSize), frontEnd_(frontEnd) {
    clock_.setTickListener([this] { presentChanges(); });
}

Application::~Application() {
    clock_.setTickListener({});
    // Timers detach from the clock as their forms go; newest first, as they were stacked.
    while (!forms_.empty()) {
        forms_.pop_back();
    }
}

void Application::adopt(std::unique_ptr<Form> form) {
    if (!mainForm_) {
        // Taken before the move below empties the pointer.
        mainForm_ = form.get();
    }
    forms_.push_back(std::move(form));
}

Form* Application::activeForm() const {
    for (auto it = forms_.rbegin(); it != forms_.rend(); ++it) {
        if ((*it)->isVisible()) {
            return it->get();
        }
    }
    return nullptr;
}

void Application::mainFormClosed() {
    if (terminated_) {
        return;
    }
    // Set before the handler runs, so that a close arriving from inside it returns early.
    terminated_ = true;
    if (onTerminate_) {
        onTerminate_();
    }
}

void Application::disposeClosedForms() {
    std::erase_if(forms_, [this](const std::unique_ptr<Form>& form) {
        // The main form is exempt because mainForm_ is a plain pointer that would be left
        // dangling.
        return form.get() != mainForm_ && form->disposableWhenClosed() && form->isClosed();
    });
}

void Application::presentChanges() {
    for (const auto& form : forms_) {
        if (!form->isVisible()) {
            continue;
        }
        for (const auto& control : form->controls()) {
            if (auto* image = dynamic_cast<ImageControl*>(control.get())) {
                image->present();
            }
        }
        if (form->view()) {
            form->view()->changesPresented();
        }
    }
}

void Application::beep() {
    ++beeps_;
    if (bell_) {
        bell_();
    }
}

} // namespace kord::forms
