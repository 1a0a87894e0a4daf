// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnitKord6.h"

#include <array>

namespace kord::chapters::kord6 {

namespace {

using enum TitleSource;
using enum forms::LabelStyle;

// Titles in 19 px, topics in bold 16 px.
constexpr std::array<MenuLine, 5> kMenuLines{{
    {"Label6", 405, 561, 24, "6. Messverfahren an Lichtwellenleitern", 19},
    {"Label18", 430, 265, 20, "6.1. Dämpfungsmessungen", 16, Bold},
    {"Label19", 450, 329, 20, "6.2. Messen der numerischen Apertur", 16, Bold},
    {"Label20", 470, 225, 20, "6.3. Fehlerortung", 16, Bold},
    {"Label21", 490, 225, 20, "6.4. Reflektometrie", 16, Bold},
}};

// The fault-location example runs endlessly. It is stopped in its second cycle, just after the
// echo of the fibre end has come back: the recording of the launch pulse and both echoes then
// stands complete in black, with the closing line the first cycle wrote, before it fades.
constexpr std::array<const char*, 4> kDiagrams{"Dämpfungsmessung", "Numerische Apertur",
                                               "Fehlerortung", "Reflektometrie"};

constexpr std::array<HandoutDiagram, 8> kHandout{{
    {MenuItem, "Label18", "press Button1; finish"},
    {MenuItemAndStep, "Label18", "press Button1; finish"},
    {MenuItemAndStep, "Label18", "press Button1; finish"},
    {MenuItem, "Label19", "press Button2; press Button2; finish"},
    {MenuItem, "Label20", "press Button3"},
    {MenuItemAndStep, "Label20", "press Button3; advance 12050; press Button3"},
    {MenuItem, "Label21", "press Button4"},
    {MenuItemAndStep, "Label21", "press Button4; press Button4; finish"},
}};

constexpr ChapterDescriptor kChapter{
    .number = 6,
    .open = &openChapter<TBild6, UnitKord6::Bild6>,
    .menuLines = kMenuLines,
    .menuButton = {.top = 404, .height = 25},
    .diagrams = kDiagrams,
    .handout = kHandout,
    .tour = R"(
shot 11-chapter6-page
press Button1
advance 20000
shot 12-chapter6-attenuation-through
press Button1
advance 10000
shot 13-chapter6-attenuation-looped
press Button1
advance 10000
shot 14-chapter6-attenuation-cut-back
press Button2
shot 15-chapter6-aperture-setup
press Button2
advance 4500
shot 16-chapter6-aperture-sweep
advance 20000
shot 17-chapter6-aperture-evaluated
press Button3
shot 18-chapter6-fault-location-principle
press Button3
advance 2900
shot 19-chapter6-fault-location-echoes
press Button3
shot 20-chapter6-fault-location-stopped
press Button4
shot 21-chapter6-reflectometer
press Button4
shot 22-chapter6-backscatter-frame
press Button4
advance 20000
shot 23-chapter6-backscatter-example
press Button5
shot 24-chapter6-page-again
)",
};

} // namespace

const ChapterDescriptor& chapter() {
    return kChapter;
}

} // namespace kord::chapters::kord6
