// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Connectors: Button3 shows the first page (an FSMA connector in longitudinal section) and, on
// its next press, the continuation (two screwed connectors in a connecting sleeve).

#include "Kord4Joining.h"
#include "UnitKord4.h"
#include "chapters/framework/DrawingHelpers.h"
#include "chapters/framework/ShapeTransforms.h"

#include <array>
#include <span>

namespace kord::chapters {

using namespace UnitKord4;

namespace {

using framework::drawEllipse;
using framework::drawSegment;
using framework::drawSegments;
using framework::fillRectangle;
using framework::fillRectangles;
using framework::Mirror;
using framework::mirrored;
using framework::MirrorLine;
using framework::Segment;
using framework::shifted;
using framework::TextLine;
using framework::withMirrorImage;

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

// The two pages in words. The second keeps the first page's opening lines at its top.
constexpr const char* kConnectorIntroduction =
    "Für Verbindungen von LWL, die nur kurzzeitig bestehen oder die aus den unterschiedlichsten "
    "Gründen schnell wieder aufgetrennt werden sollen, sind, ähnlich wie bei Kupferleitern, "
    "Steckverbindungen verwendbar. Die Steckverbinder gibt es in einer Vielzahl von verschiedenen "
    "Ausführungen, die leider oftmals nicht zueinander passen. In solchen Fällen kann man sich nur "
    "mit Hilfe eines Adapterkabels mit zwei unterschiedlichen Steckverbindern helfen.";
constexpr const char* kFirstPageLines[] = {
    kConnectorIntroduction,
    "Ein Steckverbinder besteht aus der Ferule, einer Hülse aus Keramik oder gehärtetem Metall mit "
    "eingeklebtem LWL, und darum angeordneten Befestigungselementen, zum Beispiel "
    "Schraubverschluss beim F-SMA-Stecker oder Bajonettverschluss beim ST-Stecker. Sie sind "
    "oftmals mit einer Positioniereinrichtung, zum Beispiel einer Nase, und einer Schraubenfeder "
    "ausgeführt, um die Dämpfungsverluste so gering wie möglich zu halten.",
    "Gebräuchliche Ferulendurchmesser sind 2,5 Millimeter, zum Beispiel bei DIN- und ST-Steckern, "
    "und 3,19 Millimeter bei F-SMA-Steckern. Für stark beanspruchte beziehungsweise besonders "
    "dämpfungsarme Kopplungen gibt es spezielle Steckerformen, zum Beispiel Stecker mit "
    "Linsenvorsatz.",
    "Beispiel: FSMA-Steckverbinder im Längsschnitt. Von links kommt der LWL mit Coating; ohne "
    "Coating laufen Mantel und Kern durch die Ferule bis zu ihrer Stirnfläche rechts, dem "
    "Lichtein- beziehungsweise -austritt.",
    "Die Ferule aus Keramik beziehungsweise gehärtetem Metall umschließt die Faser, die mit "
    "Epoxydharz-Kleber in ihr festgeklebt ist.",
    "Außen um die Ferule liegt die Befestigungshülse mit ihrem Gewinde. Zwischen der Rückwand der "
    "Befestigungshülse und dem Bund der Ferule sitzt die Schraubenfeder.",
};
constexpr Description::Formula kFirstPageFormulas[] = {
    {"2.5mm", "2,5 Millimeter"},
    {"3.19 mm", "3,19 Millimeter"},
};
constexpr Description kFirstPageDescription{"Steckverbindungen", kFirstPageLines,
                                            kFirstPageFormulas};
constexpr const char* kFirstPageSaid =
    "Ein FSMA-Steckverbinder im Längsschnitt: Ferule, Feder und Befestigungshülse.";

constexpr const char* kSecondPageLines[] = {
    kConnectorIntroduction,
    "Zur Kopplung werden die Stecker der beiden LWL in eine Verbindungshülse gesteckt und je nach "
    "Steckerart verschraubt oder verriegelt. Für eine möglichst geringe Einfügedämpfung der "
    "Steckverbindung ist eine exakte Passung zwischen Hülse und Ferule erforderlich.",
    "Sowohl der axiale Versatz als auch der Abstand zwischen den beiden Faserenden sollten "
    "möglichst klein sein.",
    "Im Bild ist eine Steckverbindung mit verschraubbaren Steckern dargestellt: links Stecker 1, "
    "rechts Stecker 2, in der Mitte die Verbindungshülse.",
    "Von beiden Seiten führt ein Kabel in seinen Stecker. Die Ferulen der beiden Stecker stoßen "
    "in der Mitte der Verbindungshülse aneinander, sodass sich die Faserenden genau "
    "gegenüberstehen. Die Überwurfmuttern der Stecker sind auf die Hülse geschraubt.",
};
constexpr Description kSecondPageDescription{
    "Steckverbindungen, Fortsetzung", kSecondPageLines, {}};
constexpr const char* kSecondPageSaid =
    "Zwei verschraubte Stecker, deren Ferulen sich in der Verbindungshülse berühren.";

// A part name of the first page and the dotted leader from it to the part (if it has one).
struct PartLabel {
    TextLine name;
    bool hasLeader;
    Segment leader;
};
constexpr PartLabel kFirstPageParts[] = {
    {{50, 350, "Befestigungshülse"}, true, {160, 360, 235, 380}},
    {{575, 350, "Ferule (Hülse) aus Keramik"}, true, {532, 408, 570, 360}},
    {{50, 390, "Schraubenfeder"}, true, {145, 398, 252, 398}},
    {{575, 365, "bzw. gehärtetem Metall"}, false, {}},
    {{575, 415, "Lichtein- bzw. -austritt"}, true, {533, 425, 570, 425}},
    {{50, 415, "LWL mit Coating"}, true, {150, 425, 185, 425}},
    {{50, 460, "Epoxydharz-Kleber"}, true, {160, 470, 252, 432}},
};

// The FSMA connector lies along the fibre's axis, between rows 424 and 425: the fibre, the epoxy,
// the ferrule's collar and the spring below the axis are mirror images of those above it. The
// ferrule's wall and chamfer and the mounting sleeve lie one row further out below: mirror
// images across row 425.
constexpr Mirror kAcrossFibreAxis{MirrorLine::Horizontal, 849};
constexpr Mirror kAcrossRow425{MirrorLine::Horizontal, 850};

// The fibre with its grey coating, entering from the left; stripped of it, the cladding and the
// core run through the ferrule to its front face, bedded in epoxy.
constexpr draw::Box kCoating{190, 414, 240, 435};
constexpr auto kCoatingEdges = withMirrorImage(Segment{190, 414, 240, 414}, kAcrossFibreAxis);
constexpr draw::Box kCladding{190, 420, 531, 430};
constexpr draw::Box kCore{190, 424, 531, 426};
constexpr auto kEpoxy = withMirrorImage(draw::Box{240, 415, 530, 419}, kAcrossFibreAxis);

// A half of the ferrule: its wall along the fibre, the collar the spring rests on, the white
// notch at its front end and the chamfer of its front face. Above the fibre the notch cuts the
// chamfer's point off, below it the wall's outer corner.
struct FerruleHalf {
    draw::Box wall;
    draw::Box collar;
    std::array<draw::Point, 3> notch;
    std::array<draw::Point, 4> chamfer;
};
constexpr FerruleHalf kUpperFerrule{
    {200, 408, 530, 414},
    {340, 390, 345, 408},
    {{{530, 418}, {529, 418}, {530, 419}}},
    {{{500, 410}, {530, 410}, {530, 419}, {500, 410}}},
};
constexpr FerruleHalf kLowerFerrule{
    mirrored(kUpperFerrule.wall, kAcrossRow425),
    mirrored(kUpperFerrule.collar, kAcrossFibreAxis),
    {{{530, 442}, {529, 442}, {530, 441}}},
    mirrored(kUpperFerrule.chamfer, kAcrossRow425),
};

// The mounting sleeve in section: its back wall (both halves drawn downwards), the bar along its
// outside, the stop inside it, and its thread of six teeth 7 columns apart.
constexpr Segment kSleeveBack[] = {{240, 380, 240, 405}, {240, 445, 240, 470}};
constexpr auto kSleeveBar = withMirrorImage(draw::Box{240, 380, 395, 385}, kAcrossRow425);
constexpr auto kSleeveStop = withMirrorImage(Segment{347, 385, 347, 395}, kAcrossRow425);
constexpr Segment kFirstTooth{352, 385, 352, 387};
constexpr int kTeeth = 6;
constexpr int kToothPitch = 7;

// The spring's four coils in section, 22 columns apart.
constexpr draw::Box kFirstCoil{245, 391, 259, 405};
constexpr int kCoils = 4;
constexpr int kCoilPitch = 22;

// Thread and spring wind on: below the fibre, each tooth and coil is the mirror image of the one
// above it, moved on along the fibre.
constexpr int kLowerToothShift = 4;
constexpr int kLowerCoilShift = 10;

void drawFerruleHalf(draw::Surface& c, const FerruleHalf& half) {
    framework::fillRectangle(c, half.wall);
    framework::fillRectangle(c, half.collar);
    framework::drawPixels(c, half.notch, clWhite);
    c.Polygon(half.chamfer);
}

// The second page's two connectors meet at the joint, column 400, and lie along the coupled
// fibres' axis, between rows 397 and 398. Where the picture is symmetric, the right connector is
// drawn as the mirror image of the left across the joint, and lower halves as the mirror images
// of upper ones across the axis.
constexpr Mirror kAcrossJoint{MirrorLine::Vertical, 800};
constexpr Mirror kAcrossCoupledAxis{MirrorLine::Horizontal, 795};

// The threads of the coupling nuts, in a 2-pixel pen: five pairs of teeth 9 columns apart along
// each nut, a grey tooth beside a black one above and below the fibres. These are the left nut's
// first teeth.
constexpr Segment kGreyTeeth[] = {{289, 378, 289, 380}, {284, 416, 284, 418}};
constexpr Segment kBlackTeeth[] = {{284, 378, 284, 376}, {289, 418, 289, 420}};
constexpr int kNutTeeth = 5;
constexpr int kNutToothPitch = 9;

// The nuts' outlines: their top and bottom edges (the right nut's lie one column nearer the joint
// than mirror images would), then their outer ends.
constexpr Segment kLeftNutEnd[] = {{255, 375, 255, 383}, {255, 412, 255, 421}};
constexpr Segment kNutOutlines[] = {
    {255, 375, 340, 375},
    {460, 375, 545, 375},
    {255, 421, 340, 421},
    {460, 421, 545, 421},
    kLeftNutEnd[0],
    kLeftNutEnd[1],
    mirrored(kLeftNutEnd[0], kAcrossJoint),
    mirrored(kLeftNutEnd[1], kAcrossJoint),
};

// The knurls of the nuts, three 6 columns apart at each nut's outer end, above and below; these
// are the first ones.
constexpr draw::Box kFirstKnurls[] = {
    {258, 380, 262, 384},
    {258, 411, 262, 415},
    {526, 380, 530, 384},
    {526, 411, 530, 415},
};
constexpr int kKnurls = 3;
constexpr int kKnurlPitch = 6;

// The cable ends and their black edges (the right cable's begin one column nearer the joint than
// mirror images would).
constexpr auto kCables = withMirrorImage(draw::Box{180, 386, 230, 410}, kAcrossJoint);
constexpr Segment kLeftCableTop{180, 386, 229, 386};
constexpr Segment kRightCableTop{571, 386, 620, 386};
constexpr Segment kCableEdges[] = {
    kLeftCableTop,
    mirrored(kLeftCableTop, kAcrossCoupledAxis),
    kRightCableTop,
    mirrored(kRightCableTop, kAcrossCoupledAxis),
};

// The ferrules, their front faces one column apart at the joint, and their collars (the right
// ones one column nearer the joint than mirror images would be); the faces' corners at the
// joint are white.
constexpr auto kCoupledFerrules = withMirrorImage(draw::Box{230, 386, 400, 410}, kAcrossJoint);
constexpr draw::Box kLeftCollar{275, 378, 278, 386};
constexpr draw::Box kRightCollar{522, 378, 525, 386};
constexpr draw::Box kCollars[] = {
    kLeftCollar,
    mirrored(kLeftCollar, kAcrossCoupledAxis),
    kRightCollar,
    mirrored(kRightCollar, kAcrossCoupledAxis),
};
constexpr draw::Point kJointCorners[] = {{399, 386}, {401, 386}, {399, 409}, {401, 409}};

// The two fibres, meeting at the joint.
constexpr auto kCoupledCladdings = withMirrorImage(draw::Box{180, 394, 400, 402}, kAcrossJoint);
constexpr auto kCoupledCores = withMirrorImage(draw::Box{180, 397, 400, 399}, kAcrossJoint);

// The teeth of the left nut moved along by `shift`, each followed by its image on the right nut.
void drawNutTeeth(draw::Surface& c, std::span<const Segment> teeth, int shift) {
    for (const Segment& tooth : teeth) {
        drawSegments(c, withMirrorImage(shifted(tooth, shift, 0), kAcrossJoint));
    }
}

} // namespace

void TBild4::Button3Click() {
    beginDiagram(Button3); // a running gluing or welding stops here
    Phase = 0;
    Zaehler = 0;
    // One branch per press, chosen by the page number at the press.
    if (connectorPages_->stage == 0) {
        drawFirstConnectorPage();
        describe(kFirstPageDescription);
        tell(kFirstPageSaid);
        connectorPages_->moveTo(1, "Fortsetzung");
    } else {
        drawSecondConnectorPage();
        describe(kSecondPageDescription);
        tell(kSecondPageSaid);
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

    // The fibre.
    c.setBrushColour(clGray);
    fillRectangle(c, kCoating);
    c.setPenColour(clGray);
    drawSegments(c, kCoatingEdges);
    c.setBrushColour(clTeal);
    fillRectangle(c, kCladding);
    c.setBrushColour(clAqua);
    fillRectangle(c, kCore);
    c.setBrushColour(clYellow);
    fillRectangles(c, kEpoxy);

    // The ferrule, upper then lower half.
    c.setBrushColour(clMaroon);
    c.setPenColour(clMaroon);
    drawFerruleHalf(c, kUpperFerrule);
    drawFerruleHalf(c, kLowerFerrule);

    // The mounting sleeve, in a 3-pixel pen.
    c.setPenColour(clBlack);
    c.setBrushColour(clBlack);
    c.setPenWidth(3);
    drawSegments(c, kSleeveBack);
    fillRectangles(c, kSleeveBar);
    drawSegments(c, kSleeveStop);
    for (int i = 0; i < kTeeth; ++i) {
        const Segment tooth = shifted(kFirstTooth, kToothPitch * i, 0);
        drawSegment(c, tooth);
        drawSegment(c, shifted(mirrored(tooth, kAcrossRow425), kLowerToothShift, 0));
    }

    // The spring.
    c.setPenWidth(1);
    c.setBrushColour(clSilver);
    for (int i = 0; i < kCoils; ++i) {
        const draw::Box coil = shifted(kFirstCoil, kCoilPitch * i, 0);
        drawEllipse(c, coil);
        drawEllipse(c, shifted(mirrored(coil, kAcrossFibreAxis), kLowerCoilShift, 0));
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
            drawSegment(c, part.leader);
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

    // The coupling nuts.
    c.setPenWidth(2);
    for (int i = 0; i < kNutTeeth; ++i) {
        c.setPenColour(clGray);
        drawNutTeeth(c, kGreyTeeth, kNutToothPitch * i);
        c.setPenColour(clBlack);
        drawNutTeeth(c, kBlackTeeth, kNutToothPitch * i);
    }
    drawSegments(c, kNutOutlines);

    // The connecting sleeve, its wall above the fibres narrowing towards them, and its image
    // below; the knurls of the nuts.
    c.setPenWidth(1);
    c.setPenColour(clGray);
    for (int i = 0; i <= 5; ++i) {
        const Segment row{280 + i, 380 + i, 520 - i, 380 + i};
        drawSegments(c, withMirrorImage(row, kAcrossCoupledAxis));
    }
    c.setBrushColour(clSilver);
    for (int i = 0; i < kKnurls; ++i) {
        for (const draw::Box& knurl : kFirstKnurls) {
            drawEllipse(c, shifted(knurl, kKnurlPitch * i, 0));
        }
    }

    // The connectors.
    c.setBrushColour(clGray);
    fillRectangles(c, kCables);
    c.setPenColour(clBlack);
    drawSegments(c, kCableEdges);
    c.setBrushColour(clMaroon);
    fillRectangles(c, kCoupledFerrules);
    fillRectangles(c, kCollars);
    framework::drawPixels(c, kJointCorners, clWhite);
    // The epoxy, tapering towards the front faces: the upper left rows, and their images.
    c.setPenColour(clYellow);
    for (int i = 0; i <= 3; ++i) {
        const Segment row{230, 390 + i, 392 + 2 * i, 390 + i};
        drawSegments(c, withMirrorImage(row, kAcrossCoupledAxis));
        drawSegments(c, withMirrorImage(mirrored(row, kAcrossJoint), kAcrossCoupledAxis));
    }
    c.setBrushColour(clTeal);
    fillRectangles(c, kCoupledCladdings);
    c.setBrushColour(clAqua);
    fillRectangles(c, kCoupledCores);
}

} // namespace kord::chapters
