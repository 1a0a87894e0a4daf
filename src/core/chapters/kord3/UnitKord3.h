// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "UnitKord3State.h"
#include "chapters/framework/ChapterDescriptor.h"
#include "chapters/framework/ChapterScreen.h"
#include "forms/FormPointer.h"

#include <span>

namespace kord::chapters {

// Chapter 3, propagation in the fibres: how rays travel through a step-index, a graded-index
// and a monomode fibre, and how their different travel times widen a short light pulse.
//
// Each start button plays one diagram on a common frame: the fibre in longitudinal section
// between sending end (x 100) and receiving end (x 625), rays that grow by one pixel per tick
// of a 10 ms timer, and under the fibre a time axis on which the launch and the arrival of
// every ray are marked, so that the widening of the pulse can be read off. A one-second start
// delay comes before each animation.
class TBild3 : public ChapterScreen {
public:
    explicit TBild3(forms::Application& app);

    void FormCreate() override;

    void Button1Click(); // step-index fibre
    void Button2Click(); // graded-index fibre
    void Button3Click(); // monomode fibre
    void Button4Click(); // back

    void Timer1Timer(); // start delay of the step-index rays
    void Timer2Timer(); // the step-index rays
    void Timer3Timer(); // start delay of the graded-index rays
    void Timer4Timer(); // the graded-index rays
    void Timer5Timer(); // closing text of the graded-index diagram
    void Timer6Timer(); // start delay of the monomode ray
    void Timer7Timer(); // the monomode ray

    forms::Button* Button1;
    forms::Button* Button2;
    forms::Button* Button3;
    forms::Button* Button4;

    timing::Timer* Timer1;
    timing::Timer* Timer2;
    timing::Timer* Timer3;
    timing::Timer* Timer4;
    timing::Timer* Timer5;
    timing::Timer* Timer6;
    timing::Timer* Timer7;

    // What the frames of the three diagrams differ in.
    struct DiagramFrame {
        const char* heading;
        int underlineEnd;
        int panelTop, panelBottom;
        // In the monomode fibre the core is the axis itself: there the dash-dotted axis is
        // drawn only outside the fibre.
        bool axisThroughFibre;
        // The row of the upper core boundary; the lower one is its mirror image across the
        // axis.
        int coreTop;
    };

protected:
    void resetForPage() override;

private:
    // A diagram shows until another starts: its start button is disabled, the other two
    // enabled.
    void onDiagramStart(const forms::Button* pressed) override;
    // The frame up to the diagram's own texts: silver surface, heading, white panel, the fibre
    // with its end faces, core and cladding, and the names of its two ends.
    void drawFibre(const DiagramFrame& frame);
    // The frame after the diagram's own texts: the time axis with its dotted gap.
    void drawTimeAxis();
    // ">|<" with T and the subscript `index` under the instant at x: the width of a pulse.
    void writePulseMarks(int x, const char* index);
    // The pulse marks with subscript 1 at the left of the time axis: the pulse as it is sent.
    void writeLaunchMarks();
    // A short vertical line from the time axis up, marking a launch or an arrival at x.
    void markInstant(int x, Colour colour);
    // The launch of three rays at once: the launch marks, a red, a blue and a lime line side by
    // side at x 99 to 101, and the beep.
    void launchPulse();

    void writeStepIndexTexts();
    void stepIndexRedRay(int z);
    void stepIndexLimeRay();
    void stepIndexBlueRay();
    void stepIndexRedArrival();
    void writeStepIndexClosingText();

    void writeGradedIndexTexts();
    void writeGradedIndexBracket();

    void writeMonomodeTexts();
    void writeMonomodeArrivalMarks();
    void writeMonomodeClosingText();
};

namespace UnitKord3 {
// The newest instance of the chapter screen.
inline forms::FormPointer<TBild3> Bild3;
} // namespace UnitKord3

} // namespace kord::chapters

namespace kord::chapters::kord3 {

// What the menu, the command line, the handout and the snapshot tour know of this chapter.
const ChapterDescriptor& chapter();

} // namespace kord::chapters::kord3
