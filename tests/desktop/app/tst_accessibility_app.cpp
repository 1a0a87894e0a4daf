// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "MenuSteps.h"
#include "desktop/accessibility/ScreenAnnouncer.h"
#include "desktop/app/WindowedSession.h"
#include "desktop/frontend/ControlSync.h"
#include "forms/Form.h"
#include "forms/ImageControl.h"
#include "forms/ReadableText.h"

#include <QAccessible>
#include <QTest>

using namespace kord;
using app::WindowedSession;
using apptest::toMenu;

namespace {

// The widget that shows the active screen's picture.
QWidget* activeImage(const WindowedSession& session) {
    return desktop::widgetOf(*session.activeForm()->control("Image1"));
}

// What a screen reader reads as the active screen's picture, one text a line.
QStringList pictureTexts(const WindowedSession& session) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(activeImage(session));
    return iface ? iface->text(QAccessible::Name).split(QLatin1Char('\n')) : QStringList();
}

// The texts drawn on the active screen's picture that still show, as they read aloud: what a
// screen reader reads where the picture has no description, and what keeps a described
// picture's name current where a front end names it by them.
QStringList drawnTexts(const WindowedSession& session) {
    auto* image = dynamic_cast<forms::ImageControl*>(session.activeForm()->control("Image1"));
    QStringList lines;
    if (image && image->hasCanvas()) {
        for (const std::string& line : forms::readableLines(image->canvas().visibleTexts())) {
            lines.append(QString::fromStdString(line));
        }
    }
    return lines;
}

} // namespace

class TestAppAccessibility : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void menuButtonsAreNamedByTheirLabels_data();
    void menuButtonsAreNamedByTheirLabels();
    void faultLocationReadsOnlyWhatStillShows();
    void stepIndexAnimationIsToldOnceASecondAndWhereItEnds();
};

void TestAppAccessibility::cleanup() {
    desktop::installAnnouncementHandler({});
}

void TestAppAccessibility::menuButtonsAreNamedByTheirLabels_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addRow("chapter 1") << "BitBtn1"
                               << "1.Grundlagen der  Wirkungsweise der Lichtwellenleiter";
    QTest::addRow("chapter 2") << "BitBtn2"
                               << "2.  Aufbau der Lichtwellenleiter";
    QTest::addRow("chapter 3") << "BitBtn3"
                               << "3. Ausbreitung des Lichtes in den Lichtwellenleitern";
    QTest::addRow("chapter 4") << "BitBtn4"
                               << "4. Verbinden von Lichtwellenleitern";
    QTest::addRow("chapter 5") << "BitBtn5"
                               << "5. Zusatzdämpfung an Koppelstellen";
    QTest::addRow("chapter 6") << "BitBtn6"
                               << "6. Messverfahren an Lichtwellenleitern";
    QTest::addRow("end") << "BitBtn7"
                         << "Programm beenden";
}

void TestAppAccessibility::menuButtonsAreNamedByTheirLabels() {
    QFETCH(QString, button);
    QFETCH(QString, name);
    WindowedSession session;
    toMenu(session);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(
        desktop::widgetOf(*session.activeForm()->control(button.toStdString())));
    QVERIFY(iface);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), name);
}

void TestAppAccessibility::faultLocationReadsOnlyWhatStillShows() {
    // The principle of fault location is drawn first; its example then paints over the lower
    // half of the picture, heading and block diagram included, and keeps the rest. A screen
    // reader names each by its description.
    WindowedSession session;
    toMenu(session);
    QCOMPARE(session.press(QStringLiteral("BitBtn6")), QString());
    QCOMPARE(session.press(QStringLiteral("Button3")), QString());
    QCOMPARE(pictureTexts(session), QStringList{QStringLiteral("Fehlerortung: Prinzip")});
    const QString principle = QStringLiteral("Prinzip der Fehlerortung an Glasfaserkabeln:");
    const QString example = QStringLiteral("Funktion der Fehlerortung (Funktionsbeispiel):");
    QStringList texts = drawnTexts(session);
    QVERIFY(texts.contains(principle));
    QVERIFY(texts.contains(QStringLiteral("Trigger")));
    QVERIFY(!texts.contains(example));

    QCOMPARE(session.press(QStringLiteral("Button3")), QString());
    session.advance(2900);
    QCOMPARE(pictureTexts(session), QStringList{QStringLiteral("Fehlerortung: Funktionsbeispiel")});
    texts = drawnTexts(session);
    QVERIFY(!texts.contains(principle));
    QVERIFY(!texts.contains(QStringLiteral("Trigger")));
    QCOMPARE(texts.first(), QStringLiteral("6.3. Fehlerortung"));
    QCOMPARE(texts.last(),
             QStringLiteral("muß größer sein, als die Gesamtlaufzeit des hin- und rücklaufenden "
                            "Impulses!"));
    const qsizetype exampleAt = texts.indexOf(example);
    QVERIFY(exampleAt > texts.indexOf(QStringLiteral("berechnet werden.")));
    QVERIFY(exampleAt < texts.indexOf(QStringLiteral("Oszillograf")));
    QVERIFY(texts.indexOf(QStringLiteral("Oszillograf")) <
            texts.indexOf(QStringLiteral("Ausbreitung des Lichtimpulses im LWL")));
}

void TestAppAccessibility::stepIndexAnimationIsToldOnceASecondAndWhereItEnds() {
    WindowedSession session;
    toMenu(session);
    QCOMPARE(session.press(QStringLiteral("BitBtn3")), QString());
    struct Told {
        timing::Clock::Ms at;
        QObject* object;
        QString name;
        QStringList drawn;
    };
    QList<Told> told;
    desktop::installAnnouncementHandler([&](QAccessibleEvent* event) {
        if (event->type() == QAccessible::NameChanged && event->object() == activeImage(session)) {
            told.append({session.clock().now(), event->object(),
                         event->accessibleInterface()->text(QAccessible::Name),
                         drawnTexts(session)});
        }
    });
    const timing::Clock::Ms start = session.clock().now();
    QCOMPARE(session.press(QStringLiteral("Stufenindexfaser")), QString());
    session.advance(12000);

    QVERIFY(told.size() >= 3);
    QCOMPARE(told.first().at, start);
    for (qsizetype i = 0; i < told.size(); ++i) {
        QCOMPARE(told[i].object, activeImage(session));
        if (i > 0) {
            QVERIFY2(told[i].at - told[i - 1].at >= 1000,
                     qPrintable(QStringLiteral("told at %1 and %2 ms")
                                    .arg(told[i - 1].at - start)
                                    .arg(told[i].at - start)));
        }
    }
    // The diagram is described: its title names the surface, which is told anew as the drawn
    // texts change, the last time with the picture as it ends.
    QCOMPARE(told.last().name, pictureTexts(session).join(QLatin1Char('\n')));
    QCOMPARE(told.last().name,
             QString::fromStdString(session.activeForm()->narration().description().title));
    QCOMPARE(told.last().drawn, drawnTexts(session));
    QVERIFY(!told.last().drawn.isEmpty());
    QVERIFY2(told.last().drawn.last().endsWith(QStringLiteral("Monomode-Fasern.")),
             qPrintable(told.last().drawn.last()));
}

QTEST_MAIN(TestAppAccessibility)
#include "tst_accessibility_app.moc"
