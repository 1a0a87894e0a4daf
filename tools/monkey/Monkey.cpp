// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Monkey.h"

#include "chapters/framework/ChapterScreen.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/TrackBar.h"
#include "timing/Clock.h"

namespace kord::soak {

// seed_ stays as given for the failure report, while state_ moves on with every number drawn.
Monkey::Monkey(std::uint64_t seed) : seed_(seed), state_(seed) {}

QString Monkey::failureReport(long action, const QString& fault) const {
    // The fault and the script go in through one arg() call, which fills both places in a single
    // pass. A percent sign with a digit inside the fault text is therefore not taken for the
    // script's place.
    return QStringLiteral("seed %1, action %2 (program %3): %4\nreplay: kordalin-snapshot -e '%5'")
        .arg(seed_)
        .arg(action)
        .arg(programs_)
        .arg(fault, replayScript());
}

std::uint64_t Monkey::next() {
    // splitmix64: the same sequence for a seed on every platform and compiler.
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Needs a session with an active form, which step() provides. The waiting time is drawn even when
// another action wins, so adding, removing or reordering draws changes what an old seed does.
QString Monkey::pickAction() {
    forms::Form* form = session_->activeForm();
    QStringList choices{QStringLiteral("enter"), QStringLiteral("tab"),
                        QStringLiteral("advance %1").arg(1 + below(5000))};
    for (const forms::Control* control : form->stackingOrder()) {
        const auto* button = dynamic_cast<const forms::Button*>(control);
        if (button && button->isVisible() && button->isEnabled()) {
            choices << QStringLiteral("press ") + QString::fromStdString(button->name());
        }
    }
    if (form->borderStyle() != forms::BorderStyle::Single) {
        choices << QStringLiteral("close");
    }
    if (const auto* bar = form->controlOfKind<forms::TrackBar>(); bar && bar->isVisible()) {
        // The two ends stand beside a random position, so they come up far more often than by
        // chance. The + 1 makes the maximum reachable: from 0 to 10, below(11) gives 0 to 10.
        const int ends[] = {bar->minimum(), bar->maximum(),
                            bar->minimum() + below(bar->maximum() - bar->minimum() + 1)};
        choices << QStringLiteral("track %1").arg(ends[below(3)]);
    }
    // Every choice has the same weight. The list is never empty, since Enter, Tab and waiting are
    // always in it, so below() does not divide by zero.
    return choices[below(int(choices.size()))];
}

QString Monkey::step() {
    // True on the first call and once the last program has no active form left. Clearing the
    // actions makes the replay script begin with the new program.
    if (!session_ || !session_->activeForm()) {
        session_ = std::make_unique<app::WindowedSession>();
        actions_.clear();
        ++programs_;
    }
    const QString action = pickAction();
    // Noted before it runs, so that the replay script includes the action that fails.
    actions_ << action;
    const QString error = session_->run(action, QString());
    // The state is checked only if the action itself reported no error.
    return error.isEmpty() ? broken() : error;
}

QString Monkey::broken() const {
    const timing::Clock& clock = session_->clock();
    if (clock.faults() > 0) {
        return QStringLiteral("%1 timer fault(s), the latest: %2")
            .arg(clock.faults())
            .arg(QString::fromStdString(clock.lastFault()));
    }
    const forms::Application& app = session_->application();
    int visible = 0;
    // One pass does two jobs: it counts the visible windows for the checks below and looks for
    // hidden chapter screens whose timers are still enabled.
    for (const auto& form : app.forms()) {
        visible += form->isVisible() ? 1 : 0;
        const auto* screen = dynamic_cast<const chapters::ChapterScreen*>(form.get());
        if (screen && !screen->isVisible() && screen->enabledTimers() > 0) {
            return QStringLiteral("the hidden screen \"%1\" still runs %2 timer(s)")
                .arg(QString::fromStdString(screen->caption()))
                .arg(screen->enabledTimers());
        }
    }
    // An ended program is judged here alone, before the checks that need an active form.
    if (app.terminated()) {
        return visible == 0 ? QString()
                            : QStringLiteral("%1 window(s) visible after the end").arg(visible);
    }
    if (visible != 1) {
        return QStringLiteral("%1 windows visible while the program runs").arg(visible);
    }
    // What the user works with must lie wholly inside the window; other controls at least in
    // part (the title screen's empty picture reaches two pixels past the bottom edge).
    const forms::Form* form = app.activeForm();
    const QRect client(0, 0, form->clientWidth(), form->clientHeight());
    for (const forms::Control* control : form->stackingOrder()) {
        if (!control->isVisible()) {
            continue;
        }
        const QRect place(control->left(), control->top(), control->width(), control->height());
        const bool operable = dynamic_cast<const forms::Button*>(control) ||
                              dynamic_cast<const forms::TrackBar*>(control);
        // In a client area 800 pixels wide, a 20-pixel-wide control at 790 fails if it is a
        // button, but a label there passes because half of it still shows.
        if (operable ? !client.contains(place) : !client.intersects(place)) {
            return QStringLiteral("%1 of \"%2\" lies outside the client area")
                .arg(QString::fromStdString(control->name()),
                     QString::fromStdString(form->caption()));
        }
    }
    return {};
}

} // namespace kord::soak
