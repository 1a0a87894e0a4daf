// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/frontend/ControlSync.h"
#include "desktop/frontend/DesktopFrontEnd.h"
#include "desktop/frontend/FormWindow.h"
#include "desktop/frontend/GlyphImage.h"
#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Form.h"

#include <QMouseEvent>
#include <QTest>

using namespace kord;
using forms::BorderStyle;

namespace {

// A form that records its close notifications.
class ProbeForm : public forms::Form {
public:
    using forms::Form::Form;
    // Only counts: the tests expect a closed form to be hidden although this override does nothing
    // towards it.
    void FormClose() override { ++closeCalls; }
    int closeCalls = 0;
};

} // namespace

// Drives forms through the desktop front end and compares the form's own state with that of the Qt
// window behind it. Every test builds its Application as a local variable, so its forms do not
// carry over to the next test, while the clock and the front end are shared members. The first
// form created is the main form, whose closing ends the program; a test that sends a close request
// to an ordinary form therefore has to create another one before it.
class TestForms : public QObject {
    Q_OBJECT
private slots:
    void clientAreaIsOuterSizeLessFrame();
    void centredOnFirstShowOnly_data();
    void centredOnFirstShowOnly();
    void closingMainFormEndsProgramOthersOnlyHide();
    void windowManagerCloseNeedsACloseButton_data();
    void windowManagerCloseNeedsACloseButton();
    void enterPressesFocusedButtonElseDefault();
    void inputReachesOnlyAVisibleForm_data();
    void inputReachesOnlyAVisibleForm();
    void glyphSplitsIntoTwoImagesWithTransparentBackground();

private:
    // Each test's Application is given the clock and the front end, so both must outlive it; as
    // members they last longer than the test's local variables.
    timing::Clock clock_;
    desktop::DesktopFrontEnd frontEnd_;
};

void TestForms::clientAreaIsOuterSizeLessFrame() {
    forms::Application app(clock_, {1024, 768}, &frontEnd_);
    auto* form = app.create<ProbeForm>();
    form->setBounds(100, 50, 800, 600);
    // The frame takes 800 - 792 = 8 pixels of the width and 600 - 573 = 27 of the height, while
    // left and top stay those of the outer rectangle.
    QCOMPARE(desktop::windowOf(*form)->size(), QSize(792, 573));
    QCOMPARE(form->left(), 100);
    QCOMPARE(form->top(), 50);
}

void TestForms::centredOnFirstShowOnly_data() {
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("position");
    // The outer size is centred, not the client area: (1024 - 800) / 2 = 112 and (768 - 600) / 2 =
    // 84.
    QTest::addRow("1024 x 768") << QSize(1024, 768) << QPoint(112, 84);
    // 481 / 2 = 240.5 gives 240, and 425 / 2 = 212.5 gives 212.
    QTest::addRow("odd sizes round down") << QSize(1281, 1025) << QPoint(240, 212);
    // Centring would give (640 - 800) / 2 = -80 and (480 - 600) / 2 = -60; negative places become
    // 0.
    QTest::addRow("smaller than the window") << QSize(640, 480) << QPoint(0, 0);
}

void TestForms::centredOnFirstShowOnly() {
    QFETCH(QSize, screen);
    QFETCH(QPoint, position);
    forms::Application app(clock_, {screen.width(), screen.height()}, &frontEnd_);
    auto* form = app.create<ProbeForm>();
    form->setBounds(100, 50, 800, 600);
    form->setCentredOnFirstShow(true);
    form->Show();
    QCOMPARE(QPoint(form->left(), form->top()), position);
    form->Hide();
    // A place away from the centre, so that centring again on the second Show() would be noticed.
    form->setBounds(5, 6, 800, 600);
    form->Show();
    QCOMPARE(QPoint(form->left(), form->top()), QPoint(5, 6));
}

void TestForms::closingMainFormEndsProgramOthersOnlyHide() {
    forms::Application app(clock_, {1024, 768}, &frontEnd_);
    int terminations = 0;
    app.setTerminateHandler([&] { ++terminations; });
    auto* main = app.create<ProbeForm>();
    auto* other = app.create<ProbeForm>();
    other->Show();
    other->Close();
    QCOMPARE(other->closeCalls, 1);
    QVERIFY(!other->isVisible());
    // The form's own flag and the Qt window must agree: Close() has to reach the widget too.
    QVERIFY(desktop::windowOf(*other)->isHidden());
    QVERIFY(!app.terminated());
    main->Show();
    main->Close();
    QVERIFY(app.terminated());
    // The count covers both closings, so it also shows that closing the other form did not call
    // the handler.
    QCOMPARE(terminations, 1);
    QCOMPARE(main->closeCalls, 1);
}

void TestForms::windowManagerCloseNeedsACloseButton_data() {
    QTest::addColumn<BorderStyle>("style");
    QTest::addColumn<bool>("closes");
    QTest::addRow("no title-bar buttons") << BorderStyle::Single << false;
    QTest::addRow("close button") << BorderStyle::SingleWithClose << true;
    QTest::addRow("resizable") << BorderStyle::Sizeable << true;
}

void TestForms::windowManagerCloseNeedsACloseButton() {
    QFETCH(BorderStyle, style);
    QFETCH(bool, closes);
    forms::Application app(clock_, {1024, 768}, &frontEnd_);
    app.create<ProbeForm>(); // the main form
    auto* form = app.create<ProbeForm>();
    form->setBorderStyle(style);
    form->Show();
    desktop::windowOf(*form)->close(); // what the window manager's close request does
    // A refused request leaves no trace: FormClose is not called and the form stays shown.
    QCOMPARE(form->closeCalls, closes ? 1 : 0);
    QCOMPARE(form->isVisible(), !closes);
}

void TestForms::enterPressesFocusedButtonElseDefault() {
    forms::Application app(clock_, {1024, 768}, &frontEnd_);
    auto* form = app.create<ProbeForm>();
    auto* first = form->add<forms::Button>("Button1", "Eins");
    auto* second = form->add<forms::Button>("Button2", "Zwei");
    QString pressed;
    first->onClick = [&] { pressed += QLatin1Char('1'); };
    second->onClick = [&] { pressed += QLatin1Char('2'); };
    form->setDefaultButton(first);
    form->Show();
    // No button has been given the focus by setFocus() so far, so Return must press the default
    // one.
    QTest::keyClick(desktop::windowOf(*form), Qt::Key_Return);
    QCOMPARE(pressed, QStringLiteral("1"));
    second->setFocus();
    // The keypad's Enter counts like Return, and the focused button now goes before the default
    // one. The result "12" also rules out that both buttons were pressed by one key.
    QTest::keyClick(desktop::windowOf(*form), Qt::Key_Enter);
    QCOMPARE(pressed, QStringLiteral("12"));
}

void TestForms::inputReachesOnlyAVisibleForm_data() {
    QTest::addColumn<QString>("input");
    QTest::addColumn<bool>("hiddenFirst");
    QTest::addColumn<int>("handled");
    // Input queued while the program was busy arrives after the form was hidden.
    QTest::addRow("Return on a visible form") << QStringLiteral("Return") << false << 1;
    QTest::addRow("Return queued for a hidden form") << QStringLiteral("Return") << true << 0;
    QTest::addRow("click on a visible form") << QStringLiteral("click") << false << 1;
    QTest::addRow("click queued for a hidden form") << QStringLiteral("click") << true << 0;
    QTest::addRow("close request on a visible form") << QStringLiteral("close") << false << 1;
    QTest::addRow("close request queued for a hidden form") << QStringLiteral("close") << true << 0;
}

void TestForms::inputReachesOnlyAVisibleForm() {
    QFETCH(QString, input);
    QFETCH(bool, hiddenFirst);
    QFETCH(int, handled);
    forms::Application app(clock_, {1024, 768}, &frontEnd_);
    app.create<ProbeForm>(); // the main form
    auto* form = app.create<ProbeForm>();
    // With a style that has no close button the close rows would prove nothing, since the request
    // is refused even on a visible form.
    form->setBorderStyle(BorderStyle::SingleWithClose);
    auto* button = form->add<forms::Button>("Button1", "Weiter");
    button->setBounds(10, 10, 100, 25);
    int presses = 0;
    button->onClick = [&] { ++presses; };
    form->setDefaultButton(button);
    form->Show();
    if (hiddenFirst) {
        // Hiding must not count as closing: the hidden close row expects closeCalls to be still 0
        // at the end.
        form->Hide();
    }
    if (input == QLatin1String("Return")) {
        QTest::keyClick(desktop::windowOf(*form), Qt::Key_Return);
    } else if (input == QLatin1String("click")) {
        QWidget* shown = desktop::widgetOf(*button);
        const QPointF centre = QRectF(shown->rect()).center();
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The buttons argument is the state after the event: left is down after the press,
            // none after the release.
            QMouseEvent event(type, centre, shown->mapToGlobal(centre), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            // Sent straight to the widget, past the window system, so the event arrives even when
            // the form is hidden and the program itself has to ignore it.
            QCoreApplication::sendEvent(shown, &event);
        }
    } else {
        desktop::windowOf(*form)->close(); // what the window manager's close request does
    }
    QCOMPARE(input == QLatin1String("close") ? form->closeCalls : presses, handled);
}

void TestForms::glyphSplitsIntoTwoImagesWithTransparentBackground() {
    // Two 3 x 3 images side by side: x 0 to 2 is the enabled one, x 3 to 5 the disabled one. Each
    // gets one marked pixel on the yellow background.
    QImage glyph(6, 3, QImage::Format_RGB32);
    glyph.fill(qRgb(255, 255, 0));
    glyph.setPixel(1, 1, qRgb(0, 128, 0));
    glyph.setPixel(4, 1, qRgb(128, 128, 128));
    const QImage enabled = desktop::glyphImage(glyph, 0);
    const QImage disabled = desktop::glyphImage(glyph, 1);
    QCOMPARE(enabled.size(), QSize(3, 3));
    // Comparing with qRgb() checks the alpha as well, so the marked pixel must have stayed opaque.
    QCOMPARE(enabled.pixel(1, 1), qRgb(0, 128, 0));
    QCOMPARE(qAlpha(enabled.pixel(0, 0)), 0);
    // Sheet pixel (4, 1) lies at x 4 - 3 = 1 in the second image.
    QCOMPARE(disabled.pixel(1, 1), qRgb(128, 128, 128));
    QCOMPARE(qAlpha(disabled.pixel(2, 2)), 0);
}

// Creates the QApplication before the test object, whose front end member and windows belong to a
// running Qt.
QTEST_MAIN(TestForms)
#include "tst_forms.moc"
