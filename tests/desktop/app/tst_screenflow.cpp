// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MenuSteps.h"
#include "chapters/framework/ChapterScreen.h"
#include "chapters/kord1/UnitKord1.h"
#include "chapters/kord3/UnitKord3.h"
#include "desktop/app/WindowedSession.h"
#include "desktop/frontend/FormWindow.h"
#include "screens/ChapterRegistry.h"
#include "screens/UnitLmenu.h"
#include "screens/UnitTitel1.h"
#include "screens/Unitautor1.h"

#include <QTest>

using namespace kord;
using app::WindowedSession;
using apptest::activeCaption;
using apptest::toMenu;

namespace {

// Walks every form the application holds, hidden ones included; each bool adds 0 or 1. The tests
// expect 1 after a step, which shows that the new screen came up and the one before it went away.
int visibleForms(WindowedSession& session) {
    int count = 0;
    for (const auto& form : session.application().forms()) {
        count += form->isVisible();
    }
    return count;
}

} // namespace

// Every test builds its own WindowedSession, so no test depends on where another left the program.
// The session's actions return an empty string when they were carried out and a text when they
// were not, so comparing with QString() checks each step as it is taken. The static form pointers,
// such as Bild1 or Menubild, are read only after a session exists.
class TestScreenFlow : public QObject {
    Q_OBJECT
private slots:
    void startShowsCentredIntroAndHiddenChapterOne_data();
    void startShowsCentredIntroAndHiddenChapterOne();
    void enterLeadsFromIntroThroughTitleToMenu();
    void eachMenuButtonOpensItsChapterAndClosingReturns_data();
    void eachMenuButtonOpensItsChapterAndClosingReturns();
    void secondVisitIsANewInstance();
    void endingTheProgram_data();
    void endingTheProgram();
    void introHasNoCloseButton();
    void photographFillsTheIntroPicture();
};

void TestScreenFlow::startShowsCentredIntroAndHiddenChapterOne_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("position");
    // Centred for an 800 x 600 window: (1024 - 800) / 2 = 112 and (768 - 600) / 2 = 84.
    QTest::addRow("1024 x 768") << QSize(1024, 768) << QPoint(112, 84);
    // Centring alone would give (640 - 800) / 2 = -80 and (480 - 600) / 2 = -60; the expected 0, 0
    // keeps the window's top-left corner on the screen.
    QTest::addRow("smaller than the window") << QSize(640, 480) << QPoint(0, 0);
}

void TestScreenFlow::startShowsCentredIntroAndHiddenChapterOne() {
    QFETCH(QSize, screen);
    QFETCH(QPoint, position);
    WindowedSession session(screen);
    forms::Form* intro = session.activeForm();
    QVERIFY(intro);
    QCOMPARE(intro->caption(), QStringLiteral("Lichtwellenleiter Vorspann"));
    QCOMPARE(QPoint(intro->left(), intro->top()), position);
    QCOMPARE(visibleForms(session), 1);
    // The form of chapter one already exists at the start, though hidden. The pointer is checked
    // first because a failed QVERIFY leaves the function before the next line dereferences it.
    QVERIFY(chapters::UnitKord1::Bild1);
    QVERIFY(!chapters::UnitKord1::Bild1->isVisible());
    QCOMPARE(intro, session.application().mainForm());
}

void TestScreenFlow::enterLeadsFromIntroThroughTitleToMenu() {
    WindowedSession session;
    QCOMPARE(session.pressEnter(), QString());
    QCOMPARE(activeCaption(session), QStringLiteral("Programm Kordalin"));
    QCOMPARE(QPoint(session.activeForm()->left(), session.activeForm()->top()), QPoint(112, 84));
    QCOMPARE(visibleForms(session), 1);
    QCOMPARE(session.pressEnter(), QString());
    QCOMPARE(activeCaption(session), QStringLiteral("Lichtwellenleiter Menu"));
    QCOMPARE(QPoint(session.activeForm()->left(), session.activeForm()->top()), QPoint(112, 84));
    QCOMPARE(visibleForms(session), 1);
    // The title screen was closed (hidden), the intro only hidden: the program goes on.
    QVERIFY(screens::Unitautor1::Titelbild->isClosed());
    QVERIFY(!screens::UnitTitel1::Vorspann->isClosed());
    QVERIFY(!session.application().terminated());
}

void TestScreenFlow::eachMenuButtonOpensItsChapterAndClosingReturns_data() {
    QTest::addColumn<int>("number");
    // The rows come from the registry, so a newly registered chapter is tested without a change
    // here. Its number also names its menu button: 3 leads to BitBtn3.
    for (const chapters::ChapterDescriptor* registered : screens::registeredChapters()) {
        const int number = registered->number;
        QTest::addRow("chapter %d", number) << number;
    }
}

void TestScreenFlow::eachMenuButtonOpensItsChapterAndClosingReturns() {
    QFETCH(int, number);
    WindowedSession session;
    toMenu(session);
    forms::Form* menu = session.activeForm();
    // A place other than the centred 112, 84, so that the check after closing can tell a menu that
    // kept its position from one that was centred again.
    menu->setBounds(30, 40, 800, 600); // the user moved the menu
    QCOMPARE(session.press(QStringLiteral("BitBtn%1").arg(number)), QString());
    forms::Form* chapter = session.activeForm();
    QVERIFY(chapter != menu);
    QVERIFY(dynamic_cast<chapters::ChapterScreen*>(chapter));
    QCOMPARE(QPoint(chapter->left(), chapter->top()), QPoint(100, 50));
    // The widget covers the client area alone, without frame and title bar: 800 - 8 = 792 wide and
    // 600 - 27 = 573 high.
    QCOMPARE(desktop::windowOf(*chapter)->size(), QSize(792, 573));
    QCOMPARE(visibleForms(session), 1);
    QCOMPARE(session.closeWindow(), QString());
    // Compares pointers: the very same menu form comes back, not a new one with the same caption.
    QCOMPARE(session.activeForm(), menu);
    QCOMPARE(QPoint(menu->left(), menu->top()), QPoint(30, 40));
    QCOMPARE(visibleForms(session), 1);
}

void TestScreenFlow::secondVisitIsANewInstance() {
    WindowedSession session;
    toMenu(session);
    QCOMPARE(session.press(QStringLiteral("BitBtn3")), QString());
    // A guarded pointer, because closing the chapter frees the form: it turns null then, which the
    // last check relies on, where a plain pointer would dangle.
    forms::FormPointer<forms::Form> first = session.activeForm();
    // Bild3 points to the current instance. The cast to the base class gives both sides the one
    // type that QCOMPARE needs.
    QCOMPARE(first.get(), static_cast<forms::Form*>(chapters::UnitKord3::Bild3));
    QCOMPARE(session.closeWindow(), QString());
    QCOMPARE(session.press(QStringLiteral("BitBtn3")), QString());
    forms::Form* second = session.activeForm();
    QVERIFY(second != first.get());
    QCOMPARE(second, static_cast<forms::Form*>(chapters::UnitKord3::Bild3));
    // The closed instance is never shown again, so it is freed rather than kept forever.
    QVERIFY(!first);
}

// An empty action stands for the Enter key and is handled by the test itself; the others are
// passed to the session's run() as they are.
void TestScreenFlow::endingTheProgram_data() {
    QTest::addColumn<QString>("action");
    QTest::addRow("BitBtn7") << "press BitBtn7";
    QTest::addRow("menu title-bar close") << "close";
    QTest::addRow("Enter on the menu's focused BitBtn7") << "";
}

void TestScreenFlow::endingTheProgram() {
    QFETCH(QString, action);
    WindowedSession session;
    toMenu(session);
    if (action.isEmpty()) {
        // The last entry of BitBtn is the button that ends the program. It is given the focus
        // explicitly, so the row does not depend on which button has it when the menu opens.
        screens::UnitLmenu::Menubild->BitBtn.back()->setFocus();
        QCOMPARE(session.pressEnter(), QString());
    } else {
        QCOMPARE(session.run(action, QString()), QString());
    }
    QVERIFY(session.application().terminated());
    // At the menu the intro is merely hidden, so finding it closed here shows that ending the
    // program closed it too.
    QVERIFY(screens::UnitTitel1::Vorspann->isClosed());
    QVERIFY(screens::Unitautor1::Titelbild->isClosed());
}

void TestScreenFlow::introHasNoCloseButton() {
    WindowedSession session;
    // A text instead of an empty string means the close was not carried out; the program must
    // still be running, and the button Beenden is then used to end it.
    QVERIFY(!session.closeWindow().isEmpty());
    QVERIFY(!session.application().terminated());
    QCOMPARE(session.press(QStringLiteral("Beenden")), QString());
    QVERIFY(session.application().terminated());
    QCOMPARE(session.activeForm(), nullptr);
}

void TestScreenFlow::photographFillsTheIntroPicture() {
    WindowedSession session;
    const QImage window = session.windowImage();
    QCOMPARE(window.size(), QSize(792, 573));
    // Inside Image1 (90, 10, 620 x 400) the photograph shows, not the silver window.
    int silver = 0;
    // Samples a grid of 19 rows (y 20 to 380) by 30 columns (x 100 to 680), 570 points, all inside
    // the picture.
    for (int y = 20; y < 400; y += 20) {
        for (int x = 100; x < 700; x += 20) {
            silver += window.pixel(x, y) == qRgb(192, 192, 192);
        }
    }
    // A few points may match by chance, as a photograph can hold this very grey; an unpainted
    // picture would match at nearly all 570.
    QVERIFY2(silver < 10, qPrintable(QString::number(silver)));
    // x = 50 lies left of the picture's edge at 90, so the window's own silver must show there.
    QCOMPARE(window.pixel(50, 300), qRgb(192, 192, 192));
}

QTEST_MAIN(TestScreenFlow)
#include "tst_screenflow.moc"
