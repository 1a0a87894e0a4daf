// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnitKord2.h"

#include <array>

namespace kord::chapters::kord2 {

namespace {

using enum TitleSource;
using enum forms::LabelStyle;

// Titles in 19 px, topics in bold 16 px.
constexpr std::array<MenuLine, 4> kMenuLines{{
    {"Label2", 40, 273, 24, "2.  Aufbau der Lichtwellenleiter", 19},
    {"Label9", 65, 225, 20, "2.1. Stufenindexfaser", 16, Bold},
    {"Label22", 85, 225, 20, "2.2. Gradientenindexfaser", 16, Bold},
    {"Label23", 105, 225, 20, "2.3. Monomodefaser", 16, Bold},
}};

// Same order as the handout rows below and as the pictures behind Button1, Button2 and Button3.
constexpr std::array<const char*, 3> kDiagrams{"Stufenindex-LWL", "Gradientenindex-LWL",
                                               "Monomode-LWL"};

// Label9, Label22 and Label23 are the topic rows of kMenuLines, so a label renamed there has to be
// renamed here too.
constexpr std::array<HandoutDiagram, 3> kHandout{{
    {MenuItem, "Label9", "press Button1"},
    {MenuItem, "Label22", "press Button2"},
    {MenuItem, "Label23", "press Button3"},
}};

// The tour presses one picture button after another without returning to the text page; that works
// because drawFibrePicture fills the whole drawing area before it draws.
constexpr ChapterDescriptor kChapter{
    .number = 2,
    .open = &openChapter<TBild2, UnitKord2::Bild2>,
    .menuLines = kMenuLines,
    .menuButton = {.top = 39, .height = 25},
    .diagrams = kDiagrams,
    .handout = kHandout,
    .tour = R"(
press Button1
shot 07-chapter2-step-index
press Button2
shot 07-chapter2-graded-index
press Button3
shot 07-chapter2-monomode
)",
};

} // namespace

// The reference stays valid for the whole run, since kChapter has static storage.
const ChapterDescriptor& chapter() {
    return kChapter;
}

} // namespace kord::chapters::kord2
