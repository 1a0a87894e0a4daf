// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the chapter 5 tests share: the screen as the menu opens it on a stepped clock, with the
// chapter fixture's buttons and timers by number and its action syntax.

#include "chapters/kord5/UnitKord5.h"
#include "core/chapters/ChapterTest.h"

#include <string>
#include <vector>

namespace kord5test {

using kord::chapters::TBild5;
namespace U5 = kord::chapters::UnitKord5;

using Fixture = chaptertest::ChapterFixture<TBild5>;
using Actions = std::vector<std::string>;

// `first`, then `more`.
inline Actions joined(Actions first, const Actions& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

} // namespace kord5test
