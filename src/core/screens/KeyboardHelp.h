// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string>
#include <vector>

namespace kord::forms {
class Form;
}

namespace kord::screens {

// The keys a learner or teacher can use, in German for the list that F1 shows in every front
// end: the keys of the screen shown and those of the teaching controls.
struct KeyHelp {
    const char* keys;
    const char* action;
};
struct KeyHelpSection {
    const char* heading;
    std::span<const KeyHelp> keys;
};

// The sections for `form`: its own keys (a track bar's too, where it shows one), then the
// teaching controls'.
std::vector<KeyHelpSection> keyboardHelp(const forms::Form& form);

// One line a key, each section under its heading: "Eingabetaste: ...".
std::vector<std::string> keyboardHelpLines(const forms::Form& form);

} // namespace kord::screens
