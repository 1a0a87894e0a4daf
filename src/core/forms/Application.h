// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "timing/Clock.h"

#include <functional>
#include <memory>
#include <vector>

namespace kord::forms {

class Form;
class FrontEnd;

// The size of the screen the windows are centred on.
struct ScreenSize {
    int width = 1024;
    int height = 768;
};

// Owns every form of the program and the clock their timers run on. The first form created
// is the main form: closing it ends the program once the handler that closed it has returned.
// A front end, where there is one, shows each form as it is created; without one the program
// runs all the same, unseen (tools, tests).
class Application {
public:
    Application(timing::Clock& clock, ScreenSize screenSize, FrontEnd* frontEnd = nullptr);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    timing::Clock& clock() { return clock_; }
    ScreenSize screenSize() const { return screenSize_; }
    FrontEnd* frontEnd() const { return frontEnd_; }

    // Creates a form, runs its FormCreate and keeps it until the program ends (or until it
    // is closed and disposable, see disposeClosedForms).
    template <class T> T* create() {
        auto form = std::make_unique<T>(*this);
        T* raw = form.get();
        adopt(std::move(form));
        raw->FormCreate();
        return raw;
    }

    Form* mainForm() const { return mainForm_; }
    // The form the user sees: the newest visible one.
    Form* activeForm() const;
    const std::vector<std::unique_ptr<Form>>& forms() const { return forms_; }

    bool terminated() const { return terminated_; }
    // Called once when the main form closes; the real program quits its event loop there.
    void setTerminateHandler(std::function<void()> handler) { onTerminate_ = std::move(handler); }

    // Told whenever a form was shown or hidden, so that the form the user sees may be another.
    void setVisibilityListener(std::function<void()> listener) {
        visibilityListener_ = std::move(listener);
    }

    // Frees closed forms that nothing will show again (closed chapter screens): every visit
    // creates a new instance, so without this each visit would keep its bitmap forever.
    void disposeClosedForms();

    // Shows what handlers drew on the forms' drawing surfaces since the last call.
    void presentChanges();

    // The system beep. Every call is counted (tests read the count); the sound itself comes
    // from the bell the program installs, so that tests and tools stay silent. A bell must not
    // block: a tick that beeps keeps its pace.
    void beep();
    int beepCount() const { return beeps_; }
    void setBell(std::function<void()> bell) { bell_ = std::move(bell); }

private:
    friend class Form;
    void adopt(std::unique_ptr<Form> form);
    void mainFormClosed();
    void visibilityChanged() {
        if (visibilityListener_) {
            visibilityListener_();
        }
    }

    timing::Clock& clock_;
    ScreenSize screenSize_;
    FrontEnd* frontEnd_;
    std::vector<std::unique_ptr<Form>> forms_;
    Form* mainForm_ = nullptr;
    bool terminated_ = false;
    std::function<void()> onTerminate_;
    std::function<void()> bell_;
    std::function<void()> visibilityListener_;
    int beeps_ = 0;
};

} // namespace kord::forms
