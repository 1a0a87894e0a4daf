// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnitKord1.h"

#include <array>

namespace kord::chapters::kord1 {

namespace {

using enum TitleSource;

// Titles in 19 px, topics in bold 16 px.
constexpr std::array<MenuLine, 1> kMenuLines{{
    {"Label1", 10, 521, 24, "1.Grundlagen der  Wirkungsweise der Lichtwellenleiter", 19},
}};

constexpr std::array<const char*, 1> kDiagrams{"Start"};

// The size is written out by hand, so it has to change with the rows: a row taken away without
// lowering it can leave an empty entry at the end.
constexpr std::array<HandoutDiagram, 2> kHandout{{
    {WindowCaption, nullptr, "press Button1; finish"},
    {WindowCaption, nullptr, "press Button1; finish"},
}};

// The tour is a raw string, so its line breaks and any indentation become part of the script; its
// first press repeats the word in kDiagrams.
constexpr ChapterDescriptor kChapter{
    .number = 1,
    .open = &openChapter<TBild1, UnitKord1::Bild1>,
    .menuLines = kMenuLines,
    .menuButton = {.top = 9, .height = 24},
    .diagrams = kDiagrams,
    .handout = kHandout,
    .tour = R"(
shot 04-chapter1-page
press Start
advance 30000
shot 05-chapter1-refraction
press Weiter
advance 40000
shot 06-chapter1-propagation
)",
};

} // namespace

// Hands out a reference to a compile-time constant, so it stays valid for the whole run and can be
// used even during static initialisation.
const ChapterDescriptor& chapter() {
    return kChapter;
}

} // namespace kord::chapters::kord1
