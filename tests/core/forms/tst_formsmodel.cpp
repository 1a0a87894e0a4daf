// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The forms without any front end, as a browser or a tool runs them: the keyboard's focus
// order, Enter and the default button, the stacking a click sees, and the track bar's keys.
// The desktop leaves focus and keys to its widgets; every other front end relies on the forms
// for them.

#include "core/CoreTest.h"
#include "forms/Application.h"
#include "forms/Bevel.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/TrackBar.h"
#include "timing/Clock.h"

#include <string>
#include <vector>

using namespace kord;
using forms::Key;

namespace {

using kordtest::PrintTo;

// A shown form with three buttons in a row and a track bar below them; pressing a button adds
// its number to `pressed`.
struct Fixture {
    timing::Clock clock;
    forms::Application app{clock, {1024, 768}};
    forms::Form* form = app.create<forms::Form>();
    forms::Button* buttons[3]{};
    forms::TrackBar* bar = form->add<forms::TrackBar>("TrackBar1");
    std::string pressed;

    Fixture() {
        for (int i = 0; i < 3; ++i) {
            buttons[i] = form->add<forms::Button>("Button" + std::to_string(i + 1), "B");
            buttons[i]->setBounds(10 + 100 * i, 10, 100, 25);
            buttons[i]->onClick = [this, i] { pressed += std::to_string(i + 1); };
        }
        bar->setBounds(10, 50, 150, 33);
        form->Show();
    }
    std::string focused() const {
        const forms::Control* control = form->focusedControl();
        return control ? control->name() : "none";
    }
};

struct TabRow {
    const char* name;
    std::string change;
    std::vector<std::string> stops;
};

// The track bar was made first, the buttons after it.
const TabRow kTabs[] = {
    {"all", "", {"TrackBar1", "Button1", "Button2", "Button3", "TrackBar1"}},
    {"a hidden button is passed", "hide 2", {"TrackBar1", "Button1", "Button3", "TrackBar1"}},
    {"a disabled button is passed", "disable 1", {"TrackBar1", "Button2", "Button3", "TrackBar1"}},
};

class TabFollowsTheOrderOfMaking : public ::testing::TestWithParam<TabRow> {};

TEST_P(TabFollowsTheOrderOfMaking, Row) {
    const TabRow& row = GetParam();
    Fixture f;
    if (row.change == "hide 2") {
        f.buttons[1]->hide();
    } else if (row.change == "disable 1") {
        f.buttons[0]->setEnabled(false);
    }
    EXPECT_EQ(f.focused(), "none");
    std::vector<std::string> seen;
    for (std::size_t i = 0; i < row.stops.size(); ++i) {
        f.form->pressKey(Key::Tab);
        seen.push_back(f.focused());
    }
    EXPECT_EQ(seen, row.stops);
}
KORD_ROWS(TabFollowsTheOrderOfMaking, kTabs);

TEST(FormsModel, EnterPressesTheFocusedButtonElseTheDefault) {
    Fixture f;
    f.form->pressKey(Key::Enter); // no default button, no focus: nothing
    f.form->setDefaultButton(f.buttons[0]);
    EXPECT_TRUE(f.buttons[0]->isDefault());
    f.form->pressKey(Key::Enter);
    f.buttons[2]->setFocus();
    f.form->pressKey(Key::Enter);
    f.form->pressKey(Key::Space);
    f.bar->setFocus(); // not a button: Enter goes to the default one
    f.form->pressKey(Key::Enter);
    f.buttons[0]->setEnabled(false); // a disabled default button takes no press
    f.form->pressKey(Key::Enter);
    EXPECT_EQ(f.pressed, "1331");
}

TEST(FormsModel, HidingTheFocusedControlMovesTheFocusOn) {
    Fixture f;
    f.buttons[1]->setFocus();
    f.buttons[1]->hide();
    EXPECT_EQ(f.focused(), "Button3");
    f.buttons[2]->setEnabled(false); // disabled, it keeps the focus until it comes back
    EXPECT_EQ(f.focused(), "Button3");
}

TEST(FormsModel, AClickReachesTheUppermostControlThatTakesClicks) {
    Fixture f;
    auto* label = f.form->add<forms::Label>("Label1");
    label->setBounds(0, 0, 400, 100);
    auto* bevel = f.form->add<forms::Bevel>("Bevel1");
    bevel->setBounds(0, 0, 400, 100);
    const forms::Control* first = f.buttons[0];
    const forms::Control* second = f.buttons[1];
    const forms::Control* bar = f.bar;
    // Label and bevel lie above the first button and let the click through.
    EXPECT_EQ(f.form->controlAt(20, 20), first);
    f.buttons[0]->hide();
    EXPECT_EQ(f.form->controlAt(20, 20), nullptr);
    EXPECT_EQ(f.form->controlAt(150, 20), second);
    // Stacked under the track bar, the second button is still reached where the bar is not.
    f.buttons[1]->stackUnder(*f.bar);
    EXPECT_EQ(f.form->stackingOrder().front(), second);
    EXPECT_EQ(f.form->controlAt(150, 20), second);
    f.bar->setBounds(100, 0, 150, 50);
    EXPECT_EQ(f.form->controlAt(150, 20), bar);
    f.buttons[1]->raise();
    EXPECT_EQ(f.form->controlAt(150, 20), second);
    EXPECT_EQ(f.form->stackingOrder().back(), second);
}

struct TrackBarKeyRow {
    const char* name;
    int from;
    std::vector<Key> keys;
    int to;
    int changes;
};

const TrackBarKeyRow kTrackBarKeys[] = {
    {"Left and Down step down", 10, {Key::Left, Key::Down}, 8, 2},
    {"Right and Up step up", 10, {Key::Right, Key::Up}, 12, 2},
    {"pages of two", 10, {Key::PageUp, Key::PageDown, Key::PageDown}, 8, 3},
    {"held at the ends", 29, {Key::PageUp, Key::Right}, 30, 1},
    {"Home and End", 17, {Key::End, Key::Home, Key::Home}, 5, 2},
};

class TrackBarKeysStepWithinTheRange : public ::testing::TestWithParam<TrackBarKeyRow> {};

TEST_P(TrackBarKeysStepWithinTheRange, Row) {
    const TrackBarKeyRow& row = GetParam();
    Fixture f;
    f.bar->setRange(5, 30);
    f.bar->setPosition(row.from);
    int changed = 0;
    f.bar->onChange = [&changed] { ++changed; };
    f.bar->setFocus();
    for (const Key key : row.keys) {
        f.form->pressKey(key);
    }
    EXPECT_EQ(f.bar->position(), row.to);
    EXPECT_EQ(changed, row.changes);
    f.bar->setPosition(1000); // the program, too, stays within the range
    EXPECT_EQ(f.bar->position(), 30);
}
KORD_ROWS(TrackBarKeysStepWithinTheRange, kTrackBarKeys);

} // namespace
