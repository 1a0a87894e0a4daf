// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnitKord3.h"

#include <array>

namespace kord::chapters::kord3 {

namespace {

using enum TitleSource;
using enum forms::LabelStyle;

// Titles in 19 px, topics in bold 16 px.
constexpr std::array<MenuLine, 4> kMenuLines{{
    {"Label3", 135, 537, 24, "3. Ausbreitung des Lichtes in den Lichtwellenleitern", 19},
    {"Label11", 160, 225, 20, "3.1. Stufenindexfaser", 16, Bold},
    {"Label12", 180, 225, 20, "3.2. Gradientenindexfaser", 16, Bold},
    {"Label13", 200, 225, 20, "3.3. Monomodefaser", 16, Bold},
}};

// Same order as Button1 to Button3. The tour below presses the diagrams by these exact texts, so a
// renamed entry must be renamed there too.
constexpr std::array<const char*, 3> kDiagrams{"Stufenindexfaser", "Gradientenindexfaser",
                                               "Monomodefaser"};

// Ties each topic line of the menu, by its label name in kMenuLines, to the button that draws its
// diagram; the title, Label3, has no entry.
constexpr std::array<HandoutDiagram, 3> kHandout{{
    {MenuItem, "Label11", "press Button1; finish"},
    {MenuItem, "Label12", "press Button2; finish"},
    {MenuItem, "Label13", "press Button3; finish"},
}};

// The tour's advances follow the diagrams' tick constants and must change with them. They fit a
// lead of 1000 and 10 per tick: 1510 + 4560 + 700 = 6770 ends on tick 576, the 577th call, when
// the red ray arrives.
constexpr ChapterDescriptor kChapter{
    .number = 3,
    .open = &openChapter<TBild3, UnitKord3::Bild3>,
    .menuLines = kMenuLines,
    .menuButton = {.top = 134, .height = 25},
    .diagrams = kDiagrams,
    .handout = kHandout,
    .tour = R"(
shot 08-chapter3-page
press Stufenindexfaser
shot 08-chapter3-step-index-frame
advance 1510
shot 08-chapter3-step-index-launch
advance 4560
shot 08-chapter3-step-index-lime-arrival
advance 700
shot 08-chapter3-step-index-red-arrival
advance 240
shot 08-chapter3-step-index
press Gradientenindexfaser
advance 4000
shot 08-chapter3-graded-index-waves
advance 3010
shot 08-chapter3-graded-index-bracket
advance 1000
shot 08-chapter3-graded-index
press Monomodefaser
advance 6770
shot 08-chapter3-monomode-arrival
advance 740
shot 08-chapter3-monomode
press Zurück
shot 08-chapter3-page-again
)",
};

} // namespace

// The descriptor has static storage, so the reference stays valid for the whole run.
const ChapterDescriptor& chapter() {
    return kChapter;
}

} // namespace kord::chapters::kord3
