// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Every screen on a machine without the program's fonts, where DejaVu Sans stands in: it is
// wider, yet no label and no button may cut a word at its edge or at the window's.

#include "desktop/ControlsInQt.h"
#include "desktop/StandInFont.h"
#include "desktop/app/WindowedSession.h"
#include "desktop/frontend/ControlSync.h"
#include "desktop/frontend/FormWindow.h"
#include "forms/Form.h"
#include "forms/Label.h"
#include "screens/ChapterRegistry.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <algorithm>

using namespace kord;

namespace {

// The words a control of `form` cannot show whole, as "Label3: line" or "Button2: caption".
QStringList cutTexts(const forms::Form& form) {
    // Labels are measured against this window as well as their own width, since one that reaches
    // past the window's edge loses its text there.
    const QWidget* window = desktop::windowOf(form);
    QStringList cut;
    for (const forms::Control* control : form.stackingOrder()) {
        const QWidget* widget = desktop::widgetOf(*control);
        // Hidden controls cut nothing that a user could see, and without a widget there is no font
        // or geometry to measure.
        if (!control->isVisible() || !widget) {
            continue;
        }
        const QString name = QString::fromStdString(control->name());
        if (const auto* label = dynamic_cast<const forms::Label*>(control)) {
            const QFontMetrics metrics(widget->font());
            const QStringList lines = coretest::linesOf(*label);
            // The nearer edge wins: a label at x 700 with width 200 would end at 900, but in a
            // window 792 wide its text must end by 792.
            const int rightEdge = std::min(widget->x() + widget->width(), window->width());
            for (int i = 0; i < lines.size(); ++i) {
                // Counts from 0: with three lines and room for two, the line with index 2 is cut.
                // A line is reported once, even if it is also too wide.
                const bool below = i >= label->visibleLineCount();
                const bool beyond =
                    widget->x() + metrics.horizontalAdvance(lines[i].trimmed()) > rightEdge;
                if (below || beyond) {
                    cut += name + QStringLiteral(": ") + lines[i];
                }
            }
        }
        const auto* button = qobject_cast<const QPushButton*>(widget);
        if (button && !button->text().isEmpty()) {
            QStyleOptionButton option;
            // Takes over the button's rectangle, state and font metrics; the style needs them to
            // work out the contents area of this very button.
            option.initFrom(button);
            option.text = button->text();
            const QRect contents =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            // Compares with the area left inside the button's frame and margins, not with its full
            // width.
            if (QFontMetrics(button->font()).horizontalAdvance(button->text()) > contents.width()) {
                cut += name + QStringLiteral(": ") + button->text();
            }
        }
    }
    return cut;
}

} // namespace

class TestStandInFonts : public QObject {
    Q_OBJECT
public:
    // Carries the outcome of the font set-up from main, where no test can be skipped yet, to
    // initTestCase.
    explicit TestStandInFonts(bool configured) : configured_(configured) {}

private slots:
    void initTestCase();
    void noWordIsCut_data();
    void noWordIsCut();

private:
    bool configured_;
};

// Skipping here skips the whole run, so no screen is measured with other fonts.
void TestStandInFonts::initTestCase() {
    if (!configured_) {
        QSKIP("DejaVu Sans is not installed: no font configuration without the program's fonts");
    }
}

void TestStandInFonts::noWordIsCut_data() {
    QTest::addColumn<QStringList>("actions"); // from the start of the program
    QTest::addRow("intro") << QStringList{};
    QTest::addRow("title") << QStringList{QStringLiteral("enter")};
    const QStringList toMenu{QStringLiteral("enter"), QStringLiteral("enter")};
    QTest::addRow("menu") << toMenu;
    // Each row starts from a new session, so the path to a chapter repeats the two Enter steps to
    // the menu.
    for (const chapters::ChapterDescriptor* registered : screens::registeredChapters()) {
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
    app::WindowedSession session;
    for (const QString& action : actions) {
        // Stops at the first action that fails; otherwise a screen other than the row's would be
        // measured and might pass.
        QCOMPARE(session.run(action, QString()), QString());
    }
    const forms::Form* form = session.activeForm();
    QVERIFY(form);
    const QStringList cut = cutTexts(*form);
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
}

// Written out instead of QTEST_MAIN because the font configuration has to be in place before
// QApplication starts. The directory is declared first and so is removed last, after the
// application is gone.
int main(int argc, char* argv[]) {
    QTemporaryDir dir;
    const bool configured = drawtest::useOnlyTheStandInFont(dir);
    QApplication app(argc, argv);
    TestStandInFonts test(configured);
    return QTest::qExec(&test, argc, argv);
}

#include "tst_standinfonts.moc"
