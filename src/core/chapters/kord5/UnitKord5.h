// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "UnitKord5State.h"
#include "chapters/framework/ChapterDescriptor.h"
#include "chapters/framework/ChapterScreen.h"
#include "chapters/framework/DrawingHelpers.h"
#include "forms/FormPointer.h"
#include "forms/StaticText.h"
#include "forms/TrackBar.h"

#include <span>

namespace kord::chapters {

// Chapter 5, extra attenuation at coupling points: axial offset, the gap between the fibre
// ends with a track bar for the acceptance angle, and a five-step sequence on tilt and
// end-face angle. Each diagram button passes through stages on successive presses; pressing
// one sends the other two back to their first stage.
class TBild5 : public ChapterScreen {
public:
    explicit TBild5(forms::Application& app);

    void FormCreate() override;

    void Button1Click(); // axial offset: set-up, start, pause, resume
    void Button2Click(); // fibre gap: set-up, start, next curve
    void Button3Click(); // tilt and end-face angle, one step per press
    void Button4Click(); // back

    void Timer1Timer(); // axial-offset animation
    void Timer2Timer(); // fibre-gap animation
    void Timer3Timer(); // delay that makes the next tilt step available
    void Timer4Timer(); // tilt animation
    void Timer5Timer(); // end-face-angle animation
    void TrackBar1Change();

    // The infinity sign: two 7 x 7 circles side by side whose common bottom edge is y.
    void unendlich(int x, int y);

    forms::Button* Button1;
    forms::Button* Button2;
    forms::Button* Button3;
    forms::Button* Button4;
    forms::TrackBar* TrackBar1;
    forms::StaticText* StaticText1;

    timing::Timer* Timer1;
    timing::Timer* Timer2;
    timing::Timer* Timer3;
    timing::Timer* Timer4;
    timing::Timer* Timer5;

protected:
    void resetForPage() override;
    // Each diagram button's own start, whatever its stage (see kPreparations).
    void onDiagramStart(const forms::Button* pressed) override;

private:
    void drawPicturePanel();
    void drawOffsetSetup();
    // One tick of the offset animation: the moving fibre one pixel lower, the next piece of
    // the curve; yA is where the wiping arc of the cross-section starts and ends.
    void drawOffsetStep(int yA);

    void drawGapSetup();
    void drawFibresTouching();
    void labelGapFibres();
    void prepareNextCurve();
    void startGapRun();

    void drawTiltIntro();
    // A text of the tilt sequence on the silver page; then Button3 reads "Fortsetzen" and
    // waits for Timer3's delay, after which `phase` makes the next step available.
    void writeTiltText(std::span<const framework::StyledText> text, int phase);
    void drawSendingFibre(int x0);
    // An example's labels on the white picture and its sending fibre from x0; its animation
    // starts at Zaehler 0.
    void drawExampleStart(std::span<const framework::StyledText> labels, int x0);
    void drawTiltExample();
    void drawEndFaceText();
    void drawEndFaceExample();
    void drawTiltComparison();
    // The receiving fibre of the tilt example, for the current Sinus and Kosinus.
    void computeTiltedStarts();
    void drawTiltedFibre();
    // The receiving fibre of the end-face example with its face leaning by `degrees`.
    void computeAngledStarts(int degrees);
    void drawAngledFibre(int degrees);
    void drawEndFaceAngleMark(int degrees);
    enum class RayExample { Tilt, EndFace };
    void plotRayColumn(RayExample example, int x0, int k);

    StageButton* versatz_;
    StageButton* abstand_;
    StageButton* kipp_;
};

namespace UnitKord5 {
// The newest instance of the chapter screen.
inline forms::FormPointer<TBild5> Bild5;
} // namespace UnitKord5

} // namespace kord::chapters

namespace kord::chapters::kord5 {

// What the menu, the command line, the handout and the snapshot tour know of this chapter.
const ChapterDescriptor& chapter();

} // namespace kord::chapters::kord5
