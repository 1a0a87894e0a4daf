// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/FrontEnd.h"
#include "timing/Clock.h"

#include <cstdint>
#include <functional>
#include <string>

namespace kord::tools {

// A front end that shows nothing but notes every picture a drawing surface passes through:
// after each handler or tick that changed a surface's pixels, one line with the program's time
// and a digest of the whole surface. A pixel that a diagram draws and later covers changes the
// film as surely as one that stays, so the film holds every frame to its golden copy, not only
// the pictures a tour takes.
class FilmRecorder : public forms::FrontEnd {
public:
    // `now`: the program's time, for each frame's line.
    explicit FilmRecorder(std::function<timing::Clock::Ms()> now) : now_(std::move(now)) {}

    std::unique_ptr<forms::FormView> viewFor(forms::Form& form) override;

    // A line of its own in the film (the tour marks its shots with it).
    void mark(const std::string& line) { film_ += line + '\n'; }
    const std::string& film() const { return film_; }

private:
    friend class FilmFormView;
    void frame(std::uint64_t digest);

    std::function<timing::Clock::Ms()> now_;
    std::string film_;
};

} // namespace kord::tools
