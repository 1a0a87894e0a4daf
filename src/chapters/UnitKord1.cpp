#include "UnitKord1.h"

namespace kord::chapters {

using namespace UnitKord1;

namespace {

// The timers in the order of their numbers, with their intervals in milliseconds: the ray
// timers tick fast so that a ray visibly grows, the text timers once a second.
constexpr int kTimer1Interval = 1000;  // texts of the first diagram
constexpr int kTimer2Interval = 25;    // refracted ray
constexpr int kTimer3Interval = 25;    // ray at the critical angle
constexpr int kTimer4Interval = 25;    // totally reflected ray
constexpr int kTimer5Interval = 15;    // ray to the core boundary
constexpr int kTimer6Interval = 15;    // ray reflected in the core
constexpr int kTimer7Interval = 1000;  // heading of the second case
constexpr int kTimer8Interval = 15;    // ray refracted into the cladding
constexpr int kTimer9Interval = 1000;  // numerical aperture texts, fibre end
constexpr int kTimer10Interval = 55;   // rays at the acceptance angle
constexpr int kTimer11Interval = 1000; // summary formula

} // namespace

TBild1::TBild1(forms::Application& app) : ChapterScreen(app, UnitKord1::Textseite) {
    // The window's own caption; the diagrams replace it, and a new visit brings it back.
    setCaption(QStringLiteral("Wirkungsweise der Lichtwellenleiter, Strahlenoptische Betrachtung"));
    setColour(clSilver);

    addLabels(page());

    // Both buttons start hidden; FormCreate puts them into their row and shows them.
    Button1 = addButton("Button1", "Start", 300, 535, 100);
    Button2 = addButton("Button2", "Zurück zum Menü", 400, 535, 113);
    Button1->hide();
    Button2->hide();
    Button1->onClick = [this] { Button1Click(); };
    Button2->onClick = [this] { Button2Click(); };
    setBackButton(Button2);

    Timer1 = addTimer(kTimer1Interval);
    Timer2 = addTimer(kTimer2Interval);
    Timer3 = addTimer(kTimer3Interval);
    Timer4 = addTimer(kTimer4Interval);
    Timer5 = addTimer(kTimer5Interval);
    Timer6 = addTimer(kTimer6Interval);
    Timer7 = addTimer(kTimer7Interval);
    Timer8 = addTimer(kTimer8Interval);
    Timer9 = addTimer(kTimer9Interval);
    Timer10 = addTimer(kTimer10Interval);
    Timer11 = addTimer(kTimer11Interval);
    Timer1->onTimer = [this] { Timer1Timer(); };
    Timer2->onTimer = [this] { Timer2Timer(); };
    Timer3->onTimer = [this] { Timer3Timer(); };
    Timer4->onTimer = [this] { Timer4Timer(); };
    Timer5->onTimer = [this] { Timer5Timer(); };
    Timer6->onTimer = [this] { Timer6Timer(); };
    Timer7->onTimer = [this] { Timer7Timer(); };
    Timer8->onTimer = [this] { Timer8Timer(); };
    Timer9->onTimer = [this] { Timer9Timer(); };
    Timer10->onTimer = [this] { Timer10Timer(); };
    Timer11->onTimer = [this] { Timer11Timer(); };
}

void TBild1::FormCreate() {
    placeWindow();
    // The labels already stand at their page positions (page table). Image1 is left alone
    // here: every diagram start places it.
    Button1->setCaption(QStringLiteral("Start"));
    Button1->setBounds(300, 535, 100, 25);
    Button2->setBounds(400, 535, 113, 25);
    Button1->show();
    Button2->show();
    Abschnitt = 0;
    Textseite = 1;
}

void TBild1::Button1Click() {
    placeImage();
    beginDiagram();
    // One choice per press: the first set-up moves Abschnitt on to the second diagram, which
    // must wait for the next press.
    if (Abschnitt == 0) {
        startRefraction();
    } else if (Abschnitt == 1) {
        startPropagation();
    }
}

void TBild1::Button2Click() {
    backButtonClick();
}

void TBild1::resetForPage() {
    // Back on the page the next press starts from the first diagram again. The window caption
    // keeps the title of the diagram shown last.
    Button1->setCaption(QStringLiteral("Start"));
    Abschnitt = 0;
}

void TBild1::onClosing() {
    Zaehler = 0;
    Phase = 0;
}

} // namespace kord::chapters
