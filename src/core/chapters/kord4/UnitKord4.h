// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "UnitKord4State.h"
#include "chapters/framework/ChapterDescriptor.h"
#include "chapters/framework/ChapterScreen.h"
#include "forms/FormPointer.h"

#include <span>

namespace kord::chapters {

namespace kord4 {
struct JoiningTexts;
struct JoiningSequence;
enum class Joint;
} // namespace kord4

// Chapter 4, joining fibres: gluing and fusion welding, each played by a 2-second sequencer
// timer that hands the moving steps to fast sub-animation timers, and two connector pages.
class TBild4 : public ChapterScreen {
public:
    explicit TBild4(forms::Application& app);

    void FormCreate() override;

    void Button1Click(); // gluing
    void Button2Click(); // fusion welding
    void Button3Click(); // connector pages, one after the other
    void Button5Click(); // back

    void Timer1Timer();  // gluing sequencer
    void Timer2Timer();  // coating removal (gluing)
    void Timer3Timer();  // centring (gluing)
    void Timer4Timer();  // sliding the ends together (gluing)
    void Timer5Timer();  // filling the gap with adhesive
    void Timer6Timer();  // welding sequencer
    void Timer7Timer();  // coating removal (welding)
    void Timer8Timer();  // sliding the ends together (welding)
    void Timer9Timer();  // centring (welding)
    void Timer10Timer(); // electric arc

    forms::Button* Button1;
    forms::Button* Button2;
    forms::Button* Button3;
    forms::Button* Button5; // this screen has no Button4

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

protected:
    void resetForPage() override;
    void onDiagramStart(const forms::Button* pressed) override;

private:
    void startJoining(kord4::Joint joint);
    void drawFibreSetup(kord4::Joint joint);
    // One tick of the sequencer Timer1 (gluing) or Timer6 (welding).
    void sequencerStep(const kord4::JoiningSequence& s, const kord4::JoiningTexts& texts);
    // What every diagram of the chapter starts with: silver from row `top` down, the underlined
    // heading and the white panel.
    void drawDiagramFrame(int top, Colour colour, const char* heading, int underlineEnd);

    // The sub-animations that gluing and welding share; each hands control back to
    // `sequencer` when it has finished.
    void coatingRemovalTick(timing::Timer* own, timing::Timer* sequencer);
    void slidingTick(int columns, timing::Timer* own, timing::Timer* sequencer);
    void centringTick(int fibreLeft, int coatingLeft, timing::Timer* own, timing::Timer* sequencer);
    void handBack(timing::Timer* own, timing::Timer* sequencer);
    // Steps 9 and 10 of both sequences: the protective sleeve.
    void drawSleeveBands();
    void drawSleeveHatching();

    void drawElectrodes();
    void drawElectrodeTips();

    void drawFirstConnectorPage();
    void drawSecondConnectorPage();

    // Button3 on the connector page number Steckseite: its first press shows the first page,
    // the next the second, and so on in turn.
    StageButton* connectorPages_ = nullptr;
};

namespace UnitKord4 {
inline forms::FormPointer<TBild4> Bild4;
} // namespace UnitKord4

} // namespace kord::chapters

namespace kord::chapters::kord4 {

// What the menu, the command line, the handout and the snapshot tour know of this chapter.
const ChapterDescriptor& chapter();

} // namespace kord::chapters::kord4
