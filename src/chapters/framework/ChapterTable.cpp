// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChapterTable.h"

#include "chapters/kord1/UnitKord1.h"
#include "chapters/kord2/UnitKord2.h"
#include "chapters/kord3/UnitKord3.h"
#include "chapters/kord4/UnitKord4.h"
#include "chapters/kord5/UnitKord5.h"
#include "chapters/kord6/UnitKord6.h"
#include "forms/Application.h"

#include <array>

namespace kord::chapters {

namespace {

// The global pointer is a template parameter, so each chapter gets its own plain function, whose
// address fits the table's `open` field. QPointer turns null by itself once its screen is
// destroyed.
template <class Screen, QPointer<Screen>& global>
ChapterScreen* openChapter(forms::Application& app) {
    global = app.create<Screen>();
    return global;
}

constexpr std::array kChapters{
    ChapterEntry{1, &openChapter<TBild1, UnitKord1::Bild1>},
    ChapterEntry{2, &openChapter<TBild2, UnitKord2::Bild2>},
    ChapterEntry{3, &openChapter<TBild3, UnitKord3::Bild3>},
    ChapterEntry{4, &openChapter<TBild4, UnitKord4::Bild4>},
    ChapterEntry{5, &openChapter<TBild5, UnitKord5::Bild5>},
    ChapterEntry{6, &openChapter<TBild6, UnitKord6::Bild6>},
};

} // namespace

std::span<const ChapterEntry> chapterTable() {
    // The span refers to an array with static storage, so callers may keep it for the whole run of
    // the program.
    return kChapters;
}

} // namespace kord::chapters
