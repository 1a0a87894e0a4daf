// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ChapterScreen.h"

#include "DrawingHelpers.h"
#include "forms/Application.h"

#include <algorithm>
#include <utility>

namespace kord::chapters {

// Runs the cycle between a chapter's page and its diagrams, and works out when a diagram has been
// seen to its end. A press goes through the wrapper from addButton: the chapter's handler calls
// beginDiagram, which records the start in current_, and afterwards pressed decides whether the
// picture is awaited. Timer ticks go through a similar wrapper, which checks after each tick
// whether the awaited picture stands. returnToPage undoes what beginDiagram set up, and the flag
// Textseite, 0 on a diagram and 1 on the page, tells the back button which way to go.
ChapterScreen::ChapterScreen(forms::Application& app, int& textseite)
    : forms::Form(app), Textseite(textseite) {
    setBorderStyle(forms::BorderStyle::Sizeable);
    setDisposableWhenClosed(true);
    // Created first, so that the labels lie under it and the buttons above it.
    Image1 = add<forms::ImageControl>("Image1");
    Image1->hide();
}

ChapterScreen::~ChapterScreen() {
    // The timers go first: nothing may tick into a half-destroyed screen.
    ownedTimers_.clear();
}

void ChapterScreen::placeWindow() {
    setBounds(100, 50, 800, 600);
}

void ChapterScreen::placeImage() {
    Image1->setBounds(0, 0, 792, 573);
}

void ChapterScreen::addLabels(std::span<const PageLabel> page) {
    for (forms::Label* label : forms::createLabels(*this, page)) {
        // The image covers the labels by stacking alone; labels_ additionally lets beginDiagram
        // hide them and returnToPage show them again.
        label->stackUnder(*Image1);
        labels_.push_back(label);
    }
}

forms::Button* ChapterScreen::addButton(const char* name, const char* caption, int left, int top,
                                        int width, std::function<void()> onClick) {
    auto* button = add<forms::Button>(name, caption);
    button->setBounds(left, top, width, 25);
    button->raise();
    button->onClick = [this, button, onClick = std::move(onClick)] {
        // The stage is read before the handler runs, because the handler may move it on:
        // Button4Click sets its stage back to 0 during its last press. A button without stages
        // counts as being at its last one.
        const StageButton* stages = stagesOf(button);
        const bool atLastStage = !stages || stages->stage == stages->lastStage;
        onClick();
        pressed(button, atLastStage);
    };
    // The name is a copy of the first caption, so it stays the same when a stage button later
    // changes its caption.
    diagrams_.push_back({button, caption});
    return button;
}

void ChapterScreen::setBackButton(forms::Button* button) {
    backButton_ = button;
    // addButton has already listed this button as a diagram, so it is taken out again here; call
    // this after addButton.
    std::erase_if(diagrams_, [button](const Diagram& diagram) { return diagram.button == button; });
}

timing::Timer* ChapterScreen::addTimer(int interval, std::function<void()> onTimer) {
    ownedTimers_.push_back(std::make_unique<timing::Timer>(application().clock(), interval));
    timing::Timer* timer = ownedTimers_.back().get();
    timer->onTimer = [this, onTimer = std::move(onTimer)] {
        // Marks the diagram as animated before the handler runs; beginDiagram and
        // restartLastDiagram choose by this flag. The check after the handler catches the tick
        // that switches off the last running timer.
        current_.ticked = true;
        onTimer();
        noteStanding();
    };
    timers_.push_back(timer);
    return timer;
}

int ChapterScreen::enabledTimers() const {
    return static_cast<int>(std::count_if(timers_.begin(), timers_.end(),
                                          [](const timing::Timer* t) { return t->enabled(); }));
}

void ChapterScreen::describe(const Description& description) {
    // Only the address is kept, so the description must live until another replaces it or
    // forgetDescription runs.
    description_ = &description;
    forms::Narration::Description words{description.title, {}};
    words.lines.assign(description.lines.begin(), description.lines.end());
    forms::Form::describe(std::move(words));
}

void ChapterScreen::forgetDescription() {
    description_ = nullptr;
    forms::Form::describe({});
}

void ChapterScreen::Pfeil(int x, int y, int d) {
    framework::arrowhead(canvas(), x, y, d);
}

void ChapterScreen::Pfeil1(int x, int y, int d) {
    framework::arrow(canvas(), x, y, d);
}

void ChapterScreen::drawHeading(const char* heading, int underlineEnd) {
    framework::drawHeading(canvas(), heading, underlineEnd);
}

void ChapterScreen::disableAllTimers() {
    for (timing::Timer* timer : timers_) {
        timer->setEnabled(false);
    }
}

void ChapterScreen::handOver(timing::Timer* from, timing::Timer* to) {
    from->setEnabled(false);
    to->setEnabled(true);
}

StageButton* ChapterScreen::addStageButton(forms::Button* button, int& stage, int lastStage) {
    // Held by pointer, so the returned address stays valid when the vector grows.
    stageButtons_.push_back(std::make_unique<StageButton>(button, stage, lastStage));
    return stageButtons_.back().get();
}

StageButton* ChapterScreen::stagesOf(const forms::Button* button) const {
    for (const auto& stageButton : stageButtons_) {
        if (stageButton->button == button) {
            return stageButton.get();
        }
    }
    return nullptr;
}

const ChapterScreen::Diagram* ChapterScreen::diagramOf(const forms::Button* button) const {
    for (const Diagram& diagram : diagrams_) {
        if (diagram.button == button) {
            return &diagram;
        }
    }
    return nullptr;
}

const std::string& ChapterScreen::shownDiagram() const {
    // Gives the page an empty name that can be returned by reference.
    static const std::string page;
    const Diagram* shown = diagramOf(shown_);
    return shown ? shown->name : page;
}

bool ChapterScreen::startDiagram(const std::string& name) {
    for (const Diagram& diagram : diagrams_) {
        if (diagram.name == name && diagram.button->isShowing() && diagram.button->isEnabled()) {
            diagram.button->click();
            return true;
        }
    }
    return false;
}

void ChapterScreen::showPage() {
    // On the page the back button would close the screen, hence the test of shown_.
    if (shown_ && backButton_) {
        backButton_->click();
    }
}

void ChapterScreen::pressed(const forms::Button* button, bool atLastStage) {
    // The back button's press, or one that started no diagram, awaits nothing.
    if (button != current_.button || !diagramOf(button)) {
        return;
    }
    // A press at an earlier stage awaits nothing. A still picture has no timer running, so
    // noteStanding reports it at once.
    awaited_ = atLastStage ? button : nullptr;
    noteStanding();
}

void ChapterScreen::noteStanding() {
    if (awaited_ && enabledTimers() == 0) {
        // awaited_ is cleared before the event goes out, so one press is reported once at most,
        // even if the listener starts another diagram.
        seeDiagram(std::exchange(awaited_, nullptr));
    }
}

void ChapterScreen::cycleComplete() {
    seeDiagram(current_.button);
}

void ChapterScreen::showDiagram(const forms::Button* button) {
    // Further stages of the same button raise no new event; null stands for the page.
    if (button != shown_) {
        shown_ = button;
        if (diagramEvents_.shown) {
            diagramEvents_.shown(shownDiagram());
        }
    }
}

void ChapterScreen::seeDiagram(const forms::Button* button) {
    const Diagram* diagram = diagramOf(button);
    if (diagram && diagramEvents_.seen) {
        diagramEvents_.seen(diagram->name);
    }
}

void ChapterScreen::resetStagesExcept(const forms::Button* keep) {
    for (const auto& stageButton : stageButtons_) {
        if (stageButton->button != keep) {
            stageButton->reset();
        }
    }
}

void ChapterScreen::beep() {
    application().beep();
}

void ChapterScreen::beginDiagram(forms::Button* pressed) {
    // Must come before current_ is overwritten. If an animation ran and a still picture follows,
    // lastAnimated_ keeps the animation and a restart replays that one.
    if (current_.ticked) {
        lastAnimated_ = current_;
    }
    current_ = {};
    current_.button = pressed;
    awaited_ = nullptr;
    showDiagram(pressed);
    for (const auto& stageButton : stageButtons_) {
        if (stageButton->button == pressed) {
            current_.stages = stageButton.get();
            // Stage and caption are saved as they were at the press, before the handler moves them
            // on, so that a restart can put them back.
            current_.stage = stageButton->stage;
            current_.caption = pressed->caption();
        }
    }
    disableAllTimers();
    for (forms::Label* label : labels_) {
        label->hide();
    }
    Image1->show();
    forgetDescription();
    if (backButton_) {
        backButton_->setCaption("Zurück");
    }
    Textseite = 0;
    resetStagesExcept(pressed);
    onDiagramStart(pressed);
}

bool ChapterScreen::restartLastDiagram() {
    // A copy, since the handler called below overwrites current_ through beginDiagram.
    const DiagramStart start = current_.ticked || !lastAnimated_.button ? current_ : lastAnimated_;
    if (!start.button || !isVisible() || !start.button->onClick) {
        return false;
    }
    disableAllTimers();
    learnerActed();
    if (start.stages) {
        // Without this the handler would draw whichever stage the button has reached since. A
        // start recorded at stage 2 is put back to 2 even if the handler has already returned the
        // counter to 0.
        start.stages->moveTo(start.stage, start.caption);
    }
    // Calls the wrapped handler directly, so the button's enabled state plays no part, while stage
    // and seen bookkeeping run as for a press.
    start.button->onClick();
    application().presentChanges();
    return true;
}

void ChapterScreen::returnToPage() {
    // With the timers off an abandoned animation would look finished; clearing this first keeps it
    // from counting as seen. current_ and lastAnimated_ stay, so a restart still works from the
    // page.
    awaited_ = nullptr;
    disableAllTimers();
    Image1->hide();
    forgetDescription();
    for (forms::Label* label : labels_) {
        label->show();
    }
    resetStagesExcept(nullptr);
    if (backButton_) {
        backButton_->setCaption("Zurück zum Menü");
    }
    resetForPage();
    Textseite = 1;
    showDiagram(nullptr);
}

void ChapterScreen::backButtonClick() {
    if (Textseite == 0) {
        returnToPage();
    } else {
        Close();
    }
}

void ChapterScreen::FormClose() {
    // Closing in the middle of an animation must not count as having seen it.
    awaited_ = nullptr;
    disableAllTimers();
    onClosing();
    if (returnToMenu_) {
        returnToMenu_();
    }
}

} // namespace kord::chapters
