// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "UnitKord1State.h"
#include "chapters/framework/ChapterDescriptor.h"
#include "chapters/framework/ChapterScreen.h"
#include "forms/FormPointer.h"

#include <span>

namespace kord::chapters {

// Chapter 1, fundamentals: refraction and reflection at the boundary of two media, then the
// propagation in a step-index fibre with acceptance angle and numerical aperture.
class TBild1 : public ChapterScreen {
public:
    explicit TBild1(forms::Application& app);

    void FormCreate() override;

    // Starts the diagram that Abschnitt selects: "Start", "Weiter", "Nochmal".
    void Button1Click();
    // Back button: from a diagram to the page, from the page out of the chapter.
    void Button2Click();

    // Refraction and reflection (first diagram).
    void Timer1Timer(); // the explanatory texts and the hand-over to the ray timers
    void Timer2Timer(); // the refracted ray
    void Timer3Timer(); // the ray at the critical angle
    void Timer4Timer(); // the totally reflected ray

    // Propagation, acceptance angle and numerical aperture (second diagram).
    void Timer5Timer();  // the ray up to the core boundary
    void Timer6Timer();  // the ray reflected back into the core
    void Timer7Timer();  // the heading of the second case
    void Timer8Timer();  // the ray refracted into the cladding
    void Timer9Timer();  // numerical aperture texts and the fibre end
    void Timer10Timer(); // the rays at the acceptance angle
    void Timer11Timer(); // the summary formula

    forms::Button* Button1;
    forms::Button* Button2;
    timing::Timer* Timer1;
    timing::Timer* Timer2;
    timing::Timer* Timer3;
    timing::Timer* Timer4;
    timing::Timer* Timer5;
    timing::Timer* Timer6;
    timing::Timer* Timer7;
    timing::Timer* Timer8;
    timing::Timer* Timer9;
    timing::Timer* Timer10;
    timing::Timer* Timer11;

    // The thirteen labels of the text page.
    static std::span<const PageLabel> page();

protected:
    void onClosing() override;

private:
    void startRefraction();
    void startPropagation();

    // Steps of the first diagram's texts (Timer1).
    void writeSnellius();
    void writeCriticalCondition();
    void writeTotalReflection();
    void writeTotalReflectionName();
    // Marks of the first diagram's rays.
    void markIncidence();
    void markRefraction();
    void markCriticalIncidence();
    void markCriticalRefraction();
    void markTotalIncidence();
    void markTotalReflection();

    // Steps of the second diagram.
    void markCoreReflection();
    void writeSecondCase();
    void markCladdingRefraction();
    void writeCladdingModes();
    void writeNumericalAperture();
    void drawFibreEnd();
    void markAcceptanceAngle();
    void markReflectionOnFibreEnd();
    void drawSummary();

    // Button1 on the diagram that Abschnitt selects: "Start" plays the refraction, "Weiter" the
    // propagation, "Nochmal" the refraction again. Back on the page it reads "Start" again; the
    // window caption keeps the title of the diagram shown last.
    StageButton* sections_ = nullptr;
};

namespace UnitKord1 {
// The newest instance of the chapter screen.
inline forms::FormPointer<TBild1> Bild1;
} // namespace UnitKord1

} // namespace kord::chapters

namespace kord::chapters::kord1 {

// What the menu, the command line, the handout and the snapshot tour know of this chapter.
const ChapterDescriptor& chapter();

} // namespace kord::chapters::kord1
