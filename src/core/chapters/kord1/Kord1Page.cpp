// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The text page of chapter 1: thirteen labels, heading in blue, body text in black, the note
// on the ways of looking at propagation in red.

#include "UnitKord1.h"

#include <array>

namespace kord::chapters {

namespace {

using enum forms::LabelStyle;

// The body lines are broken by hand: each label holds one line of the page.
constexpr std::array<PageLabel, 13> kPage{{
    {"Label13", 50, 50, 700, 25, "1. Grundlagen der Wirkungsweise der Lichtwellenleiter", 21,
     clBlue, Underline | WordWrap},
    {"Label1", 50, 100, 720, 25,
     "Die physikalische Grundlage der Nachrichtenübertragung über Lichtwellenleiter sind", 19,
     clWindowText},
    {"Label2", 50, 125, 720, 25,
     "die Gesetze der Brechung und der Reflexion des Lichts an den Grenzen von Medien", 19,
     clWindowText},
    {"Label3", 50, 150, 720, 25,
     "mit unterschiedlicher Brechzahl (Dichte). Während Luft (eigentlich Vakuum) die Brech-", 19,
     clWindowText},
    {"Label4", 50, 175, 720, 25,
     "zahl von 1 besitzt, liegen die Brechzahlen von Glas zwischen 1,4 und 1,5.", 19, clWindowText},
    {"Label5", 50, 200, 720, 25,
     "Im Folgenden werden die Mechanismen der Brechung und der Reflexion sowie die", 19,
     clWindowText},
    {"Label6", 50, 225, 720, 25, "entsprechenden physikalischen Gesetze kurz erläutert.", 19,
     clWindowText},
    {"Label7", 50, 250, 720, 25,
     "Im Weiteren wird das Prinzip der Ausbreitung der Lichtwellen am Beispiel der Stufen-", 19,
     clWindowText, WordWrap},
    {"Label8", 50, 275, 720, 45,
     "indexfaser vorgestellt und die Begriffe Akzeptanzwinkel und Numerische Apertur "
     "abgeleitet.",
     19, clWindowText, WordWrap},
    {"Label9", 50, 350, 700, 45,
     "Die Ausbreitungsvorgänge in den LWL können auf verschiedene Weise betrachtet werden, die "
     "am Ende zu ähnlichen Aussagen führen:",
     16, clRed, Bold | WordWrap},
    {"Label11", 100, 395, 300, 25, "- strahlenoptische Betrachtung,", 16, clRed, Bold | WordWrap},
    {"Label10", 100, 420, 300, 25, "- wellenoptische Betrachtung.", 16, clRed, Bold | WordWrap},
    {"Label12", 50, 445, 700, 20,
     "Den folgenden Beispielen wurde die strahlenoptische Betrachtung zugrundegelegt !", 16, clRed,
     Bold | WordWrap},
}};

} // namespace

std::span<const PageLabel> TBild1::page() {
    return kPage;
}

} // namespace kord::chapters
