// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Every screen on a machine without the program's fonts, where DejaVu Sans stands in: it is
// wider, yet no label and no button may cut a word at its edge or at the window's.

#include "app/ChapterRegistry.h"
#include "draw/StandInFont.h"
#include "driver/ScreenDriver.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/Label.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>

using namespace kord;

namespace {

// The words a control of `form` cannot show whole, as "Label3: line" or "Button2: caption".
QStringList cutTexts(const forms::Form& form) {
    QStringList cut;
    for (const forms::Label* label : form.findChildren<forms::Label*>()) {
        // isVisibleTo asks whether the label would show if the form did, so the check does not
        // depend on the form itself being on screen.
        if (!label->isVisibleTo(&form) || label->caption().isEmpty()) {
            continue;
        }
        const QFontMetrics metrics(label->font());
        const QStringList lines = label->lines();
        // Text may run up to the label's edge or the window's, whichever comes first: a label at x
        // 500 and 200 wide in a form 640 wide gives 640, not 700.
        const int rightEdge = std::min(label->x() + label->width(), form.width());
        for (int i = 0; i < lines.size(); ++i) {
            // Line indices start at 0, so with room for two lines the third (i = 2) is the first
            // one reported.
            const bool below = i >= label->visibleLineCount();
            // Blanks at the ends of a line are not counted, and a line that ends exactly on the
            // edge still passes.
            const bool beyond =
                label->x() + metrics.horizontalAdvance(lines[i].trimmed()) > rightEdge;
            if (below || beyond) {
                cut += label->objectName() + QStringLiteral(": ") + lines[i];
            }
        }
    }
    for (const forms::Button* button : form.findChildren<forms::Button*>()) {
        if (!button->isVisibleTo(&form) || button->caption().isEmpty()) {
            continue;
        }
        // initFrom copies the button's rectangle and state into the option; the style needs them
        // to work out the area left inside the frame.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->caption();
        const QRect contents =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (QFontMetrics(button->font()).horizontalAdvance(button->caption()) > contents.width()) {
            cut += button->objectName() + QStringLiteral(": ") + button->caption();
        }
    }
    return cut;
}

} // namespace

class TestStandInFonts : public QObject {
    Q_OBJECT
public:
    explicit TestStandInFonts(bool configured) : configured_(configured) {}

private slots:
    void initTestCase();
    void noWordIsCut_data();
    void noWordIsCut();

private:
    bool configured_;
};

void TestStandInFonts::initTestCase() {
    if (!configured_) {
        // A skip in initTestCase skips every test function of the class, so nothing is measured
        // with the wrong font.
        QSKIP("DejaVu Sans is not installed: no font configuration without the program's fonts");
    }
}

void TestStandInFonts::noWordIsCut_data() {
    QTest::addColumn<QStringList>("actions"); // from the start of the program
    QTest::addRow("intro") << QStringList{};
    QTest::addRow("title") << QStringList{QStringLiteral("enter")};
    const QStringList toMenu{QStringLiteral("enter"), QStringLiteral("enter")};
    QTest::addRow("menu") << toMenu;
    // The rows follow the registry: chapter 3, for instance, becomes "enter", "enter", "press
    // BitBtn3".
    for (const chapters::ChapterDescriptor* registered : app::registeredChapters()) {
        const int chapter = registered->number;
        QTest::addRow("chapter %d page", chapter)
            << toMenu + QStringList{QStringLiteral("press BitBtn%1").arg(chapter)};
    }
    // A diagram turns the back button's caption into "Zurück".
    QTest::addRow("chapter 3 diagram")
        << toMenu + QStringList{QStringLiteral("press BitBtn3"), QStringLiteral("press Button2")};
}

void TestStandInFonts::noWordIsCut() {
    QFETCH(QStringList, actions);
    // A new driver for each row, because the actions count from the start of the program; with an
    // empty list the first form is measured.
    driver::ScreenDriver driver;
    for (const QString& action : actions) {
        // Any answer but an empty string ends the row here, so that a different screen is not
        // measured in place of the intended one.
        QCOMPARE(driver.run(action, QString()), QString());
    }
    const forms::Form* form = driver.activeForm();
    QVERIFY(form);
    const QStringList cut = cutTexts(*form);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
}

int main(int argc, char* argv[]) {
    // Declared before the application and so destroyed after it: the directory is removed only
    // once the application is gone.
    QTemporaryDir dir;
    // The fonts are set up before QApplication exists, which QTEST_MAIN would not allow; it also
    // could not pass `configured` to the test.
    const bool configured = drawtest::useOnlyTheStandInFont(dir);
    QApplication app(argc, argv);
    TestStandInFonts test(configured);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_standinfonts.moc"
