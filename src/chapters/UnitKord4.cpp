#include "UnitKord4.h"

#include <array>

namespace kord::chapters {

using namespace UnitKord4;

namespace {

// The text page, at the positions the window gives its labels. Arial, heights in pixels.
constexpr std::array<PageLabel, 9> kPage{{
    {"Label1", 30, 16, 350, 25, "4. Verbinden von Lichtwellenleitern", 21, false, true, clBlue,
     true},
    {"Label2", 30, 56, 720, 25,
     "Die Lichtwellenleiter können lösbar oder nichtlösbar miteinander verbunden werden.", 19,
     false, false, clNavy, true},
    {"Label3", 30, 88, 720, 25, "Nichtlösbare Verbindungen sind: ", 19, false, false, clNavy, true},
    {"Label4", 30, 120, 720, 25,
     "- Kleben mittels eines Spezialklebstoffes mit gleicher Brechzahl wie der LWL-Kern,", 19,
     false, false, clNavy, true},
    {"Label5", 30, 152, 720, 25,
     "- Schweißen, d.h. Herstellen einer stoffschlüssigen Verbindung der Fasern;", 19, false, false,
     clNavy, true},
    {"Label6", 30, 184, 720, 25, "Lösbare Verbindungen sind:", 19, false, false, clNavy, true},
    {"Label7", 30, 216, 720, 25,
     "- Steckverbinder mit leider sehr vielen unterschiedlichen Steckertypen,", 19, false, false,
     clNavy, true},
    {"Label8", 30, 248, 720, 25,
     "- sogenannte Fingerspleiße für kurzzeitige Verbindungen unter Laborbedingungen.", 19, false,
     false, clNavy, true},
    {"Label9", 30, 296, 720, 45,
     "In diesem Abschnitt werden ihnen die unterschiedlichen Möglichkeiten der LWL-Ver- "
     "bindungen vorgestellt.",
     19, false, false, clNavy, true},
}};

constexpr int kButtonTop = 545;
constexpr int kButtonWidth = 110;
constexpr const char* kConnectorCaption = "Steckverbindung";

// Coating removal: one column per tick from x 215 (left fibre) and x 585 (right fibre)
// towards the ends, until the stripped length reaches the fibre ends.
constexpr int kStrippedColumns = 166;

// Gluing and welding differ in their set-up only in the heading and the first sentence.
struct SetupText {
    const char* heading;
    int underlineEnd;
    const char* firstSentence;
};
constexpr SetupText kGluingSetup{"4.1. Kleben von Lichtwellenleitern", 380,
                                 "Beim Kleben werden die Enden der Glasfasern zuerst vom Coating "
                                 "befreit."};
constexpr SetupText kWeldingSetup{"4.2. Schweißen von Lichtwellenleitern", 415,
                                  "Auch beim Schweißen befreit man die Enden der Glasfasern zuerst "
                                  "vom Coating."};

} // namespace

TBild4::TBild4(forms::Application& app) : ChapterScreen(app, UnitKord4::Textseite) {
    addLabels(kPage);
    Button1 = addButton("Button1", "Kleben", 125, kButtonTop, kButtonWidth);
    Button2 = addButton("Button2", "Schweißen", 235, kButtonTop, kButtonWidth);
    Button3 = addButton("Button3", kConnectorCaption, 345, kButtonTop, kButtonWidth);
    Button5 = addButton("Button5", "Zurück zum Menu", 455, kButtonTop, kButtonWidth);
    Button1->onClick = [this] { Button1Click(); };
    Button2->onClick = [this] { Button2Click(); };
    Button3->onClick = [this] { Button3Click(); };
    Button5->onClick = [this] { Button5Click(); };
    setBackButton(Button5);

    Timer1 = addTimer(2000);
    Timer2 = addTimer(15);
    Timer3 = addTimer(25);
    Timer4 = addTimer(25);
    Timer5 = addTimer(25);
    Timer6 = addTimer(2000);
    Timer7 = addTimer(15);
    Timer8 = addTimer(25);
    Timer9 = addTimer(25);
    Timer10 = addTimer(2000);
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
}

void TBild4::FormCreate() {
    setCaption(QStringLiteral("Verbinden von Lichtwellenleitern"));
    placeWindow();
    placeImage();
    canvas().setBrushColour(clSilver);
    canvas().FillRect(0, 0, 792, 573);
    Textseite = 1;
    Steckseite = 0;
}

void TBild4::Button1Click() {
    startJoining(Joint::Gluing);
}

void TBild4::Button2Click() {
    startJoining(Joint::Welding);
}

void TBild4::Button5Click() {
    backButtonClick();
}

void TBild4::resetForPage() {
    Phase = 0;
    Steckseite = 0;
    Zaehler = 0;
    Hub = 0;
    Button1->setEnabled(true);
    Button2->setEnabled(true);
    Button3->setEnabled(true);
    Button3->setCaption(QString::fromUtf8(kConnectorCaption));
}

void TBild4::startJoining(Joint joint) {
    const bool gluing = joint == Joint::Gluing;
    beginDiagram(); // all timers off: a running sequence stops here
    Button1->setEnabled(!gluing);
    Button2->setEnabled(gluing);
    Button3->setCaption(QString::fromUtf8(kConnectorCaption));
    Phase = 0;
    Steckseite = 0;
    Zaehler = 0;
    Hub = 0;
    drawFibreSetup(joint);
    Phase = 1;
    (gluing ? Timer1 : Timer6)->setEnabled(true);
}

void TBild4::writeLines(std::span<const TextLine> lines) {
    for (const TextLine& line : lines) {
        canvas().TextOut(line.x, line.y, QString::fromUtf8(line.text));
    }
}

// Two fibres in longitudinal section on a white panel: the left one with its coating in rows
// 370-429, cladding 380-419, core 390-409 and a ragged end at x 380-384; the right one five
// rows lower with a pointed end at x 415-421. The sequence that follows strips, cuts, joins
// and centres them.
void TBild4::drawFibreSetup(Joint joint) {
    const SetupText& t = joint == Joint::Gluing ? kGluingSetup : kWeldingSetup;
    draw::Surface& c = canvas();

    // The buttons' row (540 and below) keeps what FormCreate painted there.
    c.setBrushColour(clSilver);
    c.FillRect(0, 0, 800, 540);
    c.setFontColour(clNavy);
    c.setFontName(QStringLiteral("Arial"));
    c.setFontSize(14);
    c.TextOut(30, 15, QString::fromUtf8(t.heading));
    c.setPenColour(clNavy);
    Linie(30, 40, t.underlineEnd, 40);

    c.setBrushColour(clWhite);
    c.FillRect(5, 300, 788, 540);
    // Coating, then cladding over it.
    c.setBrushColour(clSilver);
    c.FillRect(10, 370, 380, 430);
    c.FillRect(420, 375, 785, 435);
    c.setBrushColour(clTeal);
    c.FillRect(10, 380, 380, 420);
    c.FillRect(420, 385, 785, 425);
    // The rough ends as broken off: teal splinters of cladding and aqua ones of the core.
    for (int i = 1; i <= 5; ++i) {
        c.setPenColour(clTeal);
        Linie(385 - i, 419, 385 - i, 419 - 7 * i);
        Linie(416 + i, 405 - 4 * i, 416 + i, 405 + 4 * i);
        c.setPenColour(clAqua);
        Linie(385 - i, 409, 385 - i, 409 - 4 * i);
        Linie(414 + i, 405 - 2 * i, 414 + i, 405 + 2 * i);
    }
    // Core.
    c.setBrushColour(clAqua);
    c.FillRect(10, 390, 380, 410);
    c.FillRect(420, 395, 785, 415);

    // Navy Arial 12 pt stays in force for every sentence of the sequence; each sentence stands
    // on a silver box.
    c.setBrushColour(clSilver);
    c.setFontSize(12);
    c.TextOut(50, 50, QString::fromUtf8(t.firstSentence));
}

void TBild4::handBack(forms::Timer* own, forms::Timer* sequencer) {
    Phase = Phase + 1;
    own->setEnabled(false);
    sequencer->setEnabled(true);
}

void TBild4::coatingRemovalTick(forms::Timer* own, forms::Timer* sequencer) {
    if (Zaehler < kStrippedColumns) {
        // Erase one column of coating above and below each fibre, working towards the ends.
        canvas().setPenColour(clWhite);
        Linie(Zaehler + 215, 369, Zaehler + 215, 380);
        Linie(Zaehler + 215, 431, Zaehler + 215, 419);
        Linie(585 - Zaehler, 374, 585 - Zaehler, 385);
        Linie(585 - Zaehler, 436, 585 - Zaehler, 424);
        Zaehler = Zaehler + 1;
    } else {
        handBack(own, sequencer);
    }
}

void TBild4::slidingTick(int columns, forms::Timer* own, forms::Timer* sequencer) {
    if (Zaehler < columns) {
        // Both fibres move one column towards each other: each coating edge advances by
        // one column, and each front grows by one column of cladding and core.
        draw::Surface& c = canvas();
        c.setPenColour(clSilver);
        Linie(Zaehler + 215, 370, Zaehler + 215, 380);
        Linie(Zaehler + 215, 420, Zaehler + 215, 430);
        Linie(585 - Zaehler, 375, 585 - Zaehler, 385);
        Linie(585 - Zaehler, 425, 585 - Zaehler, 435);
        c.setPenColour(clTeal);
        Linie(Zaehler + 380, 380, Zaehler + 380, 420);
        Linie(420 - Zaehler, 385, 420 - Zaehler, 425);
        c.setPenColour(clAqua);
        Linie(Zaehler + 380, 390, Zaehler + 380, 410);
        Linie(420 - Zaehler, 395, 420 - Zaehler, 415);
        Zaehler = Zaehler + 1;
    } else {
        handBack(own, sequencer);
    }
}

// Lifts the right fibre by one row per tick until its layers line up with the left fibre's:
// each layer gains a row at its top edge and the row at its bottom edge takes the colour of
// the layer (or background) below.
void TBild4::centringTick(int fibreLeft, int coatingLeft, forms::Timer* own,
                          forms::Timer* sequencer) {
    const int h = Hub;
    if (h >= 1 && h <= 5) {
        draw::Surface& c = canvas();
        c.setPenColour(clAqua);
        Linie(fibreLeft, 395 - h, 785, 395 - h);
        c.setPenColour(clTeal);
        Linie(fibreLeft, 385 - h, 785, 385 - h);
        Linie(fibreLeft, 415 - h, 785, 415 - h);
        c.setPenColour(clSilver);
        Linie(coatingLeft, 375 - h, 785, 375 - h);
        Linie(coatingLeft, 425 - h, 785, 425 - h);
        c.setPenColour(clWhite);
        Linie(coatingLeft, 435 - h, 785, 435 - h);
        Linie(fibreLeft, 425 - h, coatingLeft, 425 - h);
    } else if (h == 6) {
        own->setEnabled(false);
        Phase = Phase + 1;
        sequencer->setEnabled(true);
    }
    Hub = Hub + 1;
}

void TBild4::drawSleeveBands() {
    // Olive bands over the stripped part of both fibres.
    canvas().setBrushColour(clOlive);
    canvas().FillRect(230, 370, 571, 380);
    canvas().FillRect(230, 420, 571, 430);
}

void TBild4::drawSleeveHatching() {
    // Hatched navy bands above and below; only the hatch lines are drawn.
    draw::Surface& c = canvas();
    c.setBrushColour(clNavy);
    c.setBrushStyle(bsBDiagonal);
    c.FillRect(210, 361, 590, 371);
    c.setBrushStyle(bsFDiagonal);
    c.FillRect(210, 430, 590, 440);
    c.setBrushStyle(bsSolid);
}

} // namespace kord::chapters
