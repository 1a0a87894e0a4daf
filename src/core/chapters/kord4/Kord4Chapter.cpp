// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnitKord4.h"

#include <array>

namespace kord::chapters::kord4 {

namespace {

using enum TitleSource;
using enum forms::LabelStyle;

// Titles in 19 px, topics in bold 16 px.
constexpr std::array<MenuLine, 4> kMenuLines{{
    {"Label4", 225, 545, 24, "4. Verbinden von Lichtwellenleitern", 19},
    {"Label7", 250, 377, 20, "4.1. Kleben von Lichtwellenleitern", 16, Bold},
    {"Label8", 270, 385, 20, "4.2. Schweißen von Lichtwellenleitern", 16, Bold},
    {"Label10", 290, 225, 20, "4.3. Steckverbindungen", 16, Bold},
}};

// Three names for the four handout entries below: both pages of the connector topic count as one
// diagram.
constexpr std::array<const char*, 3> kDiagrams{"Kleben", "Schweißen", "Steckverbindung"};

// Only the entries for Button1 and Button2 need "finish", as these start timed sequences;
// Button3Click draws its whole page before it returns. Label10 stands twice because that button
// shows two pages in turn. The label names must match those in kMenuLines.
constexpr std::array<HandoutDiagram, 4> kHandout{{
    {MenuItem, "Label7", "press Button1; finish"},
    {MenuItem, "Label8", "press Button2; finish"},
    {MenuItem, "Label10", "press Button3"},
    {MenuItemAndStep, "Label10", "press Button3"},
}};

// In the tour, the order of the two Button3 presses matters: the first shows the opening page and
// moves the stage to 1, so the second draws the continuation.
constexpr ChapterDescriptor kChapter{
    .number = 4,
    .open = &openChapter<TBild4, UnitKord4::Bild4>,
    .menuLines = kMenuLines,
    .menuButton = {.top = 224, .height = 25},
    .diagrams = kDiagrams,
    .handout = kHandout,
    .tour = R"(
press Button1
advance 60000
shot 09-chapter4-gluing
press Button2
advance 60000
shot 09-chapter4-welding
press Button3
shot 09-chapter4-connector
press Button3
shot 09-chapter4-connector-continued
)",
};

} // namespace

const ChapterDescriptor& chapter() {
    return kChapter;
}

} // namespace kord::chapters::kord4
