// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Kord5Example.h"

#include <string>

namespace kord::chapters::kord5 {

using framework::kArial;
using framework::useFont;

void writeExampleAndFormula(draw::Surface& c, const ExampleAndFormula& example) {
    useFont(c, clRed, kArial, 12);
    c.TextOut(30, 160, "Beispiel");
    useFont(c, clNavy, kArial, 11);
    c.TextOut(30, 180,
              std::string("Das Bild zeigt ") + example.quantity +
                  " und seinen Einfluss auf die Einfügedämpfung von Stufenindex-LWL bei einem");
    framework::writeStyled(c, example.ratio);

    useFont(c, clNavy, kArial, 11);
    c.TextOut(30, 500, "Die Einfügedämpfung kann in guter Näherung nach der Formel:");
    framework::writeStyled(c, example.formula);
    // The fraction bar is drawn after its numerator and denominator, over their descenders.
    c.setPenColour(clRed);
    framework::drawSegment(c, example.fractionBar);
    useFont(c, clNavy, kArial, 11);
    c.TextOut(example.closingX, 500, "berechnet werden.");
}

} // namespace kord::chapters::kord5
