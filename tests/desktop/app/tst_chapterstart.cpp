// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Starting at a chapter, as a teacher does from the command line: the chapter opens as the
// menu would open it, with the menu standing hidden behind it.

#include "chapters/framework/ChapterScreen.h"
#include "forms/Application.h"
#include "forms/BitmapButton.h"
#include "forms/Form.h"
#include "screens/ChapterRegistry.h"
#include "screens/Startup.h"
#include "screens/UnitLmenu.h"
#include "screens/UnitTitel1.h"
#include "screens/Unitautor1.h"
#include "timing/Clock.h"

#include <QTest>
#include <cstdlib>
#include <cxxabi.h>
#include <typeinfo>

using namespace kord;

namespace {

int visibleForms(const forms::Application& app) {
    int count = 0;
    for (const auto& form : app.forms()) {
        count += form->isVisible();
    }
    return count;
}

// The name of the form's class, as the compiler spells it in source.
QByteArray screenClass(const forms::Form* form) {
    if (!form) {
        return "(none)";
    }
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(*form).name(), nullptr, nullptr, &status);
    const QByteArray spelled(status == 0 ? name : typeid(*form).name());
    std::free(name);
    return spelled;
}

} // namespace

class TestChapterStart : public QObject {
    Q_OBJECT
private slots:
    void chapterOpensWithTheMenuBehindIt_data();
    void chapterOpensWithTheMenuBehindIt();
    void menuWorksAsUsualAfterwards();
};

void TestChapterStart::chapterOpensWithTheMenuBehindIt_data() {
    QTest::addColumn<int>("number");
    for (const chapters::ChapterDescriptor* registered : screens::registeredChapters()) {
        const int number = registered->number;
        QTest::addRow("chapter %d", number) << number;
    }
}

void TestChapterStart::chapterOpensWithTheMenuBehindIt() {
    QFETCH(int, number);
    timing::Clock clock;
    forms::Application app(clock, {1024, 768});
    screens::startProgram(app, number);

    forms::Form* chapter = app.activeForm();
    QCOMPARE(screenClass(chapter),
             QByteArray("kord::chapters::TBild") + QByteArray::number(number));
    QCOMPARE(visibleForms(app), 1);
    QCOMPARE(QPoint(chapter->left(), chapter->top()), QPoint(100, 50));
    // The intro is the main window but never shown; the title screen is skipped.
    QCOMPARE(app.mainForm(), static_cast<forms::Form*>(screens::UnitTitel1::Vorspann));
    QVERIFY(!screens::UnitTitel1::Vorspann->isVisible());
    QVERIFY(!screens::Unitautor1::Titelbild);
    forms::Form* menu = screens::UnitLmenu::Menubild;
    QVERIFY(menu);
    QVERIFY(!menu->isVisible());

    // Closing the chapter brings the menu, centred as at its first showing.
    chapter->Close();
    QCOMPARE(app.activeForm(), menu);
    QCOMPARE(QPoint(menu->left(), menu->top()), QPoint(112, 84));
    QCOMPARE(visibleForms(app), 1);
    QVERIFY(!app.terminated());

    // Closing the menu ends the program.
    menu->Close();
    QVERIFY(app.terminated());
    QVERIFY(screens::UnitTitel1::Vorspann->isClosed());
}

void TestChapterStart::menuWorksAsUsualAfterwards() {
    timing::Clock clock;
    forms::Application app(clock, {1024, 768});
    screens::startProgram(app, 4);
    app.activeForm()->Close();
    screens::UnitLmenu::Menubild->BitBtn[1]->click();
    QCOMPARE(screenClass(app.activeForm()), QByteArray("kord::chapters::TBild2"));
    QCOMPARE(visibleForms(app), 1);
    app.activeForm()->Close();
    screens::UnitLmenu::Menubild->BitBtn.back()->click();
    QVERIFY(app.terminated());
}

QTEST_MAIN(TestChapterStart)
#include "tst_chapterstart.moc"
