// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The second picture of chapter 1's propagation diagram, after the cladding modes: the
// numerical aperture, then a short fibre piece from x 300 to 630 (cladding 310 ... 390, core
// 320 ... 380, axis at 350) with its end face at x 300, and the two rays that enter it at the
// acceptance angle; last the summary.
//
// Phase counts the steps of the ray timers (P below), Takt those of the one-second timers.

#include "Kord1Drawing.h"
#include "UnitKord1.h"
#include "chapters/framework/DrawingHelpers.h"
#include "chapters/framework/ShapeTransforms.h"
#include "draw/Rounding.h"

namespace kord::chapters {

using namespace UnitKord1;
using draw::Point;
using framework::kArial;
using framework::kSymbol;
using framework::StyledText;
using framework::useFont;
using framework::writeStyled;
using kord1::segment;

namespace {

// The fibre piece is symmetric about its axis, row 350.
constexpr framework::Mirror kAcrossAxis{framework::MirrorLine::Horizontal, 700};

// The two rays at the acceptance angle, one pixel across per step (Timer10). The fuchsia ray
// is the red one mirrored at the axis.
// From (250, 300) to the upper edge of the core on the end face, (300, 320): P 1 ... 50.
Point redEntering(int p) {
    return {p + 250, R(2.0 * p / 5) + 300};
}
// Refracted at the end face, one pixel down per five across, to (600, 380): P 51 ... 350.
Point redInCore(int p) {
    return {p + 250, R((p - 50) / 5.0) + 320};
}
// Reflected at the lower core boundary, up to (630, 374): P 351 ... 380.
Point redReflected(int p) {
    return {p + 250, 380 - R((p - 350) / 5.0)};
}
// The entering ray's direction continued into the fibre, as dots every third step; the two
// continuations meet on the axis at (375, 350).
Point redContinued(int p) {
    return {p + 250, R(2.0 * (p - 50) / 5) + 320};
}
Point fuchsiaEntering(int p) {
    return framework::mirrored(redEntering(p), kAcrossAxis);
}
Point fuchsiaInCore(int p) {
    return framework::mirrored(redInCore(p), kAcrossAxis);
}
Point fuchsiaReflected(int p) {
    return framework::mirrored(redReflected(p), kAcrossAxis);
}
Point fuchsiaContinued(int p) {
    return framework::mirrored(redContinued(p), kAcrossAxis);
}

// The fibre piece's outline: the edges of cladding and core above the axis, their images below
// it, and the end face.
constexpr framework::Segment kCladdingTop{300, 310, 630, 310};
constexpr framework::Segment kCoreTop{300, 320, 630, 320};
constexpr framework::Segment kFibrePieceOutline[] = {
    kCladdingTop,
    kCoreTop,
    framework::mirrored(kCoreTop, kAcrossAxis),
    framework::mirrored(kCladdingTop, kAcrossAxis),
    {300, 310, 300, 390},
};

// Last steps of each part of Timer10.
constexpr int kEnteringEnd = 50;
constexpr int kContinuationEnd = 125; // dots only while the rays are near the end face
constexpr int kMarkAcceptanceAngle = 126;
constexpr int kInCoreEnd = 350;
constexpr int kReflectedEnd = 380;
constexpr int kTimer10End = 381;

// The numerical aperture A_N, named in blue within the black sentence.
constexpr StyledText kNumericalAperture[] = {
    {50, 265, "Daraus ergibt sich die", clBlack, kArial, 10},
    {185, 265, "Numerische Apertur A", clBlue, kArial, 10},
    {315, 270, "N", clBlue, kArial, 8},
    {325, 265, "( Sinus des halben Öffnungswinkels ),", clBlack, kArial, 10},
    {50, 285, "diese ist eine Kenngröße des LWL und für die Ein- und Auskopplung bedeutsam.",
     clBlack, kArial, 10},
};

// The refractive indices of the three media: n0 (Luft: n0 = 1), nM = 1.46, nK = 1.47.
constexpr StyledText kIndices[] = {
    {50, 370, "Brechungsindex des externen", clBlack, kArial, 10},
    {50, 385, "Mediums:n  ( Luft: n  = 1 )", clBlack, kArial, 10},
    {655, 310, "n  = 1.46", clBlack, kArial, 10},
    {655, 338, "n  = 1.47", clBlack, kArial, 10},
    {275, 351, "n", clBlack, kArial, 10},
    {285, 356, "0", clBlack, kArial, 8},
    {116, 390, "0", clBlack, kArial, 8},
    {167, 390, "0", clBlack, kArial, 8},
    {663, 315, "M", clBlack, kArial, 8},
    {663, 343, "K", clBlack, kArial, 8},
};

// The names of the opening angle Θ and the acceptance angle φA = Θ/2, at the left; then the
// acceptance angle's mark at its arc.
constexpr StyledText kAngleNames[] = {
    {50, 310, "Öffnungswinkel:", clBlue, kArial, 10},
    {50, 330, "Akzeptanzwinkel:      =    /2", clBlue, kArial, 10},
    {167, 338, "A", clBlue, kArial, 8},
    {155, 328, "j", clBlue, kSymbol, 11},
    {145, 310, "Q", clBlue, kSymbol, 10},
    {187, 330, "Q", clBlue, kSymbol, 10},
};
constexpr StyledText kAcceptanceAngleMark[] = {
    {310, 325, "j", clBlue, kSymbol, 11},
    {321, 335, "A", clBlue, kArial, 8},
};

// φg at the red ray's reflection point.
constexpr StyledText kCriticalAngleMark[] = {
    {582, 354, "j", clRed, kSymbol, 11},
    {592, 364, "g", clRed, kArial, 9},
};

// A_N = sin φA = √(nK² − nM²) in red in the yellow box; the root sign is drawn over it.
constexpr StyledText kSummaryFormula[] = {
    {300, 445, "A    = sin       =   n  ² - n  ²", clRed, kArial, 10},
    {358, 443, "j", clRed, kSymbol, 11},
    {313, 453, "N", clRed, kArial, 8},
    {368, 453, "A", clRed, kArial, 8},
    {410, 453, "K", clRed, kArial, 8},
    {441, 453, "M", clRed, kArial, 8},
};
// Its values for the indices above.
constexpr StyledText kSummaryValues[] = {
    {655, 430, "für o.a. Brechzahlen:", clRed, kArial, 10},
    {655, 460, "A   = 0.1712", clBlack, kArial, 10},
    {677, 483, "= 9.9°", clBlack, kArial, 10}, // arcsin 0.1712 = 9.86°
    {655, 479, "j", clBlack, kSymbol, 11},
    {665, 465, "N", clBlack, kArial, 8},
    {665, 488, "A", clBlack, kArial, 8},
};

// The steps of this picture in words (the description is with the diagram's set-up).
constexpr const char* kFibreEndSaid =
    "Ein Faserende: n null gleich 1 in Luft, n M gleich 1,46 im Mantel, n K gleich 1,47 im Kern.";
constexpr const char* kAcceptanceAngleSaid =
    "Zwei Randstrahlen treten unter dem Akzeptanzwinkel phi A ein, dem halben Öffnungswinkel "
    "Theta. Die numerische Apertur A N ist der Sinus von phi A.";
constexpr const char* kSummarySaid = "A N gleich Wurzel aus n K hoch zwei minus n M hoch zwei.";

} // namespace

// ---------------------------------------------------------------------------------------------
// Timer9: the numerical aperture, then the fibre end, then the hand-over to the rays.

void TBild1::Timer9Timer() {
    switch (Takt) {
    case 0:
        writeNumericalAperture();
        break;
    case 1:
        drawFibreEnd();
        break;
    case 2:
        tell(kFibreEndSaid); // a second after the fibre end stands: the texts before are said
        canvas().setPenStyle(psSolid);
        Phase = 1;
        handOver(Timer9, Timer10);
        break;
    default:
        break;
    }
    ++Takt;
}

void TBild1::writeNumericalAperture() {
    // On the silver brush of the cladding-modes text.
    writeStyled(canvas(), kNumericalAperture);
}

// A short piece of fibre seen from the side, its end face at x 300 towards the external
// medium on the left, and the refractive indices of the three media.
void TBild1::drawFibreEnd() {
    auto& c = canvas();
    c.setBrushColour(clWhite);
    c.FillRect(300, 310, 630, 390); // cladding
    c.setBrushColour(clAqua);
    c.FillRect(300, 320, 630, 380); // core
    c.setPenColour(clBlack);
    c.setPenStyle(psDashDot);
    Linie(300, 350, 635, 350); // axis, its gaps aqua
    c.setPenStyle(psSolid);
    framework::drawSegments(c, kFibrePieceOutline);
    c.setBrushColour(clSilver);
    c.setPenStyle(psDashDot);
    Linie(265, 350, 300, 350); // the axis in front of the end face, its gaps silver
    c.setPenStyle(psDot);
    Linie(630, 310, 630, 390); // where the piece is cut off

    writeStyled(c, kIndices);
}

// ---------------------------------------------------------------------------------------------
// Timer10: the two extreme rays that still enter the core, red from above and fuchsia from
// below, refracted at the end face and reflected at the core boundary.

void TBild1::Timer10Timer() {
    auto& c = canvas();
    const int p = Phase;
    const auto bothRays = [&](auto red, auto fuchsia) {
        c.setPenColour(clRed);
        segment(c, red, p);
        c.setPenColour(clFuchsia);
        segment(c, fuchsia, p);
    };
    if (p <= kEnteringEnd) {
        bothRays(redEntering, fuchsiaEntering);
    } else if (p <= kContinuationEnd) {
        bothRays(redInCore, fuchsiaInCore);
        if (p % 3 == 0) {
            const Point red = redContinued(p);
            const Point fuchsia = fuchsiaContinued(p);
            c.Pixels(red.x, red.y, clRed);
            c.Pixels(fuchsia.x, fuchsia.y, clFuchsia);
        }
    } else if (p <= kInCoreEnd) {
        if (p == kMarkAcceptanceAngle) {
            markAcceptanceAngle();
            tell(kAcceptanceAngleSaid);
        }
        bothRays(redInCore, fuchsiaInCore);
    } else if (p <= kReflectedEnd) {
        bothRays(redReflected, fuchsiaReflected);
    } else if (p == kTimer10End) {
        markReflectionOnFibreEnd();
        handOver(Timer10, Timer11);
    }
    ++Phase;
}

// Öffnungswinkel: Θ and Akzeptanzwinkel: φA = Θ/2, with their arcs at the meeting point of
// the two continuations.
void TBild1::markAcceptanceAngle() {
    auto& c = canvas();
    writeStyled(c, kAngleNames); // on the silver brush

    c.setBrushColour(clAqua);
    c.setPenColour(clBlue);
    c.Arc(330, 395, 420, 305, 250, 300, 250, 400); // radius 45: the opening angle
    useFont(c, clBlue, "symbol", 12);
    c.TextOut(340, 340, "Q");
    c.Arc(305, 420, 445, 280, 250, 300, 250, 350); // radius 70: from the ray to the axis
    writeStyled(c, kAcceptanceAngleMark);
}

// φg at the red ray's reflection point, and the continuations of both rays, now dotted lines
// over the single dots.
void TBild1::markReflectionOnFibreEnd() {
    auto& c = canvas();
    c.setPenStyle(psDot);
    c.setPenColour(clRed);
    Linie(600, 380, 600, 320);
    c.Arc(570, 410, 630, 350, 600, 320, 450, 350); // radius 30, from the normal to the ray
    writeStyled(c, kCriticalAngleMark);
    Linie(300, 320, 375, 350);
    c.setPenColour(clFuchsia);
    Linie(300, 380, 375, 350);
}

// ---------------------------------------------------------------------------------------------
// Timer11: the summary, A_N = sin φA = √(nK² − nM²), and its values for the indices above.

void TBild1::Timer11Timer() {
    drawSummary();
    Timer11->setEnabled(false); // the diagram is complete
}

void TBild1::drawSummary() {
    auto& c = canvas();
    c.setBrushColour(clSilver);
    useFont(c, clBlack, kArial, 12);
    c.TextOut(50, 425, "Zusammenhänge:");

    c.setPenStyle(psSolid);
    c.setPenColour(clRed);
    c.setBrushColour(clYellow);
    c.Rectangle(280, 430, 490, 470);
    writeStyled(c, kSummaryFormula);
    // The root sign: a short tick, down, up, and the bar over nK² − nM².
    Linie(393, 445, 395, 445);
    c.LineTo(395, 460);
    c.LineTo(400, 440);
    c.LineTo(460, 440);

    c.setBrushColour(clSilver);
    writeStyled(c, kSummaryValues);
    tell(kSummarySaid);
}

} // namespace kord::chapters
