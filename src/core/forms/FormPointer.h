// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Form.h"

#include <memory>

namespace kord::forms {

// A pointer to a form that reads as null once the form is freed (a closed chapter screen goes
// when the next one opens, every form when the program ends): what a unit's global form
// variable holds.
template <class T> class FormPointer {
public:
    FormPointer() = default;
    FormPointer(T* form) { *this = form; }
    FormPointer& operator=(T* form) {
        form_ = form;
        alive_ = form ? form->lifetime() : nullptr;
        return *this;
    }

    T* get() const { return alive_ && *alive_ ? form_ : nullptr; }
    T* operator->() const { return get(); }
    operator T*() const { return get(); }

private:
    T* form_ = nullptr;
    std::shared_ptr<const bool> alive_;
};

} // namespace kord::forms
