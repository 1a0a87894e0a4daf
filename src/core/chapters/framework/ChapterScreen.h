// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Description.h"
#include "PageLabel.h"
#include "StageButton.h"
#include "draw/Surface.h"
#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/ImageControl.h"
#include "forms/Label.h"
#include "timing/Timer.h"

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace kord::chapters {

// What the program around a chapter hears of its diagrams, each by its name.
struct DiagramEvents {
    // The diagram on the screen now; an empty name: the chapter's page.
    std::function<void(const std::string& diagram)> shown;
    // A diagram has run to its last picture.
    std::function<void(const std::string& diagram)> seen;
};

// What every chapter screen shares: an 800 x 600 window at 100, 50 that opens on a page of
// labels, a row of buttons that stay above the drawing surface, Image1 as the drawing
// surface, timers that animate the diagrams, and a back button that returns from a diagram
// to the page and from the page to the menu.
//
// Every button but the back button starts a diagram, named by the caption it has when the
// screen opens (a stage button is one diagram through all its stages). A diagram has been
// seen once it has run to its last picture: the picture of its button's press stands, no timer
// of the screen running any more (a still picture at once, an animation when it ends by
// itself); for a stage button only a press at its last stage counts. An animation left before
// its end (another diagram, the back button, the screen closed) has not been seen. An endless
// animation has no end: it says itself when its cycle has shown its last picture
// (cycleComplete).
//
// The progress of a chapter lives in integers of its unit, not in the screen; the page flag
// (`Textseite`) is passed in so that the back button can read it.
class ChapterScreen : public forms::Form {
public:
    ChapterScreen(forms::Application& app, int& textseite);
    ~ChapterScreen() override;

    // Called when the screen closes; the menu sets it to show itself again.
    void setReturnToMenu(std::function<void()> returnToMenu) {
        returnToMenu_ = std::move(returnToMenu);
    }
    void setDiagramEvents(DiagramEvents events) { diagramEvents_ = std::move(events); }

    // A diagram button and the diagram's name.
    struct Diagram {
        forms::Button* button;
        std::string name;
    };
    // The diagrams in the order their buttons were added.
    const std::vector<Diagram>& diagrams() const { return diagrams_; }
    // The diagram on the screen; empty on the page.
    const std::string& shownDiagram() const;
    // Starts the diagram `name` as a press of its button does; false where the screen has no
    // diagram of that name or its button cannot be pressed now.
    bool startDiagram(const std::string& name);
    // Returns from a diagram to the page as a press of the back button does there; on the page
    // nothing.
    void showPage();

    void FormClose() override;

    // Starts the diagram that ran last on this screen again from its beginning, as pressing its
    // button anew would (also while its animation keeps the button disabled): the last one that
    // animated, or else the last one drawn. False where none was.
    bool restartLastDiagram();

    forms::ImageControl* Image1;

    draw::Surface& canvas() { return Image1->canvas(); }
    void Linie(int x1, int y1, int x2, int y2) { canvas().Linie(x1, y1, x2, y2); }
    // An open arrowhead with its tip at (x, y) in the current pen: d = 1 right, 2 left, 3 up,
    // 4 down; any other value draws nothing. The shaft is a separate line.
    void Pfeil(int x, int y, int d);
    // The same arrowhead with a 15-pixel shaft: a free-standing arrow.
    void Pfeil1(int x, int y, int d);
    // A diagram page's top: silver over the painted band, the heading in navy Arial 14 pt and
    // its solid underline up to x `underlineEnd`.
    void drawHeading(const char* heading, int underlineEnd);

    const std::vector<forms::Label*>& labels() const { return labels_; }
    const std::vector<timing::Timer*>& timers() const { return timers_; }
    // The number of enabled timers: one while an animation runs, none when it stands.
    int enabledTimers() const;

    // The description of the diagram shown, or null (the page, or a diagram without one).
    const Description* description() const { return description_; }

protected:
    // Window at 100, 50, 800 x 600; Image1 at 0, 0 with the 792 x 573 of the client area.
    void placeWindow();
    void placeImage();

    void addLabels(std::span<const PageLabel> page);
    // A button 25 pixels high, above the drawing surface; a click calls `onClick`.
    forms::Button* addButton(const char* name, const char* caption, int left, int top, int width,
                             std::function<void()> onClick);
    // A timer, disabled, on the application's clock; each tick calls `onTimer`. timers() keeps
    // the order in which they were added.
    timing::Timer* addTimer(int interval, std::function<void()> onTimer);
    // Makes `button` the back button: onClick goes to backButtonClick(). It starts no diagram.
    void setBackButton(forms::Button* button);
    forms::Button* backButton() const { return backButton_; }

    void disableAllTimers();
    // A link of a timer chain: `from` stops ticking and `to` starts, its first tick one full
    // interval from now.
    static void handOver(timing::Timer* from, timing::Timer* to);

    // Makes `button` a stage button on the unit's `stage`, whose press at `lastStage` draws the
    // diagram's last picture. Stage buttons go back to their first stage when the page returns,
    // and all but the pressed one when a diagram starts.
    StageButton* addStageButton(forms::Button* button, int& stage, int lastStage);

    // The diagram shown is `description` (see Description): a screen reader offers it to browse
    // until the next diagram starts or the page returns.
    void describe(const Description& description);
    // A step of the diagram as it is drawn, said by a screen reader: `announcement` tells its
    // gist in the time the diagram gives it before its next step.
    void tell(const char* announcement) { announce(announcement); }

    // The system beep, counted by the application.
    void beep();
    // Every press of a diagram button starts here: timers off, labels hidden, Image1 shown, the
    // back button reads "Zurück", the page flag is 0, no description, and every stage button
    // but the pressed one is back at its first stage; then onDiagramStart(pressed) takes the
    // chapter's own steps. The handler's stage logic follows.
    void beginDiagram(forms::Button* pressed);
    // What a chapter does at every diagram start beyond the shared steps (its buttons, track
    // bars, counters).
    virtual void onDiagramStart(const forms::Button* /*pressed*/) {}
    // The back button on a diagram: timers off, Image1 hidden, labels shown, no description,
    // stage buttons at their first stage, the back button reads "Zurück zum Menü", the page
    // flag is 1; then
    // resetForPage() restores the chapter's own buttons and selectors.
    void returnToPage();
    virtual void resetForPage() {}
    // Extra work of the chapter's FormClose (after the timers are off, before the menu shows).
    virtual void onClosing() {}

    // The back button's handler: from a diagram to the page, from the page to the menu.
    void backButtonClick();

    // An endless animation's cycle has shown its last picture: its diagram has been seen, as an
    // animation that ends has at its end.
    void cycleComplete();

    int& Textseite;

private:
    // A diagram's start: the button pressed and, for a stage button, the stage and caption it
    // had when it was pressed; whether a timer of the screen ticked since.
    struct DiagramStart {
        forms::Button* button = nullptr;
        StageButton* stages = nullptr;
        int stage = 0;
        std::string caption;
        bool ticked = false;
    };

    // Every stage button but the one on `keep` (none: all) back to its first stage.
    void resetStagesExcept(const forms::Button* keep);
    void forgetDescription();
    StageButton* stagesOf(const forms::Button* button) const;
    const Diagram* diagramOf(const forms::Button* button) const;
    // After a press of `button` (at its last stage or not): the diagram it started or went on
    // with is awaited to stand.
    void pressed(const forms::Button* button, bool atLastStage);
    // The awaited diagram is seen where its picture stands now.
    void noteStanding();
    void showDiagram(const forms::Button* button);
    void seeDiagram(const forms::Button* button);

    std::vector<forms::Label*> labels_;
    std::vector<timing::Timer*> timers_;
    std::vector<std::unique_ptr<timing::Timer>> ownedTimers_;
    std::vector<std::unique_ptr<StageButton>> stageButtons_;
    forms::Button* backButton_ = nullptr;
    std::function<void()> returnToMenu_;
    DiagramStart current_;
    DiagramStart lastAnimated_;
    const Description* description_ = nullptr;
    std::vector<Diagram> diagrams_;
    DiagramEvents diagramEvents_;
    // The diagram on the screen, and the one whose last picture is drawing (none: null).
    const forms::Button* shown_ = nullptr;
    const forms::Button* awaited_ = nullptr;
};

} // namespace kord::chapters
