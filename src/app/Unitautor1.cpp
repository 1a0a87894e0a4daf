/*
 * Builds the title window, the step between the intro and the chapter menu. The constructor
 * creates the controls and connects the button, and FormCreate places them and puts the focus on
 * the button. A click creates the menu, publishes it through UnitLmenu::Menubild, shows it and
 * closes this window.
 */
#include "Unitautor1.h"

#include "UnitLmenu.h"
#include "forms/Application.h"

namespace kord::app {

namespace {

forms::Label* centredLabel(QWidget* parent, const char* name, const char* caption, const char* font,
                           int pixelHeight, bool bold, Colour colour) {
    auto* label = new forms::Label(parent, QString::fromLatin1(name));
    label->setCaption(QString::fromUtf8(caption));
    label->setLabelFont(QString::fromLatin1(font), pixelHeight, bold);
    label->setColour(colour);
    label->setCentred(true);
    label->setTransparent(true);
    return label;
}

} // namespace

TTitelbild::TTitelbild(forms::Application& app) : forms::Form(app) {
    setCaption(QStringLiteral("Programm Kordalin"));
    setColour(clBtnFace);
    setBorderStyle(forms::BorderStyle::Single);
    setCentredOnFirstShow(true);

    Image1 = new forms::ImageControl(this, QStringLiteral("Image1"));
    // Created ahead of Label4, which lies inside it, because later siblings are stacked on top.
    Bevel1 = new forms::Bevel(this, QStringLiteral("Bevel1"));
    Label1 = centredLabel(this, "Label1", "Kordalin", "Arial", 48, true, clBlue);
    Label4 =
        centredLabel(this, "Label4", "Ausgabe Dezember 2026", "MS Sans Serif", 13, true, clYellow);
    Label2 = centredLabel(this, "Label2",
                          "Programm zur Erläuterung der Vorgänge der Nachrichtenübertragung",
                          "Arial", 21, false, clWindowText);
    Label3 = centredLabel(this, "Label3", " auf Glasfaserkabeln (Lichtwellenleitern).", "Arial", 21,
                          false, clWindowText);
    Button1 = new forms::Button(this, QStringLiteral("Button1"), QStringLiteral("Start"));
    Button1->onClick = [this] { Button1Click(); };
    setDefaultButton(Button1);
}

void TTitelbild::FormCreate() {
    setBounds(100, 50, 800, 600);
    Image1->setBounds(25, 25, 750, 550);
    Bevel1->setBounds(260, 350, 280, 33);
    Label1->setBounds(125, 150, 500, 60);
    Label4->setBounds(260, 355, 273, 17);
    // Label2 and Label3 carry one sentence over two lines. Their boxes overlap in rows 260 to 264,
    // so an opaque Label3 could cover the bottom of the line above.
    Label2->setBounds(50, 230, 700, 35);
    Label3->setBounds(50, 260, 700, 35);
    Button1->setBounds(350, 500, 100, 25);
    Button1->setFocus();
}

void TTitelbild::Button1Click() {
    UnitLmenu::Menubild = application().create<TMenubild>();
    // The menu has to be up before Close, or the program would briefly have no window showing.
    UnitLmenu::Menubild->Show();
    Close();
}

} // namespace kord::app
