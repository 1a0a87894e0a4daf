// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson by keys and screen reader on the desktop: F1 and the teaching menu's "Tastatur"
// list the keys of the screen shown, Shift+F10 opens the teaching menu, a stage button keeps
// the keyboard's focus through its animation (on no widget while disabled) and has it again
// when it comes back, and a described diagram is the drawing surface's accessible description,
// one line a line.

#include "desktop/app/KeyboardHelpDialog.h"
#include "desktop/app/TeachingShortcuts.h"
#include "desktop/app/WindowedSession.h"
#include "desktop/frontend/ControlSync.h"
#include "desktop/frontend/FormWindow.h"
#include "forms/Button.h"
#include "forms/ImageControl.h"
#include "screens/TeachingControls.h"

#include <QAccessible>
#include <QApplication>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <memory>

using kord::app::KeyboardHelpDialog;
using kord::app::WindowedSession;

namespace {

constexpr int kPatience = 10'000; // ms a window may take to come or go on a loaded machine

// The program on the desktop's windows with the teacher's keys, at the screen the actions reach.
struct Program {
    WindowedSession session;
    kord::screens::TeachingControls teaching{session.application(), nullptr};
    kord::app::TeachingShortcuts shortcuts{session.application(), teaching};

    explicit Program(const QStringList& actions) {
        for (const QString& action : actions) {
            const QString error = session.run(action, {});
            if (!error.isEmpty()) {
                qWarning() << action << error;
            }
        }
    }
    kord::desktop::FormWindow& window() const {
        return *kord::desktop::windowOf(*session.activeForm());
    }
    QWidget* widgetOf(const char* name) const {
        return kord::desktop::widgetOf(*session.activeForm()->control(name));
    }
};

KeyboardHelpDialog* shownHelp() {
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (auto* help = qobject_cast<KeyboardHelpDialog*>(top); help && help->isVisible()) {
            return help;
        }
    }
    return nullptr;
}

QPlainTextEdit& helpList(const KeyboardHelpDialog& help) {
    return *help.findChild<QPlainTextEdit*>(QStringLiteral("KeyboardHelp"));
}

} // namespace

class TestLessonKeys : public QObject {
    Q_OBJECT
private slots:
    void f1ListsTheKeysOfTheScreenShown_data();
    void f1ListsTheKeysOfTheScreenShown();
    void shiftF10OpensTheTeachingMenuWithTheListOfKeys();
    void aStageButtonHasTheFocusAgainWhenItComesBack();
    void aDescribedDiagramIsTheSurfacesDescription();
};

void TestLessonKeys::f1ListsTheKeysOfTheScreenShown_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("focused"); // the control that has the focus before and after
    QTest::addColumn<QStringList>("listed");
    QTest::addColumn<QStringList>("notListed");
    QTest::addRow("menu") << QStringList{"enter", "enter"} << "BitBtn1"
                          << QStringList{"Im Menü", "das Kapitel mit dem Fokus öffnen", "F1"}
                          << QStringList{"Schieberegler"};
    QTest::addRow("chapter 1") << QStringList{"enter", "enter", "press BitBtn1"} << "Button1"
                               << QStringList{"Im Kapitel", "P oder Pause", "W"}
                               << QStringList{"Schieberegler"};
    QTest::addRow("chapter 5's track bar")
        << QStringList{"enter", "enter", "press BitBtn5", "press Button2"} << "Button2"
        << QStringList{"Am Schieberegler", "Pfeil nach rechts oder nach oben"} << QStringList{};
}

void TestLessonKeys::f1ListsTheKeysOfTheScreenShown() {
    QFETCH(QStringList, actions);
    QFETCH(QString, focused);
    QFETCH(QStringList, listed);
    QFETCH(QStringList, notListed);
    Program program(actions);
    QWidget* button = program.widgetOf(focused.toUtf8().constData());
    button->setFocus();
    program.window().activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(button->hasFocus(), kPatience);

    QTest::keyClick(button, Qt::Key_F1);
    QTRY_VERIFY_WITH_TIMEOUT(shownHelp(), kPatience);
    KeyboardHelpDialog* help = shownHelp();
    QCOMPARE(help->windowTitle(), QStringLiteral("Tastatur"));
    QVERIFY(help->isModal());
    QCOMPARE(help->focusWidget(), &helpList(*help));
    const QString text = helpList(*help).toPlainText();
    for (const QString& line : listed) {
        QVERIFY2(text.contains(line), qPrintable(line));
    }
    for (const QString& line : notListed) {
        QVERIFY2(!text.contains(line), qPrintable(line));
    }
    // One key a line, no line without words.
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        QVERIFY2(line.contains(QRegularExpression(QStringLiteral("\\w{2}"))), qPrintable(line));
    }
    QTest::keyClick(&helpList(*help), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!shownHelp(), kPatience);
    QTRY_VERIFY_WITH_TIMEOUT(button->hasFocus(), kPatience);
}

void TestLessonKeys::shiftF10OpensTheTeachingMenuWithTheListOfKeys() {
    Program program({"enter", "enter", "press BitBtn1"});
    QWidget* start = program.widgetOf("Button1");
    start->setFocus();
    program.window().activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(start->hasFocus(), kPatience);
    QStringList items;
    QString startedOn;
    bool chose = false;
    // The menu runs its own event loop; what it shows is looked at from within.
    QTimer::singleShot(0, [&] {
        QVERIFY(QTest::qWaitFor(
            [] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, kPatience));
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // Opened by a key, it starts on its first item, which a screen reader says.
        QVERIFY(QTest::qWaitFor([menu] { return menu->activeAction() != nullptr; }, kPatience));
        startedOn = menu->activeAction()->text();
        for (QAction* action : menu->actions()) {
            items << action->text();
            if (action->text().startsWith(QStringLiteral("Tastatur"))) {
                menu->setActiveAction(action);
                chose = true;
            }
        }
        QTest::keyClick(menu, Qt::Key_Return);
    });
    QTest::keyClick(start, Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY2(items.contains(QStringLiteral("Tastatur\tF1")), qPrintable(items.join(", ")));
    QCOMPARE(startedOn, QStringLiteral("Anhalten\tP"));
    QVERIFY(chose);
    QTRY_VERIFY_WITH_TIMEOUT(shownHelp(), kPatience);
    QTest::keyClick(&helpList(*shownHelp()), Qt::Key_Escape);
    QTRY_VERIFY_WITH_TIMEOUT(!shownHelp(), kPatience);
}

// Chapter 3's step-index fibre: its button is disabled while the diagram runs and enabled when
// it stands. Meanwhile no widget has the focus (Qt would hand it to the next topic's button,
// which Enter would then start); afterwards the button has it again, and Tab from the waiting
// focus goes on to the next button.
void TestLessonKeys::aStageButtonHasTheFocusAgainWhenItComesBack() {
    Program program({"enter", "enter", "press BitBtn3"});
    kord::desktop::FormWindow& window = program.window();
    QWidget* stepIndex = program.widgetOf("Button1");
    QWidget* gradedIndex = program.widgetOf("Button2");
    window.activateWindow();
    QTRY_VERIFY_WITH_TIMEOUT(stepIndex->hasFocus(), kPatience);
    QTest::keyClick(stepIndex, Qt::Key_Return);
    QVERIFY(!stepIndex->isEnabled());
    QCOMPARE(window.focusWidget(), nullptr);
    QTest::keyClick(&window, Qt::Key_Return); // the waiting focus takes no press
    QCOMPARE(program.session.activeForm()->control("Button1"),
             program.session.activeForm()->focusedControl());
    QVERIFY(program.session.run("advance 8000", {}).isEmpty());
    QVERIFY(stepIndex->isEnabled());
    QTRY_VERIFY_WITH_TIMEOUT(stepIndex->hasFocus(), kPatience);

    QTest::keyClick(stepIndex, Qt::Key_Return);
    QCOMPARE(window.focusWidget(), nullptr);
    QTest::keyClick(&window, Qt::Key_Tab);
    QTRY_VERIFY_WITH_TIMEOUT(gradedIndex->hasFocus(), kPatience);
}

void TestLessonKeys::aDescribedDiagramIsTheSurfacesDescription() {
    Program program({"enter", "enter", "press BitBtn1", "press Start", "advance 30000"});
    QAccessibleInterface* surface =
        QAccessible::queryAccessibleInterface(program.widgetOf("Image1"));
    QVERIFY(surface);
    QCOMPARE(surface->text(QAccessible::Name),
             QStringLiteral("Brechung und Reflexion an der Grenze zweier Medien"));
    const QStringList lines = surface->text(QAccessible::Description).split(QLatin1Char('\n'));
    QVERIFY2(lines.size() > 5, qPrintable(lines.join(" | ")));
    QCOMPARE(lines.first(), surface->text(QAccessible::Name));
    QVERIFY(lines.contains(QStringLiteral("Dabei gilt das Brechungsgesetz von Snellius: sinus "
                                          "alpha geteilt durch sinus beta gleich n zwei geteilt "
                                          "durch n eins.")));
    // Back on the page there is no diagram to describe: the surface is hidden, the window's
    // page is its labels again.
    QVERIFY(program.session.run("press Zurück", {}).isEmpty());
    QAccessibleInterface* page = QAccessible::queryAccessibleInterface(&program.window());
    QVERIFY(!page->text(QAccessible::Description).contains(QStringLiteral("Snellius")));
}

QTEST_MAIN(TestLessonKeys)
#include "tst_lessonkeys.moc"
