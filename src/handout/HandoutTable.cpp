// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "HandoutTable.h"

#include <array>

namespace kord::handout {

namespace {

using enum TitleSource;

constexpr std::array<HandoutDiagram, 2> kFundamentals{{
    {WindowCaption, nullptr, "press Button1; finish"},
    {WindowCaption, nullptr, "press Button1; finish"},
}};

constexpr std::array<HandoutDiagram, 3> kStructure{{
    {MenuItem, "Label9", "press Button1"},
    {MenuItem, "Label22", "press Button2"},
    {MenuItem, "Label23", "press Button3"},
}};

constexpr std::array<HandoutDiagram, 3> kPropagation{{
    {MenuItem, "Label11", "press Button1; finish"},
    {MenuItem, "Label12", "press Button2; finish"},
    {MenuItem, "Label13", "press Button3; finish"},
}};

constexpr std::array<HandoutDiagram, 4> kJoining{{
    {MenuItem, "Label7", "press Button1; finish"},
    {MenuItem, "Label8", "press Button2; finish"},
    {MenuItem, "Label10", "press Button3"},
    {MenuItemAndStep, "Label10", "press Button3"},
}};

// The gap diagram collects one attenuation curve per run: five acceptance angles from the
// widest to the narrowest. The tilt sequence ends with tilt and end-face angle side by side.
constexpr std::array<HandoutDiagram, 4> kCouplingLosses{{
    {MenuItem, "Label15", "press Button1; press Button1; finish"},
    {MenuItem, "Label16",
     "press Button2; track 30; press Button2; finish; press Button2; track 20; press Button2; "
     "finish; press Button2; track 15; press Button2; finish; press Button2; track 10; "
     "press Button2; finish; press Button2; track 5; press Button2; finish"},
    {MenuItem, "Label17",
     "press Button3; finish; press Button3; finish; press Button3; finish; press Button3; finish"},
    {MenuItemAndStep, "Label17", "press Button3"},
}};

// The fault-location example runs endlessly. It is stopped in its second cycle, just after the
// echo of the fibre end has come back: the recording of the launch pulse and both echoes then
// stands complete in black, with the closing line the first cycle wrote, before it fades.
constexpr std::array<HandoutDiagram, 8> kMeasuring{{
    {MenuItem, "Label18", "press Button1; finish"},
    {MenuItemAndStep, "Label18", "press Button1; finish"},
    {MenuItemAndStep, "Label18", "press Button1; finish"},
    {MenuItem, "Label19", "press Button2; press Button2; finish"},
    {MenuItem, "Label20", "press Button3"},
    {MenuItemAndStep, "Label20", "press Button3; advance 12050; press Button3"},
    {MenuItem, "Label21", "press Button4"},
    {MenuItemAndStep, "Label21", "press Button4; press Button4; finish"},
}};

constexpr std::array<HandoutChapter, 6> kChapters{{
    {"BitBtn1", "Label1", kFundamentals},
    {"BitBtn2", "Label2", kStructure},
    {"BitBtn3", "Label3", kPropagation},
    {"BitBtn4", "Label4", kJoining},
    {"BitBtn5", "Label5", kCouplingLosses},
    {"BitBtn6", "Label6", kMeasuring},
}};

} // namespace

std::span<const HandoutChapter> handoutChapters() {
    return kChapters;
}

} // namespace kord::handout
