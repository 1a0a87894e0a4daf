// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Costs the user feels: one drawing increment of an animation (a ray segment, a pixel or a
// text) together with showing it, drawing the largest ellipse and arc a diagram could ask
// for, and the program's start-up to its first shown window.
#include "desktop/app/DesktopPictures.h"
#include "desktop/frontend/DesktopFrontEnd.h"
#include "desktop/frontend/FittingHold.h"
#include "desktop/frontend/FormWindow.h"
#include "draw/Surface.h"
#include "forms/Application.h"
#include "forms/Form.h"
#include "forms/ImageControl.h"
#include "screens/Startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

using namespace kord;

namespace {

// A chapter-sized window holding one drawing surface, as a diagram shows it.
struct DiagramWindow {
    timing::Clock clock;
    desktop::DesktopFrontEnd frontEnd;
    forms::Application app{clock, {1024, 768}, &frontEnd};
    forms::Form* form = app.create<forms::Form>();
    forms::ImageControl* image = form->add<forms::ImageControl>("Image1");

    DiagramWindow() {
        form->setBounds(100, 50, 800, 600);
        image->setBounds(0, 0, 792, 573);
        form->Show();
        image->canvas().setBrushColour(clSilver);
        image->canvas().FillRect(0, 0, 800, 600);
        image->present();
        QApplication::processEvents();
    }
};

} // namespace

class BenchDrawing : public QObject {
    Q_OBJECT
private slots:
    void lineSegmentAndPresent();
    void pixelAndPresent();
    void textAndPresent();
    void largestEllipse();
    void largestArc();
    void startUpToFirstWindow();
};

void BenchDrawing::lineSegmentAndPresent() {
    DiagramWindow w;
    draw::Surface& canvas = w.image->canvas();
    canvas.setPenColour(clRed);
    int z = 0;
    QBENCHMARK {
        const int step = z++ % 100;
        canvas.Linie(3 * step + 85, 2 * step + 165, 3 * step + 88, 2 * step + 167);
        w.image->present();
        QApplication::processEvents();
    }
}

void BenchDrawing::pixelAndPresent() {
    DiagramWindow w;
    draw::Surface& canvas = w.image->canvas();
    int p = 0;
    QBENCHMARK {
        const int step = p++ % 100;
        canvas.Pixels(2 * step + 15, 249 - step / 10, clBlue);
        w.image->present();
        QApplication::processEvents();
    }
}

void BenchDrawing::textAndPresent() {
    DiagramWindow w;
    draw::Surface& canvas = w.image->canvas();
    canvas.setFontName("Arial");
    canvas.setFontSize(10);
    canvas.setFontColour(clBlack);
    QBENCHMARK {
        canvas.TextOut(50, 65, "Der eingespeiste Lichtstrahl wird in den Mantel gebrochen.");
        w.image->present();
        QApplication::processEvents();
    }
}

// An ellipse in a box as large as the chapter window, drawing only: the outline is traced in
// full even where it runs off the surface.
void BenchDrawing::largestEllipse() {
    draw::Surface canvas(792, 573);
    canvas.setPenColour(clBlack);
    canvas.setBrushColour(clAqua);
    QBENCHMARK {
        canvas.Ellipse(0, 0, 800, 800);
    }
}

// Three quarters of the same outline, dotted as the fibre pictures draw their hidden edges.
void BenchDrawing::largestArc() {
    draw::Surface canvas(792, 573);
    canvas.setPenColour(clBlack);
    canvas.setPenStyle(psDot);
    canvas.setBrushColour(clWhite);
    QBENCHMARK {
        canvas.Arc(0, 0, 800, 800, 800, 400, 400, 800);
    }
}

void BenchDrawing::startUpToFirstWindow() {
    // From creating the screens (the photograph decoded on the way) to the intro window
    // being on screen; once, as a learner starts the program once.
    QElapsedTimer elapsed;
    elapsed.start();
    timing::Clock clock;
    desktop::DesktopFrontEnd frontEnd;
    forms::Application app(clock, {1024, 768}, &frontEnd);
    screens::setScreenPictures(app::desktopPictures());
    {
        const desktop::FittingHold hold; // as the program starts
        screens::startProgram(app);
    }
    QVERIFY(app.activeForm());
    QVERIFY(QTest::qWaitForWindowExposed(desktop::windowOf(*app.activeForm())));
    QTest::setBenchmarkResult(static_cast<qreal>(elapsed.nsecsElapsed()) / 1e6,
                              QTest::WalltimeMilliseconds);
}

QTEST_MAIN(BenchDrawing)
#include "bench_drawing.moc"
