/*
 * Builds the intro window and leads from it to the title window or out of the intro. The
 * constructor creates the controls and wires both buttons to their handlers, and FormCreate then
 * gives them their places, so it relies on every control pointer being set. Going on creates a
 * TTitelbild, stores it in the pointer its unit shares, and hides the intro; the other button
 * closes the intro.
 */
#include "UnitTitel1.h"

#include "Photograph.h"
#include "Unitautor1.h"
#include "forms/Application.h"

namespace kord::app {

namespace {

// The caption is decoded as UTF-8 so that umlauts and German quotation marks survive; the name
// goes through Latin-1, so a non-ASCII name would come out garbled.
forms::Label* titleLabel(QWidget* parent, const char* name, const char* caption, int pixelHeight,
                         bool bold, Colour colour) {
    auto* label = new forms::Label(parent, QString::fromLatin1(name));
    label->setCaption(QString::fromUtf8(caption));
    label->setLabelFont(QStringLiteral("Arial"), pixelHeight, bold);
    label->setColour(colour);
    label->setCentred(true);
    label->setTransparent(true);
    return label;
}

} // namespace

TVorspann::TVorspann(forms::Application& app) : forms::Form(app) {
    setCaption(QStringLiteral("Lichtwellenleiter Vorspann"));
    setColour(clSilver);
    setBorderStyle(forms::BorderStyle::Single);
    setCentredOnFirstShow(true);

    // From back to front: the photograph, the titles over it, the notice in its bevel.
    Image1 = new forms::ImageControl(this, QStringLiteral("Image1"));
    Image1->setPicture(decodeIntroPhotograph());
    Label2 = titleLabel(this, "Label2", "Lehrsystem", 40, true, clAqua);
    Label3 = titleLabel(this, "Label3", "Optoelektronik", 33, false, clAqua);
    Bevel1 = new forms::Bevel(this, QStringLiteral("Bevel1"));
    Label4 = titleLabel(this, "Label4",
                        "Ein Lernprogramm zur Nachrichtenübertragung über Lichtwellenleiter", 16,
                        false, clWindowText);
    Label5 = titleLabel(this, "Label5", "Weiter mit „Fortsetzen“, Ende mit „Beenden“.", 16, false,
                        clWindowText);
    Label1 = titleLabel(this, "Label1", "Programm Kordalin", 44, true, clAqua);
    Button1 = new forms::Button(this, QStringLiteral("Button1"), QStringLiteral("Fortsetzen"));
    Button2 = new forms::Button(this, QStringLiteral("Button2"), QStringLiteral("Beenden"));
    Button1->onClick = [this] { Button1Click(); };
    Button2->onClick = [this] { Button2Click(); };
    setDefaultButton(Button1);
}

void TVorspann::FormCreate() {
    setBounds(100, 50, 800, 600);
    Image1->setBounds(90, 10, 620, 400);
    Label2->setBounds(260, 150, 280, 45);
    Label3->setBounds(260, 210, 280, 35);
    // The bevel covers rows 420 to 476. The two 20-pixel lines of the notice start at 428 and 450,
    // which leaves 8 rows free above them and 7 below.
    Bevel1->setBounds(100, 420, 600, 57);
    Label4->setBounds(110, 428, 580, 20);
    Label5->setBounds(110, 450, 580, 20);
    Label1->setBounds(90, 320, 620, 55);
    // The buttons meet at x 400, so the pair spans 300 to 500, the middle of the 800-pixel width.
    Button1->setBounds(300, 500, 100, 25);
    Button2->setBounds(400, 500, 100, 25);
    Button1->setFocus();
}

void TVorspann::Button1Click() {
    Unitautor1::Titelbild = application().create<TTitelbild>();
    // Shown before the intro is hidden, so the switch leaves no moment without a window.
    Unitautor1::Titelbild->Show();
    Hide();
}

void TVorspann::Button2Click() {
    Close();
}

} // namespace kord::app
