// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnitKord5.h"

#include <array>

namespace kord::chapters::kord5 {

namespace {

using enum TitleSource;
using enum forms::LabelStyle;

// Titles in 19 px, topics in bold 16 px.
constexpr std::array<MenuLine, 4> kMenuLines{{
    {"Label5", 315, 553, 24, "5. Zusatzdämpfung an Koppelstellen", 19},
    {"Label15", 340, 169, 20, "5.1. axialer Versatz", 16, Bold},
    {"Label16", 360, 169, 20, "5.2. Faserabstand", 16, Bold},
    {"Label17", 380, 169, 20, "5.3. Verkippung", 16, Bold},
}};

// The gap diagram collects one attenuation curve per run: five acceptance angles from the
// widest to the narrowest. The tilt sequence ends with tilt and end-face angle side by side.
constexpr std::array<const char*, 3> kDiagrams{"Axialer Versatz", "Faserabstand", "Verkippung"};

constexpr std::array<HandoutDiagram, 4> kHandout{{
    {MenuItem, "Label15", "press Button1; press Button1; finish"},
    {MenuItem, "Label16",
     "press Button2; track 30; press Button2; finish; press Button2; track 20; press Button2; "
     "finish; press Button2; track 15; press Button2; finish; press Button2; track 10; "
     "press Button2; finish; press Button2; track 5; press Button2; finish"},
    {MenuItem, "Label17",
     "press Button3; finish; press Button3; finish; press Button3; finish; press Button3; finish"},
    {MenuItemAndStep, "Label17", "press Button3"},
}};

constexpr ChapterDescriptor kChapter{
    .number = 5,
    .open = &openChapter<TBild5, UnitKord5::Bild5>,
    .menuLines = kMenuLines,
    .menuButton = {.top = 314, .height = 25},
    .diagrams = kDiagrams,
    .handout = kHandout,
    .tour = R"(
shot 10-chapter5-page
press Button1
shot 10-chapter5-offset-setup
press Button1
advance 1500
shot 10-chapter5-offset-running
advance 2000
shot 10-chapter5-offset
press Button2
shot 10-chapter5-gap-setup
track 30
press Button2
advance 2500
shot 10-chapter5-gap-running
advance 2500
press Button2
track 15
press Button2
advance 5000
press Button2
track 5
press Button2
advance 5000
shot 10-chapter5-gap-curves
press Button3
shot 10-chapter5-tilt-intro
advance 2000
press Button3
advance 1500
shot 10-chapter5-tilt-turning
advance 7500
shot 10-chapter5-tilt
press Button3
advance 1000
shot 10-chapter5-endface-text
press Button3
advance 6000
shot 10-chapter5-endface
press Button3
shot 10-chapter5-comparison
)",
};

} // namespace

const ChapterDescriptor& chapter() {
    return kChapter;
}

} // namespace kord::chapters::kord5
