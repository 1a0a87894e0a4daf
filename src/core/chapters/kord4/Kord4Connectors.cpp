// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Connectors: Button3 shows the first page (an FSMA connector in longitudinal section) and, on
// its next press, the continuation (two screwed connectors in a connecting sleeve).

#include "Kord4Joining.h"
#include "UnitKord4.h"
#include "chapters/framework/DrawingHelpers.h"

namespace kord::chapters {

using namespace UnitKord4;

namespace {

using framework::TextLine;

// clang-format off
constexpr TextLine kFirstPageText[] = {
    {50, 50, "   Für Verbindungen von LWL, die nur kurzzeitig bestehen oder die aus den unterschiedlichsten Grün-"},
    {50, 70, "   den schnell wieder aufgetrennt werden sollen, sind, ähnlich wie bei Cu-Leitern, Steckverbindungen"},
    {50, 90, "   verwendbar. Die Steckverbinder gibt es in einer Vielzahl von verschiedenen Ausführungen, die leider"},
    {50, 110, "   oftmals nicht zueinander passen. In solchen Fällen kann man sich nur mit Hilfe eines Adapterkabels"},
    {50, 130, "   mit zwei unterschiedlichen Steckverbindern helfen."},
    {50, 150, "   Ein Steckverbinder besteht aus der \"Ferule\", einer Hülse aus Keramik oder gehärtetem Metall mit"},
    {50, 170, "   eingeklebtem LWL und darum angeordneten Befestigungselementen, q.B. Schraubverschluss (F-SMA-"},
    {50, 190, "   Stecker) oder Bajonettverschluß (ST-Stecker), die oftmals mit einer Positioniereinrichtung (z.B. Nase)"},
    {50, 210, "   und einer Schraubenfeder ausgeführt sind, um die Dämpfungsverluste so gering wie möglich zu halten."},
    {50, 230, "   Gebräuchliche Ferulendurchmesser sind 2.5mm (z.B. DIN-, ST-Stecker) und 3.19 mm (F-SMA-Stecker)."},
    {50, 250, "   Für stark beanspruchte bzw. besonders dämpfungsarme Kopplungen gibt es spezielle Steckerformen"},
    {50, 270, "   q.B. Stecker mit Linsenvorsatz."},
};

// The second page keeps the first page's lines at y 50 to 130 as its introduction.
constexpr TextLine kSecondPageText[] = {
    {50, 170, "   Zur Kopplung werden die Stecker der beiden LWL in eine Verbindungshülse gesteckt und je nach"},
    {50, 190, "   Steckerart verschraubt oder verriegelt. Für eine möglichst geringe Einfügedämpfung der Steckver-"},
    {50, 210, "   bindung ist eine exakte Passung zwischen Hülse und Ferule erforderlich."},
    {50, 230, "   Sowohl der axiale Versatz als auch der Abstand zwischen den beiden Faserenden sollten möglichst"},
    {50, 250, "   klein sein."},
};
constexpr TextLine kSecondPagePartNames[] = {
    {200, 445, "Stecker 1"},
    {350, 445, "Verbindungshülse"},
    {530, 445, "Stecker 2 "},
};
// clang-format on

// A part name of the first page and the dotted leader from it to the part (if it has one).
struct PartLabel {
    TextLine name;
    bool hasLeader;
    int x1, y1, x2, y2;
};
constexpr PartLabel kFirstPageParts[] = {
    {{50, 350, "Befestigungshülse"}, true, 160, 360, 235, 380},
    {{575, 350, "Ferule (Hülse) aus Keramik"}, true, 532, 408, 570, 360},
    {{50, 390, "Schraubenfeder"}, true, 145, 398, 252, 398},
    {{575, 365, "bzw. gehärtetem Metall"}, false, 0, 0, 0, 0},
    {{575, 415, "Lichtein- bzw. -austritt"}, true, 533, 425, 570, 425},
    {{50, 415, "LWL mit Coating"}, true, 150, 425, 185, 425},
    {{50, 460, "Epoxydharz-Kleber"}, true, 160, 470, 252, 432},
};

// The chamfer at the front of the ferrule, above and below the fibre.
constexpr draw::Point kUpperChamfer[] = {{500, 410}, {530, 410}, {530, 419}, {500, 410}};
constexpr draw::Point kLowerChamfer[] = {{500, 440}, {530, 431}, {530, 440}, {500, 440}};

} // namespace

void TBild4::Button3Click() {
    beginDiagram(Button3); // a running gluing or welding stops here
    Phase = 0;
    Zaehler = 0;
    // One branch per press, chosen by the page number at the press.
    if (connectorPages_->stage == 0) {
        drawFirstConnectorPage();
        connectorPages_->moveTo(1, "Fortsetzung");
    } else {
        drawSecondConnectorPage();
        connectorPages_->moveTo(0, "Steckverbindung");
    }
}

void TBild4::drawFirstConnectorPage() {
    draw::Surface& c = canvas();

    drawDiagramFrame(0, clBlue, "4.3. Steckverbindungen", 240);
    c.setBrushColour(clSilver);
    c.setFontColour(clNavy);
    c.setFontSize(12);
    framework::writeLines(canvas(), kFirstPageText);
    c.setBrushColour(clWhite);
    c.setFontColour(clBlue);
    c.TextOut(50, 310, "Beispiel: FSMA-Steckverbinder im Längsschnitt:");

    // The fibre with its grey coating, entering from the left.
    c.setBrushColour(clGray);
    c.FillRect(190, 414, 240, 435);
    c.setPenColour(clGray);
    Linie(190, 414, 240, 414);
    Linie(190, 435, 240, 435);
    // Stripped cladding and core running through the ferrule to its front face.
    c.setBrushColour(clTeal);
    c.FillRect(190, 420, 531, 430);
    c.setBrushColour(clAqua);
    c.FillRect(190, 424, 531, 426);
    // Epoxy between fibre and ferrule.
    c.setBrushColour(clYellow);
    c.FillRect(240, 415, 530, 419);
    c.FillRect(240, 431, 530, 435);

    // Ferrule: wall, collar and the chamfer at the front, upper then lower half.
    c.setBrushColour(clMaroon);
    c.setPenColour(clMaroon);
    c.FillRect(200, 408, 530, 414);
    c.FillRect(340, 390, 345, 408);
    c.Pixels(530, 418, clWhite);
    c.Pixels(529, 418, clWhite);
    c.Pixels(530, 419, clWhite);
    c.Polygon(kUpperChamfer);
    c.FillRect(200, 437, 530, 443);
    c.FillRect(340, 442, 345, 460);
    c.Pixels(530, 442, clWhite);
    c.Pixels(529, 442, clWhite);
    c.Pixels(530, 441, clWhite);
    c.Polygon(kLowerChamfer);

    // Mounting sleeve with its thread.
    c.setPenColour(clBlack);
    c.setBrushColour(clBlack);
    c.setPenWidth(3);
    Linie(240, 380, 240, 405);
    Linie(240, 445, 240, 470);
    c.FillRect(240, 380, 395, 385);
    c.FillRect(240, 466, 395, 471);
    Linie(347, 385, 347, 395);
    Linie(347, 465, 347, 455);
    for (int i = 0; i <= 5; ++i) {
        Linie(352 + 7 * i, 385, 352 + 7 * i, 387);
        Linie(356 + 7 * i, 465, 356 + 7 * i, 463);
    }

    // The spring's coils in section.
    c.setPenWidth(1);
    c.setBrushColour(clSilver);
    for (int i = 0; i <= 3; ++i) {
        c.Ellipse(245 + 22 * i, 391, 259 + 22 * i, 405);
        c.Ellipse(255 + 22 * i, 445, 269 + 22 * i, 459);
    }

    // Part names with dotted leaders; the leaders' gaps take the white of the panel.
    c.setBrushColour(clWhite);
    c.setPenStyle(psDot);
    c.setFontColour(clNavy);
    c.setFontSize(10);
    c.setPenColour(clBlack);
    for (const PartLabel& part : kFirstPageParts) {
        c.TextOut(part.name.x, part.name.y, part.name.text);
        if (part.hasLeader) {
            Linie(part.x1, part.y1, part.x2, part.y2);
        }
    }
    c.setPenStyle(psSolid);
}

void TBild4::drawSecondConnectorPage() {
    draw::Surface& c = canvas();

    // Rows 0-144 stay: the heading area and the first page's opening lines.
    c.setPenStyle(psSolid);
    drawDiagramFrame(145, clBlue, "4.3. Steckverbindungen (Fortsetzung)", 320);
    c.setBrushColour(clSilver);
    c.setFontSize(12);
    c.setFontColour(clNavy);
    framework::writeLines(canvas(), kSecondPageText);
    c.setBrushColour(clWhite);
    c.setFontColour(clBlue);
    c.TextOut(50, 310,
              "   Im Bild ist eine Steckverbindung mit verschraubbaren Steckern dargestellt:");
    c.setFontColour(clNavy);
    c.setFontSize(10);
    framework::writeLines(canvas(), kSecondPagePartNames);

    // Threads of the two coupling nuts, grey and black teeth interleaved.
    c.setPenWidth(2);
    for (int i = 1; i <= 5; ++i) {
        c.setPenColour(clGray);
        Linie(280 + 9 * i, 378, 280 + 9 * i, 380);
        Linie(520 - 9 * i, 378, 520 - 9 * i, 380);
        Linie(275 + 9 * i, 416, 275 + 9 * i, 418);
        Linie(525 - 9 * i, 416, 525 - 9 * i, 418);
        c.setPenColour(clBlack);
        Linie(275 + 9 * i, 378, 275 + 9 * i, 376);
        Linie(525 - 9 * i, 378, 525 - 9 * i, 376);
        Linie(280 + 9 * i, 418, 280 + 9 * i, 420);
        Linie(520 - 9 * i, 418, 520 - 9 * i, 420);
    }
    // Outlines of the nuts.
    Linie(255, 375, 340, 375);
    Linie(460, 375, 545, 375);
    Linie(255, 421, 340, 421);
    Linie(460, 421, 545, 421);
    Linie(255, 375, 255, 383);
    Linie(255, 412, 255, 421);
    Linie(545, 375, 545, 383);
    Linie(545, 412, 545, 421);

    // The connecting sleeve, its walls narrowing towards the middle.
    c.setPenWidth(1);
    c.setPenColour(clGray);
    for (int i = 0; i <= 5; ++i) {
        Linie(280 + i, 380 + i, 520 - i, 380 + i);
        Linie(280 + i, 415 - i, 520 - i, 415 - i);
    }
    // Knurls of the nuts.
    c.setBrushColour(clSilver);
    for (int i = 0; i <= 2; ++i) {
        c.Ellipse(258 + 6 * i, 380, 262 + 6 * i, 384);
        c.Ellipse(258 + 6 * i, 411, 262 + 6 * i, 415);
        c.Ellipse(526 + 6 * i, 380, 530 + 6 * i, 384);
        c.Ellipse(526 + 6 * i, 411, 530 + 6 * i, 415);
    }
    // Cable ends.
    c.setBrushColour(clGray);
    c.FillRect(180, 386, 230, 410);
    c.FillRect(571, 386, 621, 410);
    c.setPenColour(clBlack);
    Linie(180, 386, 229, 386);
    Linie(180, 409, 229, 409);
    Linie(571, 386, 620, 386);
    Linie(571, 409, 620, 409);
    // Ferrules with their collars; column 400 between them stays white.
    c.setBrushColour(clMaroon);
    c.FillRect(230, 386, 400, 410);
    c.FillRect(401, 386, 571, 410);
    c.FillRect(275, 378, 278, 386);
    c.FillRect(275, 410, 278, 418);
    c.FillRect(522, 378, 525, 386);
    c.FillRect(522, 410, 525, 418);
    c.Pixels(399, 386, clWhite);
    c.Pixels(401, 386, clWhite);
    c.Pixels(399, 409, clWhite);
    c.Pixels(401, 409, clWhite);
    // Epoxy, tapering towards the front faces.
    c.setPenColour(clYellow);
    for (int i = 0; i <= 3; ++i) {
        Linie(230, 390 + i, 392 + 2 * i, 390 + i);
        Linie(230, 405 - i, 392 + 2 * i, 405 - i);
        Linie(570, 390 + i, 408 - 2 * i, 390 + i);
        Linie(570, 405 - i, 408 - 2 * i, 405 - i);
    }
    // The two fibres, meeting at x 400/401.
    c.setBrushColour(clTeal);
    c.FillRect(180, 394, 400, 402);
    c.FillRect(401, 394, 621, 402);
    c.setBrushColour(clAqua);
    c.FillRect(180, 397, 400, 399);
    c.FillRect(401, 397, 621, 399);
}

} // namespace kord::chapters
