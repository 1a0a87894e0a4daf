// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Chapter 5's angle controls as the desktop shows them: the track bar as a slider with its tick
// marks, the angle beside it as a centred label, and the user's keys and mouse on the slider.
// (What the chapter does with the angle is tests/core/chapters/kord5.)

#include "chapters/kord5/UnitKord5.h"
#include "desktop/frontend/ControlSync.h"
#include "desktop/frontend/DesktopFrontEnd.h"
#include "desktop/frontend/PixelView.h"
#include "forms/Application.h"
#include "timing/Clock.h"

#include <QImage>
#include <QLabel>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

using namespace kord;
using chapters::TBild5;
namespace U5 = chapters::UnitKord5;

namespace {

// Chapter 5's screen shown by the desktop front end, on a stepped clock.
struct Screen {
    timing::Clock clock;
    desktop::DesktopFrontEnd frontEnd;
    forms::Application app{clock, {1024, 768}, &frontEnd};
    TBild5* bild = app.create<TBild5>();

    Screen() { bild->Show(); }
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    QSlider* slider() const { return qobject_cast<QSlider*>(desktop::widgetOf(*bild->TrackBar1)); }
    QImage picture() const { return desktop::pixelView(bild->canvas().buffer()).copy(); }
    // The fibre-gap set-up with the track bar at `position`.
    void gapSetUpAt(int position) {
        bild->Button2->click();
        bild->TrackBar1->setPosition(position);
    }
    // Plays until no timer of the screen runs, at most 10 minutes of the screen's time.
    bool playToEnd() {
        for (int ms = 0; ms < 600000 && bild->enabledTimers() > 0; ++ms) {
            clock.advance(1);
        }
        return bild->enabledTimers() == 0;
    }
};

} // namespace

class TestKord5TrackBar : public QObject {
    Q_OBJECT
private slots:
    void angleControlsAtStart();
    void userMovesTrackBarWithKeys_data();
    void userMovesTrackBarWithKeys();
    void userDragsTrackBarWithMouse();
    void trackBarIsDisabledDuringRun();
};

void TestKord5TrackBar::angleControlsAtStart() {
    Screen s;
    const QSlider* slider = s.slider();
    QVERIFY(slider);
    QCOMPARE(slider->tickPosition(), QSlider::TicksBelow);
    QCOMPARE(slider->tickInterval(), 1);
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    const auto* shown = qobject_cast<const QLabel*>(desktop::widgetOf(*s.bild->StaticText1));
    QVERIFY(shown);
    QCOMPARE(shown->alignment(), Qt::AlignCenter);
    QCOMPARE(shown->font().pixelSize(), 16);
    QCOMPARE(shown->palette().color(QPalette::Window), QColor(Qt::white));
}

// The keys of a slider: Left and Down one step down, Right and Up one step up, Page Down and
// Page Up a page of 2, Home and End to the ends; never beyond 5 ... 30.
void TestKord5TrackBar::userMovesTrackBarWithKeys_data() {
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("to");
    QTest::addRow("Right") << 5 << int(Qt::Key_Right) << 6;
    QTest::addRow("Up") << 5 << int(Qt::Key_Up) << 6;
    QTest::addRow("Left") << 12 << int(Qt::Key_Left) << 11;
    QTest::addRow("Down") << 12 << int(Qt::Key_Down) << 11;
    QTest::addRow("Page Up") << 12 << int(Qt::Key_PageUp) << 14;
    QTest::addRow("Page Down") << 12 << int(Qt::Key_PageDown) << 10;
    QTest::addRow("Left at the minimum") << 5 << int(Qt::Key_Left) << 5;
    QTest::addRow("Page Up near the maximum") << 29 << int(Qt::Key_PageUp) << 30;
    QTest::addRow("Home") << 17 << int(Qt::Key_Home) << 5;
    QTest::addRow("End") << 17 << int(Qt::Key_End) << 30;
}

void TestKord5TrackBar::userMovesTrackBarWithKeys() {
    QFETCH(int, from);
    QFETCH(int, key);
    QFETCH(int, to);
    Screen s;
    s.gapSetUpAt(from);
    const QImage before = s.picture();
    const int winkel = U5::Winkel;
    QTest::keyClick(s.slider(), Qt::Key(key));
    QCOMPARE(s.bild->TrackBar1->position(), to);
    QCOMPARE(QString::fromStdString(s.bild->StaticText1->caption()),
             QString::number(to) + QStringLiteral("°"));
    // Only the static text changes: nothing is drawn, the angle is read at the start.
    QCOMPARE(s.picture(), before);
    QCOMPARE(U5::Winkel, winkel);
    QCOMPARE(U5::Abstandsstufe, 2);
    s.bild->Button2->click();
    QCOMPARE(U5::Winkel, to);
}

void TestKord5TrackBar::userDragsTrackBarWithMouse() {
    Screen s;
    s.bild->Button2->click();
    QSlider* bar = s.slider();
    QVERIFY(bar);
    QStyleOptionSlider option;
    option.initFrom(bar);
    option.orientation = bar->orientation();
    option.minimum = bar->minimum();
    option.maximum = bar->maximum();
    option.sliderPosition = bar->value();
    option.sliderValue = bar->value();
    option.tickPosition = bar->tickPosition();
    option.tickInterval = bar->tickInterval();
    option.subControls = QStyle::SC_All;
    const QRect handle =
        bar->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, bar);
    QTest::mousePress(bar, Qt::LeftButton, {}, handle.center());
    QTest::mouseMove(bar, QPoint(bar->width() - 1, handle.center().y()));
    QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(bar->width() - 1, handle.center().y()));
    QCOMPARE(s.bild->TrackBar1->position(), 30);
    QCOMPARE(QString::fromStdString(s.bild->StaticText1->caption()), QStringLiteral("30°"));
    // A click into the channel left of the slider moves it down.
    QTest::mouseClick(bar, Qt::LeftButton, {}, QPoint(2, handle.center().y()));
    QVERIFY(s.bild->TrackBar1->position() < 30);
}

// While a run draws, the slider takes no keys; after the run, for the next curve, it does.
void TestKord5TrackBar::trackBarIsDisabledDuringRun() {
    Screen s;
    s.gapSetUpAt(10);
    s.bild->Button2->click();
    QVERIFY(!s.bild->TrackBar1->isEnabled());
    QCOMPARE(U5::Winkel, 10);
    QTest::keyClick(s.slider(), Qt::Key_Right);
    QCOMPARE(s.bild->TrackBar1->position(), 10);
    QVERIFY(s.playToEnd());
    QVERIFY(!s.bild->TrackBar1->isEnabled());
    s.bild->Button2->click(); // "noch einmal"
    QVERIFY(s.bild->TrackBar1->isEnabled());
    QTest::keyClick(s.slider(), Qt::Key_Right);
    QCOMPARE(QString::fromStdString(s.bild->StaticText1->caption()), QStringLiteral("11°"));
}

QTEST_MAIN(TestKord5TrackBar)
#include "tst_kord5_trackbar.moc"
