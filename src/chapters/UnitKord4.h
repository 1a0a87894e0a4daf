#pragma once

#include "ChapterScreen.h"

#include <QPointer>
#include <span>

namespace kord::chapters {

// The chapter's progress, at unit level: it outlives the screen instance.
namespace UnitKord4 {
// Tick counter of the running sub-animation. Chapters 3 and 6 count their ticks with this
// same integer.
inline int Zaehler = 0;
// The step of the gluing or welding sequence that the sequencer performs on its next tick.
inline int Phase = 0;
// Tick counter of the centring animation.
inline int Hub = 0;
// Which connector page the next press of Button3 shows: 0 the first, 1 the continuation.
inline int Steckseite = 0;
// 1 while the text page is shown, 0 while a diagram is shown.
inline int Textseite = 0;
} // namespace UnitKord4

// Chapter 4, joining fibres: gluing and fusion welding, each played by a 2-second sequencer
// timer that hands the moving steps to fast sub-animation timers, and two connector pages.
class TBild4 : public ChapterScreen {
    Q_OBJECT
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

    forms::Timer* Timer1;
    forms::Timer* Timer2;
    forms::Timer* Timer3;
    forms::Timer* Timer4;
    forms::Timer* Timer5;
    forms::Timer* Timer6;
    forms::Timer* Timer7;
    forms::Timer* Timer8;
    forms::Timer* Timer9;
    forms::Timer* Timer10;

    // A sentence line of a diagram: written at (x, y) in the font then in force.
    struct TextLine {
        int x, y;
        const char* text;
    };
    // The sentences a joining sequence writes at its steps 2, 5, 7 and 8.
    struct JoiningTexts {
        std::span<const TextLine> cleaving, clamping, joining, securing;
    };

protected:
    void resetForPage() override;

private:
    enum class Joint { Gluing, Welding };
    // The timers and the start button of one joining sequence: its sequencer and the
    // sub-animations that the sequencer hands the moving steps to.
    struct JoiningSequence {
        Joint joint;
        forms::Timer* sequencer;
        forms::Timer* stripping;
        forms::Timer* sliding;
        forms::Timer* centring;
        forms::Timer* joining; // the adhesive, or the arc
        forms::Button* start;
    };
    void startJoining(Joint joint);
    void drawFibreSetup(Joint joint);
    // One tick of the sequencer Timer1 (gluing) or Timer6 (welding).
    void sequencerStep(const JoiningSequence& s, const JoiningTexts& texts);
    // What every diagram of the chapter starts with: silver from row `top` down, the underlined
    // heading and the white panel.
    void drawDiagramFrame(int top, Colour colour, const char* heading, int underlineEnd);
    void writeLines(std::span<const TextLine> lines);

    // The sub-animations that gluing and welding share; each hands control back to
    // `sequencer` when it has finished.
    void coatingRemovalTick(forms::Timer* own, forms::Timer* sequencer);
    void slidingTick(int columns, forms::Timer* own, forms::Timer* sequencer);
    void centringTick(int fibreLeft, int coatingLeft, forms::Timer* own, forms::Timer* sequencer);
    void handBack(forms::Timer* own, forms::Timer* sequencer);
    // Steps 9 and 10 of both sequences: the protective sleeve.
    void drawSleeveBands();
    void drawSleeveHatching();

    void drawElectrodes();
    void drawElectrodeTips();

    void drawFirstConnectorPage();
    void drawSecondConnectorPage();
};

namespace UnitKord4 {
inline QPointer<TBild4> Bild4;
} // namespace UnitKord4

} // namespace kord::chapters
