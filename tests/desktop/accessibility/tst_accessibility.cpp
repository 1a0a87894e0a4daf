// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop/accessibility/AnnouncementWidget.h"
#include "desktop/accessibility/ScreenAnnouncer.h"
#include "desktop/accessibility/SurfaceTexts.h"
#include "desktop/frontend/ControlSync.h"
#include "desktop/frontend/DesktopFrontEnd.h"
#include "desktop/frontend/FormWindow.h"
#include "desktop/frontend/PixelView.h"
#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/Form.h"
#include "forms/ImageControl.h"
#include "forms/Label.h"

#include <QAccessible>
#include <QTest>
#include <memory>

using namespace kord;
using timing::Clock;

namespace {

// What the surface shows at a given time: a text written in place of the previous one, or,
// with no text, a line that leaves the texts as they are.
struct Step {
    // Milliseconds on the window's clock, counted from its start. Steps are in ascending order
    // because the test advances by the difference to the time reached.
    int at;
    QString text;
};
using Steps = QList<Step>;

// The text that should stand on the surface after all steps. Steps without a text only draw a
// line, so they are skipped from the end: Kern at 0 followed by lines at 1500 and 1700 gives Kern.
// Without any text step the result is empty.
QString lastText(const Steps& steps) {
    for (auto it = steps.rbegin(); it != steps.rend(); ++it) {
        if (!it->text.isEmpty()) {
            return it->text;
        }
    }
    return {};
}

// The values are copied while the event is being delivered, because the name may have changed by
// the time the test compares. The object serves only to tell who sent the event.
struct Announcement {
    Clock::Ms at;
    QAccessible::Event type;
    QObject* object;
    QString name;
};

// A shown window with an image control on a stepped clock.
struct Window {
    // The order of the members matters, as they are initialised from top to bottom: app takes the
    // clock and the front end, form comes from app, image from form, and shown from image. They
    // are destroyed in reverse, so app goes before the clock and front end it was given.
    Clock clock;
    desktop::DesktopFrontEnd frontEnd;
    forms::Application app{clock, {1024, 768}, &frontEnd};
    forms::Form* form = app.create<forms::Form>();
    forms::ImageControl* image = form->add<forms::ImageControl>("Image1");
    // What assistive technology sees of it.
    QWidget* shown = desktop::widgetOf(*image);

    Window() {
        image->setBounds(0, 0, 300, 200);
        form->Show();
    }

    draw::Surface& canvas() { return image->canvas(); }

    void write(const QString& text) {
        // Font and place are the same at each call, so the new text takes the place of the
        // previous one instead of standing beside it.
        draw::Surface& s = canvas();
        s.setFontName("Arial");
        s.setFontSize(10);
        s.setBrushColour(clWhite);
        s.TextOut(20, 20, text.toStdString());
    }
    // What a handler does at its end: shows what it drew.
    void show() { app.presentChanges(); }

    desktop::FormWindow* window() const { return desktop::windowOf(*form); }
};

} // namespace

Q_DECLARE_METATYPE(Steps)

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void imageControlIsAGraphicNamedByItsTexts();
    void askingTheNameDrawsNothing();
    void changesAreToldAtMostOnceASecond_data();
    void changesAreToldAtMostOnceASecond();
    void nothingListensNothingIsTold();
    void labelIsStaticTextNamedByItsCaption();
    void anImageWithoutWordsIsNamedAsSuch();
    void theWindowIsDescribedByItsPage();
    void newsIsSpokenAsANotification_data();
    void newsIsSpokenAsANotification();
};

// Runs after each test function and each data row, even after a failed check. The handlers capture
// local variables of the tests by reference, so none may stay installed once its test has
// returned.
void TestAccessibility::cleanup() {
    desktop::installAnnouncementHandler({});
}

void TestAccessibility::imageControlIsAGraphicNamedByItsTexts() {
    Window w;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w.shown);
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Graphic);
    draw::Surface& s = w.canvas();
    s.setFontName("Arial");
    s.setFontSize(10);
    // The texts are written out of reading order. The name sorts them by line and then from left
    // to right: Kern at y 20, then Mantel at x 20 and n1 at x 150, both at y 60.
    s.TextOut(150, 60, "n1");
    s.TextOut(20, 20, "Kern");
    s.TextOut(20, 60, "Mantel");
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Kern\nMantel\nn1"));
    // The filled area begins at y 50 and covers the two texts at y 60, so they leave the name. The
    // name follows the surface when asked; no show() is needed in between.
    s.FillRect(0, 50, 300, 200);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Kern"));
}

void TestAccessibility::askingTheNameDrawsNothing() {
    // The intro's photograph stands in an image control that never draws: asking it what it
    // says must not give it a surface, which would cover the photograph.
    Window w;
    w.image->setPicture(desktop::pixelBufferOf(QImage(10, 10, QImage::Format_RGB32)));
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w.shown);
    QVERIFY(iface);
    // A picture without an accessible name gives an empty name, not the wording used for an empty
    // image area.
    QCOMPARE(iface->text(QAccessible::Name), QString());
    QVERIFY(!w.image->hasCanvas());
}

void TestAccessibility::changesAreToldAtMostOnceASecond_data() {
    QTest::addColumn<Steps>("steps");
    // The same times are expected for the image's name change and for the spoken notification.
    QTest::addColumn<QList<Clock::Ms>>("told");
    QTest::addRow("a still picture is told at once") << Steps{{0, "Kern"}} << QList<Clock::Ms>{0};
    QTest::addRow("a change within the quiet second is told when it ends")
        << Steps{{0, "Kern"}, {300, "Mantel"}} << QList<Clock::Ms>{0, 1000};
    QTest::addRow("changes a second or more apart are told at once")
        << Steps{{0, "eins"}, {1000, "zwei"}, {2500, "drei"}} << QList<Clock::Ms>{0, 1000, 2500};
    QTest::addRow("drawing that leaves the texts alone is not told")
        << Steps{{0, "Kern"}, {1500, {}}, {1700, {}}} << QList<Clock::Ms>{0};
    // When the quiet second ends at 1000, the texts are again the Kern told at 0, so there is
    // nothing new to tell.
    QTest::addRow("a change undone within the quiet second is not told")
        << Steps{{0, "Kern"}, {300, "Mantel"}, {600, "Kern"}} << QList<Clock::Ms>{0};
    Steps animation;
    // Fifty texts, from 0 to 4900. The last one falls into the quiet second begun at 4000 and is
    // therefore told at 5000, after the drawing has ended.
    for (int at = 0; at < 5000; at += 100) {
        animation.append({at, QString::number(at)});
    }
    QTest::addRow("an animation is told once a second, and where it ends")
        << animation << QList<Clock::Ms>{0, 1000, 2000, 3000, 4000, 5000};
}

void TestAccessibility::changesAreToldAtMostOnceASecond() {
    QFETCH(Steps, steps);
    QFETCH(QList<Clock::Ms>, told);
    Window w;
    QList<Announcement> heard;
    desktop::installAnnouncementHandler([&](QAccessibleEvent* event) {
        heard.append({w.clock.now(), event->type(), event->object(),
                      event->accessibleInterface()->text(QAccessible::Name)});
    });
    for (const Step& step : steps) {
        // Advancing by the difference lets an announcement held from an earlier step come out at
        // its own time, before this step draws.
        w.clock.advance(step.at - w.clock.now());
        if (step.text.isEmpty()) {
            // The line stays between y 150 and 189, inside the image and well below the text at y
            // 20, so it changes the picture but not the texts.
            w.canvas().Linie(0, 150, 300, 150 + step.at % 40);
        } else {
            w.write(step.text);
        }
        w.show();
    }
    // Longer than the quiet second, so that a change still held is told and any surplus
    // announcement would show.
    w.clock.advance(3000);

    // The image's name changes with its texts, and the notification says what is new.
    QList<Clock::Ms> renamed;
    QList<Clock::Ms> spoken;
    QString lastName;
    QString lastSpoken;
    for (const Announcement& a : heard) {
        // Name changes of other objects are left out; the image is the one whose times are
        // compared.
        if (a.type == QAccessible::NameChanged && a.object == w.shown) {
            renamed.append(a.at);
            lastName = a.name;
        } else if (a.type == QAccessible::ObjectShow) {
            // Any object shown other than the announcer's own notification fails the test. The
            // cast gives both sides the same pointer type, as QCOMPARE needs.
            QCOMPARE(a.object, static_cast<QObject*>(&w.window()->announcer().notification()));
            spoken.append(a.at);
            lastSpoken = a.name;
        }
    }
    QCOMPARE(renamed, told);
    QCOMPARE(spoken, told);
    // The last name is checked against the surface and then against the steps, so an error in the
    // reading of the surface cannot hide behind a matching name.
    QCOMPARE(lastName, desktop::visibleTexts(w.canvas()).join(QLatin1Char('\n')));
    QCOMPARE(lastName, lastText(steps));
    // Each text step replaces the whole text, so what is new is the same as the full name.
    QCOMPARE(lastSpoken, lastText(steps));
}

void TestAccessibility::nothingListensNothingIsTold() {
    // Without assistive technology, drawing costs nothing more: no announcer, no timer.
    Window w;
    w.write(QStringLiteral("Kern"));
    w.show();
    // Makes sure that the test really ran without a listener; otherwise the next check would say
    // nothing about that case.
    QVERIFY(!QAccessible::isActive());
    // No timer is due, so presenting the text has not started a quiet second.
    QCOMPARE(w.clock.nextDue(), Clock::Ms{-1});
}

void TestAccessibility::labelIsStaticTextNamedByItsCaption() {
    Window w;
    auto* label = w.form->add<forms::Label>("Label7");
    label->setCaption("4.1. Kleben von Lichtwellenleitern");
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(desktop::widgetOf(*label));
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::StaticText);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("4.1. Kleben von Lichtwellenleitern"));
    // The interface obtained before the change is asked again: it has to read the present caption,
    // not keep the first one.
    label->setCaption("Zurück");
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Zurück"));
    // Where the layout broke a word, the word is read whole.
    label->setCaption("finden die Licht- wellen auch unterschiedliche Ausbreitungsbedingungen");
    // The hyphen and the space after it both go, so that Licht- wellen is read as Lichtwellen.
    QCOMPARE(
        iface->text(QAccessible::Name),
        QStringLiteral("finden die Lichtwellen auch unterschiedliche Ausbreitungsbedingungen"));
}

void TestAccessibility::anImageWithoutWordsIsNamedAsSuch() {
    Window w;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w.shown);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Leere Bildfläche"));
    // Filling the whole area leaves nothing to see, so the image still counts as empty. The line
    // drawn next makes it a drawing without words.
    w.canvas().FillRect(0, 0, 300, 200);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Leere Bildfläche"));
    w.canvas().Linie(10, 10, 200, 120);
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Zeichnung ohne Beschriftung"));
    // A name given to the control takes precedence over the wording derived from the surface,
    // where the line still stands.
    w.image->setAccessibleName("Foto: Glasfaserkabel");
    w.show();
    QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("Foto: Glasfaserkabel"));
}

void TestAccessibility::theWindowIsDescribedByItsPage() {
    Window w;
    auto addLabel = [&](const char* name, int top, const char* caption) {
        auto* label = w.form->add<forms::Label>(name);
        label->setBounds(320, top, 300, 20);
        label->setCaption(caption);
        return label;
    };
    // The lower label is added first, so the description has to go by position and not by order of
    // creation: top 10 comes before top 100. The image's Kern follows the labels although it
    // stands at y 20.
    addLabel("Label2", 100, "Die Brech- zahl von Glas liegt zwischen 1,4 und 1,5.");
    addLabel("Label1", 10, "Erster Abschnitt");
    forms::Label* repeating = addLabel("Label3", 200, "1. Grundlagen");
    // The button has no caption, so its accessible name is what is heard. It stands on the same
    // height as Label3 and carries the same words, which makes the label a repetition.
    auto* button = w.form->add<forms::Button>("BitBtn1", "");
    button->setBounds(280, 200, 30, 20);
    button->setAccessibleName("1. Grundlagen");
    w.write(QStringLiteral("Kern"));
    w.show();

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(w.window());
    QVERIFY(window);
    QCOMPARE(window->text(QAccessible::Description),
             QStringLiteral("Erster Abschnitt\nDie Brechzahl von Glas liegt zwischen 1,4 und 1,5.\n"
                            "Kern"));
    // The menu's title beside its button is heard once, as the button's name.
    QStringList children;
    for (int i = 0; i < window->childCount(); ++i) {
        children.append(window->child(i)->text(QAccessible::Name));
    }
    QCOMPARE(children.count(QStringLiteral("1. Grundlagen")), 1);
    // The repeating label is no child of the window at all, and its words are missing from the
    // description above as well.
    QCOMPARE(
        window->indexOfChild(QAccessible::queryAccessibleInterface(desktop::widgetOf(*repeating))),
        -1);
    // The image must remain a child, so that leaving out the label does not take other controls
    // with it.
    QVERIFY(window->indexOfChild(QAccessible::queryAccessibleInterface(w.shown)) >= 0);
}

void TestAccessibility::newsIsSpokenAsANotification_data() {
    // A key word that selects the branch in the test; label is handled by the final else.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QStringList>("spoken");
    QTest::addRow("a new caption of the window was not heard")
        << "caption" << QStringList{"Brechung und Reflexion"};
    QTest::addRow("a new caption of the focused button was not heard")
        << "focused button" << QStringList{"Weiter"};
    QTest::addRow("a button without the focus is heard when it gets it")
        << "other button" << QStringList{};
    QTest::addRow("a label that appears is heard") << "label" << QStringList{"Voraussetzung"};
}

void TestAccessibility::newsIsSpokenAsANotification() {
    QFETCH(QString, change);
    QFETCH(QStringList, spoken);
    Window w;
    QStringList heard;
    QList<QObject*> renamed;
    desktop::installAnnouncementHandler([&](QAccessibleEvent* event) {
        if (event->type() == QAccessible::ObjectShow) {
            heard.append(event->accessibleInterface()->text(QAccessible::Name));
        } else if (event->type() == QAccessible::NameChanged) {
            renamed.append(event->object());
        }
    });
    auto* start = w.form->add<forms::Button>("Button1", "Start");
    auto* back = w.form->add<forms::Button>("Button2", "Zurück");
    auto* label = w.form->add<forms::Label>("Label1");
    label->setCaption("Voraussetzung");
    label->hide();
    // Start has the focus and Zurück has not, which is the whole difference between the two button
    // rows.
    start->setFocus();
    w.show();
    // The window's first announcements, and any held by the quiet second, pass before the lists
    // are cleared. What is heard afterwards comes from the change alone.
    w.clock.advance(2000);
    heard.clear();
    renamed.clear();

    if (change == QLatin1String("caption")) {
        w.form->setCaption("Brechung und Reflexion");
    } else if (change == QLatin1String("focused button")) {
        start->setCaption("Weiter");
    } else if (change == QLatin1String("other button")) {
        back->setCaption("Zurück zum Menü");
    } else {
        label->show();
    }
    w.show();
    // Two seconds, so that news held back by the quiet second is also heard before the check.
    w.clock.advance(2000);
    QCOMPARE(heard, spoken);
    // A new caption also changes the window's accessible name, so that row expects a name change
    // besides the notification. The other rows must leave the window's name alone.
    QCOMPARE(renamed.contains(w.window()), change == QLatin1String("caption"));
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
