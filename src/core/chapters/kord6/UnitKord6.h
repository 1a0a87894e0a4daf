// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chapters/framework/ChapterDescriptor.h"
#include "chapters/framework/ChapterScreen.h"
#include "chapters/kord6/UnitKord6State.h"
#include "forms/FormPointer.h"

#include <span>

namespace kord::chapters {

// Chapter 6, measurement methods: a text page and four sections, attenuation measurement,
// numerical aperture, fault location and reflectometry. Each section button passes through
// stages on successive presses, its caption naming what the next press does; pressing any
// section button stops every timer first and sends the other sections back to their first
// stage.
class TBild6 : public ChapterScreen {
public:
    explicit TBild6(forms::Application& app);

    void FormCreate() override;

    void Button1Click(); // attenuation pages
    void Button2Click(); // numerical aperture
    void Button3Click(); // fault location
    void Button4Click(); // reflectometry
    void Button5Click(); // back

    void Timer1Timer(); // the pulse-echo example of fault location
    void Timer2Timer(); // the probe sweep
    void Timer3Timer(); // start and evaluation of the aperture measurement
    void Timer4Timer(); // the reflectometry example trace
    void Timer5Timer(); // completion of the attenuation pages

    // The far-field probe's mark, 4 pixels wide and 3 high, at offset (x, y) from its
    // reference point; sondex erases it.
    void sonde(int x, int y);
    void sondex(int x, int y);

    forms::Button* Button1;
    forms::Button* Button2;
    forms::Button* Button3;
    forms::Button* Button4;
    forms::Button* Button5;

    timing::Timer* Timer1;
    timing::Timer* Timer2;
    timing::Timer* Timer3;
    timing::Timer* Timer4;
    timing::Timer* Timer5;

protected:
    void resetForPage() override;

private:
    // The white panel from row `top` to row `bottom` under a section's leading text, with its
    // title in 12 pt at its top left.
    void drawPanel(int top, int bottom, const char* title, Colour titleColour);
    // The beam splitter of the fault locator and the reflectometer: a fuchsia mirror `width`
    // pixels thick from (x1, y1) to (x2, y2). The pen is black and one pixel wide afterwards.
    void drawBeamSplitter(int x1, int y1, int x2, int y2, int width);

    // Attenuation pages.
    // Page 0, 1 or 2: its heading and leading text, then Timer5 completes it.
    void drawAttenuationPage(int index);
    void drawSender();           // step 1
    void drawInputPower();       // step 2
    void drawOutputPowerMeter(); // step 4
    void attenuationStep(int step);

    // Numerical aperture.
    void drawApertureSetup();
    void startApertureMeasurement();
    void apertureStep(int step);
    void drawMeasuredCurve();
    // Puts the probe at angle `phi` (degrees) on its arc: sets SondeX and SondeY.
    static void placeProbe(int phi);
    void drawProbeCable();

    // Fault location.
    void drawFaultLocationPrinciple();
    void drawFaultLocationExample();
    void faultLocationTick(int z);
    // A 2 x 2 pulse in the fibre's core, drawn or erased.
    void pulse(int x, Colour colour);
    void recordingDot(int z);

    // Reflectometry.
    void drawReflectometer();
    void drawBackscatterFrame();
    void reflectometryStep(int step);

    StageButton* attenuation_ = nullptr;
    StageButton* aperture_ = nullptr;
    StageButton* faultLocation_ = nullptr;
    StageButton* reflectometry_ = nullptr;
};

namespace UnitKord6 {
// The newest instance of the chapter screen.
inline forms::FormPointer<TBild6> Bild6;
} // namespace UnitKord6

} // namespace kord::chapters

namespace kord::chapters::kord6 {

// What the menu, the command line, the handout and the snapshot tour know of this chapter.
const ChapterDescriptor& chapter();

} // namespace kord::chapters::kord6
