// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing surface and the controls on a screen with more than one device pixel per window
// pixel. CTest runs this suite once per ratio, given in QT_SCALE_FACTOR before Qt starts.

#include "desktop/frontend/ControlSync.h"
#include "desktop/frontend/DesktopFrontEnd.h"
#include "desktop/frontend/FormWindow.h"
#include "forms/Application.h"
#include "forms/Button.h"
#include "forms/ImageControl.h"
#include "forms/Label.h"

#include <QScreen>
#include <QTest>
#include <algorithm>
#include <functional>

using kord::forms::Form;
using kord::forms::ImageControl;

namespace {

const QSize kSurface(792, 573);
const QRgb kBackground = qRgb(0x12, 0x34, 0x56);

struct Expected {
    qreal ratio;
    int factor;
    QPoint offset; // of the surface in the control's device pixels
};

// Worked out by hand: at a fractional ratio the surface keeps whole blocks of the factor below
// the ratio and is centred in the 792 x 573 control's device pixels.
constexpr Expected kExpected[] = {
    {1.0, 1, {0, 0}},
    {1.25, 1, {99, 71}},
    {1.5, 1, {198, 143}},
    {2.0, 2, {0, 0}},
};

qreal requestedRatio() {
    return qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
               ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
               : 1.0;
}

// A colour for every surface pixel that differs from its neighbours, so that a block shifted
// or stretched by one device pixel shows.
QRgb patternAt(int x, int y) {
    return 0xFF000000u |
           ((static_cast<quint32>(x) * 2654435761u ^ static_cast<quint32>(y) * 40503u) & 0xFFFFFFu);
}

// A window with a client area of `client` on the desktop.
struct DesktopWindow {
    explicit DesktopWindow(QSize client) {
        form->setBounds(0, 0, client.width() + Form::kFrameWidth,
                        client.height() + Form::kFrameHeight);
    }

    kord::timing::Clock clock;
    kord::desktop::DesktopFrontEnd frontEnd;
    kord::forms::Application app{clock, {1024, 768}, &frontEnd};
    Form* form = app.create<Form>();
    QWidget& window = *kord::desktop::windowOf(*form);
};

// A window with the control covering it, the surface filled with the pattern.
struct SurfaceWindow : DesktopWindow {
    ImageControl* image = form->add<ImageControl>("Image1");

    SurfaceWindow() : DesktopWindow(kSurface) {
        form->setColour(kBackground & 0xFFFFFFu);
        image->setBounds(0, 0, kSurface.width(), kSurface.height());
        for (int y = 0; y < kSurface.height(); ++y) {
            for (int x = 0; x < kSurface.width(); ++x) {
                image->canvas().Pixels(x, y, patternAt(x, y) & 0xFFFFFFu);
            }
        }
    }
};

// Whether every device pixel of `shot` shows the surface pixel it belongs to, or the
// background outside the surface; the first mismatch, if any, goes to `where`.
bool showsSurface(const QImage& shot, const Expected& expected,
                  const std::function<QRgb(int, int)>& surfacePixel, QString& where) {
    const QRect shown(expected.offset, kSurface * expected.factor);
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            const QPoint at(x, y);
            const QRgb want = shown.contains(at)
                                  ? surfacePixel((x - expected.offset.x()) / expected.factor,
                                                 (y - expected.offset.y()) / expected.factor)
                                  : kBackground;
            if ((shot.pixel(at) | 0xFF000000u) != (want | 0xFF000000u)) {
                where = QStringLiteral("device pixel %1,%2: %3 instead of %4")
                            .arg(x)
                            .arg(y)
                            .arg(shot.pixel(at), 8, 16)
                            .arg(want, 8, 16);
                return false;
            }
        }
    }
    return true;
}

// Whether some factor x factor block of `shot` holds more than one colour: detail finer than a
// window pixel, as text drawn at the device's resolution has.
bool hasDetailFinerThanAWindowPixel(const QImage& shot, int factor) {
    for (int y = 0; y + factor <= shot.height(); y += factor) {
        for (int x = 0; x + factor <= shot.width(); x += factor) {
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    if (shot.pixel(x + dx, y + dy) != shot.pixel(x, y)) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

} // namespace

class TestHighDpiPainting : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void grabShowsEverySurfacePixelAsAWholeBlock();
    void presentRepaintsTheChangedBlocksOnTheScreen();
    void controlsDrawTextAtTheDevicesResolution_data();
    void controlsDrawTextAtTheDevicesResolution();

private:
    Expected expected_{};
};

void TestHighDpiPainting::initTestCase() {
    const qreal ratio = requestedRatio();
    const auto row =
        std::find_if(std::begin(kExpected), std::end(kExpected),
                     [ratio](const Expected& e) { return qFuzzyCompare(e.ratio, ratio); });
    QVERIFY2(row != std::end(kExpected), "no expectations for this QT_SCALE_FACTOR");
    expected_ = *row;
    // The platform really runs at the ratio asked for.
    QWidget probe;
    QCOMPARE(probe.devicePixelRatioF(), ratio);
}

void TestHighDpiPainting::grabShowsEverySurfacePixelAsAWholeBlock() {
    SurfaceWindow surface;
    const QImage shot = surface.window.grab().toImage();
    QCOMPARE(shot.devicePixelRatio(), expected_.ratio);
    QVERIFY(shot.width() >= kSurface.width() * expected_.factor + 2 * expected_.offset.x());
    QString where;
    QVERIFY2(showsSurface(shot, expected_, patternAt, where), qPrintable(where));
}

void TestHighDpiPainting::presentRepaintsTheChangedBlocksOnTheScreen() {
    SurfaceWindow surface;
    surface.form->Show();
    QVERIFY(QTest::qWaitForWindowExposed(&surface.window));
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    const auto onScreen = [&surface] {
        return surface.window.screen()->grabWindow(surface.window.winId()).toImage();
    };
    QString where;
    QVERIFY2(showsSurface(onScreen(), expected_, patternAt, where), qPrintable(where));
    // Pixels in the corners and the middle change one at a time after the window stands; only
    // present() tells the window which small part to paint again.
    const QPoint changed[] = {{0, 0}, {791, 0}, {0, 572}, {791, 572}, {400, 300}, {401, 300}};
    for (const QPoint& p : changed) {
        surface.image->canvas().Pixels(p.x(), p.y(), 0xFFFFFF);
        surface.image->present();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
    const auto surfacePixel = [&changed](int x, int y) {
        return std::find(std::begin(changed), std::end(changed), QPoint(x, y)) != std::end(changed)
                   ? qRgb(0xFF, 0xFF, 0xFF)
                   : patternAt(x, y);
    };
    QVERIFY2(showsSurface(onScreen(), expected_, surfacePixel, where), qPrintable(where));
}

void TestHighDpiPainting::controlsDrawTextAtTheDevicesResolution_data() {
    QTest::addColumn<bool>("isButton");
    QTest::addRow("label") << false;
    QTest::addRow("button") << true;
}

void TestHighDpiPainting::controlsDrawTextAtTheDevicesResolution() {
    QFETCH(bool, isButton);
    if (expected_.factor < 2) {
        QSKIP("text blocks are told apart from doubled pixels at whole ratios of 2 and more");
    }
    DesktopWindow window(QSize(300, 60));
    QWidget* control = nullptr;
    if (isButton) {
        auto* button = window.form->add<kord::forms::Button>("Button1", "Zurück zum Menü");
        button->setBounds(10, 10, 200, 25);
        control = kord::desktop::widgetOf(*button);
    } else {
        auto* label = window.form->add<kord::forms::Label>("Label1");
        label->setLabelFont("Arial", 19);
        label->setCaption("Lichtwellenleiter");
        label->setBounds(10, 10, 200, 24);
        control = kord::desktop::widgetOf(*label);
    }
    const QImage shot = control->grab().toImage();
    QCOMPARE(shot.size(), control->size() * expected_.factor);
    QVERIFY(hasDetailFinerThanAWindowPixel(shot, expected_.factor));
}

QTEST_MAIN(TestHighDpiPainting)
#include "tst_highdpipainting.moc"
