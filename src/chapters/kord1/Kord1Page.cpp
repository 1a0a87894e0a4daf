// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The text page of chapter 1: thirteen labels, heading in blue, body text in black, the note
// on the ways of looking at propagation in red.

#include "UnitKord1.h"

#include <array>

namespace kord::chapters {

namespace {

// The body lines are broken by hand: each label holds one line of the page.
constexpr std::array<PageLabel, 13> kPage{{
    // name, left, top, width, height, caption, px, bold, underline, colour, word wrap
    {"Label13", 50, 50, 700, 25, "1. Grundlagen der Wirkungsweise der Lichtwellenleiter", 21, false,
     true, clBlue, true},
    {"Label1", 50, 100, 720, 25,
     "Die physikalische Grundlage der Nachrichtenübertragung über Lichtwellenleiter sind", 19,
     false, false, clWindowText, false},
    {"Label2", 50, 125, 720, 25,
     "die Gesetze der Brechung und der Reflexion des Lichts an den Grenzen von Medien", 19, false,
     false, clWindowText, false},
    {"Label3", 50, 150, 720, 25,
     "mit unterschiedlicher Brechzahl (Dichte). Während Luft (eigentlich Vakuum) die Brech-", 19,
     false, false, clWindowText, false},
    {"Label4", 50, 175, 720, 25,
     "zahl von 1 besitzt, liegen die Brechzahlen von Glas zwischen 1,4 und 1,5.", 19, false, false,
     clWindowText, false},
    {"Label5", 50, 200, 720, 25,
     "Im Folgenden werden die Mechanismen der Brechung und der Reflexion sowie die", 19, false,
     false, clWindowText, false},
    {"Label6", 50, 225, 720, 25, "entsprechenden physikalischen Gesetze kurz erläutert.", 19, false,
     false, clWindowText, false},
    {"Label7", 50, 250, 720, 25,
     "Im Weiteren wird das Prinzip der Ausbreitung der Lichtwellen am Beispiel der Stufen-", 19,
     false, false, clWindowText, true},
    {"Label8", 50, 275, 720, 45,
     "indexfaser vorgestellt und die Begriffe Akzeptanzwinkel und Numerische Apertur "
     "abgeleitet.",
     19, false, false, clWindowText, true},
    {"Label9", 50, 350, 700, 45,
     "Die Ausbreitungsvorgänge in den LWL können auf verschiedene Weise betrachtet werden, die "
     "am Ende zu ähnlichen Aussagen führen:",
     16, true, false, clRed, true},
    {"Label11", 100, 395, 300, 25, "- strahlenoptische Betrachtung,", 16, true, false, clRed, true},
    {"Label10", 100, 420, 300, 25, "- wellenoptische Betrachtung.", 16, true, false, clRed, true},
    {"Label12", 50, 445, 700, 20,
     "Den folgenden Beispielen wurde die strahlenoptische Betrachtung zugrundegelegt !", 16, true,
     false, clRed, true},
}};

} // namespace

std::span<const PageLabel> TBild1::page() {
    return kPage;
}

} // namespace kord::chapters
