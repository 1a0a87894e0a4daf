// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The forms without any front end, as a browser or a tool runs them: the keyboard's focus
// order, Enter and the default button, the stacking a click sees, and the track bar's keys.
// The desktop leaves focus and keys to Qt; every other front end relies on the forms for them.

#include "core/CoreControls.h"
#include "forms/Application.h"
#include "forms/Bevel.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "forms/TrackBar.h"
#include "timing/Clock.h"

#include <QTest>

using namespace kord;
using forms::Key;

namespace {

// A shown form with three buttons in a row and a track bar below them; pressing a button adds
// its number to `pressed`.
struct Fixture {
    timing::Clock clock;
    forms::Application app{clock, {1024, 768}};
    forms::Form* form = app.create<forms::Form>();
    forms::Button* buttons[3]{};
    forms::TrackBar* bar = form->add<forms::TrackBar>("TrackBar1");
    QString pressed;

    Fixture() {
        for (int i = 0; i < 3; ++i) {
            buttons[i] = form->add<forms::Button>("Button" + std::to_string(i + 1), "B");
            buttons[i]->setBounds(10 + 100 * i, 10, 100, 25);
            buttons[i]->onClick = [this, i] { pressed += QString::number(i + 1); };
        }
        bar->setBounds(10, 50, 150, 33);
        form->Show();
    }
    QString focused() const {
        const forms::Control* control = form->focusedControl();
        return control ? QString::fromStdString(control->name()) : QStringLiteral("none");
    }
};

} // namespace

class TestFormsModel : public QObject {
    Q_OBJECT
private slots:
    void tabFollowsTheOrderOfMaking_data();
    void tabFollowsTheOrderOfMaking();
    void enterPressesTheFocusedButtonElseTheDefault();
    void hidingTheFocusedControlMovesTheFocusOn();
    void aClickReachesTheUppermostControlThatTakesClicks();
    void trackBarKeysStepWithinTheRange_data();
    void trackBarKeysStepWithinTheRange();
};

void TestFormsModel::tabFollowsTheOrderOfMaking_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("stops");
    // The track bar was made first, the buttons after it.
    QTest::addRow("all") << ""
                         << QStringList{"TrackBar1", "Button1", "Button2", "Button3", "TrackBar1"};
    QTest::addRow("a hidden button is passed")
        << "hide 2" << QStringList{"TrackBar1", "Button1", "Button3", "TrackBar1"};
    QTest::addRow("a disabled button is passed")
        << "disable 1" << QStringList{"TrackBar1", "Button2", "Button3", "TrackBar1"};
}

void TestFormsModel::tabFollowsTheOrderOfMaking() {
    QFETCH(QString, change);
    QFETCH(QStringList, stops);
    Fixture f;
    if (change == QLatin1String("hide 2")) {
        f.buttons[1]->hide();
    } else if (change == QLatin1String("disable 1")) {
        f.buttons[0]->setEnabled(false);
    }
    QCOMPARE(f.focused(), QStringLiteral("none"));
    QStringList seen;
    for (qsizetype i = 0; i < stops.size(); ++i) {
        f.form->pressKey(Key::Tab);
        seen << f.focused();
    }
    QCOMPARE(seen, stops);
}

void TestFormsModel::enterPressesTheFocusedButtonElseTheDefault() {
    Fixture f;
    f.form->pressKey(Key::Enter); // no default button, no focus: nothing
    f.form->setDefaultButton(f.buttons[0]);
    QVERIFY(f.buttons[0]->isDefault());
    f.form->pressKey(Key::Enter);
    f.buttons[2]->setFocus();
    f.form->pressKey(Key::Enter);
    f.form->pressKey(Key::Space);
    f.bar->setFocus(); // not a button: Enter goes to the default one
    f.form->pressKey(Key::Enter);
    f.buttons[0]->setEnabled(false); // a disabled default button takes no press
    f.form->pressKey(Key::Enter);
    QCOMPARE(f.pressed, QStringLiteral("1331"));
}

void TestFormsModel::hidingTheFocusedControlMovesTheFocusOn() {
    Fixture f;
    f.buttons[1]->setFocus();
    f.buttons[1]->hide();
    QCOMPARE(f.focused(), QStringLiteral("Button3"));
    f.buttons[2]->setEnabled(false); // disabled, it keeps the focus until it comes back
    QCOMPARE(f.focused(), QStringLiteral("Button3"));
}

void TestFormsModel::aClickReachesTheUppermostControlThatTakesClicks() {
    Fixture f;
    auto* label = f.form->add<forms::Label>("Label1");
    label->setBounds(0, 0, 400, 100);
    auto* bevel = f.form->add<forms::Bevel>("Bevel1");
    bevel->setBounds(0, 0, 400, 100);
    // Label and bevel lie above the first button and let the click through.
    QCOMPARE(f.form->controlAt(20, 20), f.buttons[0]);
    f.buttons[0]->hide();
    QCOMPARE(f.form->controlAt(20, 20), nullptr);
    QCOMPARE(f.form->controlAt(150, 20), f.buttons[1]);
    // Stacked under the track bar, the second button is still reached where the bar is not.
    f.buttons[1]->stackUnder(*f.bar);
    QCOMPARE(f.form->stackingOrder().front(), f.buttons[1]);
    QCOMPARE(f.form->controlAt(150, 20), f.buttons[1]);
    f.bar->setBounds(100, 0, 150, 50);
    QCOMPARE(f.form->controlAt(150, 20), f.bar);
    f.buttons[1]->raise();
    QCOMPARE(f.form->controlAt(150, 20), f.buttons[1]);
    QCOMPARE(f.form->stackingOrder().back(), f.buttons[1]);
}

void TestFormsModel::trackBarKeysStepWithinTheRange_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<QList<Key>>("keys");
    QTest::addColumn<int>("to");
    QTest::addColumn<int>("changes");
    QTest::addRow("Left and Down step down") << 10 << QList<Key>{Key::Left, Key::Down} << 8 << 2;
    QTest::addRow("Right and Up step up") << 10 << QList<Key>{Key::Right, Key::Up} << 12 << 2;
    QTest::addRow("pages of two") << 10 << QList<Key>{Key::PageUp, Key::PageDown, Key::PageDown}
                                  << 8 << 3;
    QTest::addRow("held at the ends") << 29 << QList<Key>{Key::PageUp, Key::Right} << 30 << 1;
    QTest::addRow("Home and End") << 17 << QList<Key>{Key::End, Key::Home, Key::Home} << 5 << 2;
}

void TestFormsModel::trackBarKeysStepWithinTheRange() {
    QFETCH(int, from);
    QFETCH(QList<Key>, keys);
    QFETCH(int, to);
    QFETCH(int, changes);
    Fixture f;
    f.bar->setRange(5, 30);
    f.bar->setPosition(from);
    int changed = 0;
    f.bar->onChange = [&changed] { ++changed; };
    f.bar->setFocus();
    for (const Key key : keys) {
        f.form->pressKey(key);
    }
    QCOMPARE(f.bar->position(), to);
    QCOMPARE(changed, changes);
    f.bar->setPosition(1000); // the program, too, stays within the range
    QCOMPARE(f.bar->position(), 30);
}

QTEST_MAIN(TestFormsModel)
#include "tst_formsmodel.moc"
