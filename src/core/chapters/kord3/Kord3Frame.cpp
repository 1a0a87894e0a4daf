// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The frame the three diagrams share: the heading, the white panel, the fibre in longitudinal
// section from its sending end (x 100) to its receiving end (x 625) with the cladding between
// rows 150 and 250 and the core between the frame's core rows, and the time axis under it.
//
// The drawing state carries over from here into the ticks: pen width 1 and a solid brush
// throughout, and the brush stays white, so every later text stands on a white box.

#include "UnitKord3.h"
#include "chapters/framework/DrawingHelpers.h"
#include "chapters/framework/ShapeTransforms.h"

namespace kord::chapters {

namespace {

using framework::Segment;

// The fibre is symmetric about its axis, row 200.
constexpr framework::Mirror kAcrossAxis{framework::MirrorLine::Horizontal, 400};

} // namespace

void TBild3::drawFibre(const DiagramFrame& frame) {
    draw::Surface& c = canvas();
    c.setBrushColour(clSilver);
    c.FillRect(0, 0, 792, 573);

    // The heading stands on silver; the panel below it is white.
    framework::useFont(c, clBlue, "Arial", 14);
    c.TextOut(30, 15, frame.heading);
    c.setPenColour(clBlue);
    Linie(30, 35, frame.underlineEnd, 35);
    c.setBrushColour(clWhite);
    c.FillRect(10, frame.panelTop, 780, frame.panelBottom);

    // The styled lines take the white of the brush in their gaps.
    c.setPenColour(clBlack);
    c.setPenStyle(psDashDot);
    if (frame.axisThroughFibre) {
        Linie(80, 200, 710, 200);
    } else {
        Linie(50, 200, 100, 200);
        Linie(625, 200, 710, 200);
    }
    c.setPenStyle(psDot);
    Linie(100, 150, 100, 250); // sending end face
    Linie(625, 150, 625, 250); // receiving end face
    c.setPenStyle(psSolid);
    const Segment claddingTop{100, 150, 625, 150};
    const Segment coreTop{100, frame.coreTop, 625, frame.coreTop};
    const Segment edges[] = {
        claddingTop,
        coreTop,
        framework::mirrored(coreTop, kAcrossAxis),
        framework::mirrored(claddingTop, kAcrossAxis),
    };
    framework::drawSegments(c, edges);

    c.setFontSize(11); // still blue
    c.TextOut(50, 265, "Sendeort");
    c.TextOut(625, 265, "Empfangsort");
}

// Time runs to the right along row 350, from x 30 to the arrow at 765; the dotted stretch
// from 300 to 450 stands for the time the light spends in the fibre, shortened.
void TBild3::drawTimeAxis() {
    draw::Surface& c = canvas();
    c.setPenColour(clBlack);
    c.setPenStyle(psSolid);
    Linie(30, 300, 30, 350);
    Linie(27, 305, 30, 300); // arrow head of the vertical axis
    c.LineTo(33, 306);
    Linie(30, 350, 300, 350);
    c.setPenStyle(psDot);
    c.LineTo(450, 350);
    c.setPenStyle(psSolid);
    c.LineTo(765, 350);
    Linie(760, 347, 765, 350); // arrow head of the time axis
    c.LineTo(759, 353);
    c.setFontSize(10);
    c.TextOut(760, 355, "t");
}

void TBild3::writePulseMarks(int x, const char* index) {
    draw::Surface& c = canvas();
    c.setFontSize(10);
    c.TextOut(x - 8, 360, ">|<");
    c.TextOut(x, 375, "T");
    c.setFontSize(8);
    c.TextOut(x + 6, 380, index);
}

void TBild3::writeLaunchMarks() {
    writePulseMarks(100, "1");
}

void TBild3::markInstant(int x, Colour colour) {
    canvas().setPenColour(colour);
    Linie(x, 350, x, 310);
}

void TBild3::launchPulse() {
    writeLaunchMarks();
    markInstant(99, clRed);
    markInstant(100, clBlue);
    markInstant(101, clLime);
    beep();
}

} // namespace kord::chapters
