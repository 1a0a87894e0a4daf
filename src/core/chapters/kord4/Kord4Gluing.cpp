// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Gluing: the sequencer Timer1 and its sub-animations Timer2 (coating removal), Timer4
// (sliding the ends together), Timer3 (centring) and Timer5 (adhesive).

#include "Kord4Joining.h"
#include "UnitKord4.h"
#include "chapters/framework/DrawingHelpers.h"

namespace kord::chapters {

using namespace UnitKord4;

namespace {

using framework::TextLine;

// The four text blocks share one column and follow each other in rows 20 pixels apart: 70 to 110
// here, then 130 to 150, 170 to 190, and 210. No block covers an earlier one, so a line added here
// would run into kClamping at 130.
constexpr TextLine kCleaving[] = {
    {50, 70,
     "Dann werden die Enden der LWL mittels eines Trenngerätes jeweils rechtwinklig gebrochen. "
     "Beson-"},
    {50, 90,
     "derer Wert ist dabei auf glatte Bruchstellen zu legen, da alle Unebenheiten zu "
     "zusätzlichen Verlusten"},
    {50, 110, "führen."},
};
constexpr TextLine kClamping[] = {
    {50, 130,
     "Anschließend werden die Enden eingespannt und zentriert, bis die geringste "
     "Übergangsdämpfung"},
    {50, 150, "erreicht wird."},
};
constexpr TextLine kAdhesive[] = {
    {50, 170,
     "Nun können die LWL mit einem Spezialkleber, dessen Brechzahl derjenigen des LWL-Kerns "
     "entspricht,"},
    {50, 190, "miteinander verklebt werden."},
};
constexpr TextLine kSecuring[] = {
    {50, 210, "Im Anschluss daran wird die Klebstelle gegen Zug, Stoß und Bruch gesichert."},
};

// The sequence in words; its steps come every two seconds, each said in its gist.
constexpr const char* kGluingLines[] = {
    kord4::kFibreSetupInWords,
    "Beim Kleben werden die Enden der Glasfasern zuerst vom Coating befreit: Es verschwindet an "
    "beiden Fasern Stück für Stück bis zu den Enden.",
    "Dann werden die Enden der LWL mittels eines Trenngerätes jeweils rechtwinklig gebrochen. "
    "Besonderer Wert ist dabei auf glatte Bruchstellen zu legen, da alle Unebenheiten zu "
    "zusätzlichen Verlusten führen. Erst das raue linke, dann das spitze rechte Ende wird "
    "abgetrennt.",
    "Anschließend werden die Enden eingespannt und zentriert, bis die geringste "
    "Übergangsdämpfung erreicht wird: Die Fasern rücken aufeinander zu, bis nur ein schmaler "
    "Spalt bleibt, dann wird die rechte angehoben, bis sie genau mit der linken fluchtet.",
    "Nun können die LWL mit einem Spezialkleber, dessen Brechzahl derjenigen des LWL-Kerns "
    "entspricht, miteinander verklebt werden: Der Kleber füllt den Spalt von oben nach unten und "
    "quillt oben und unten ein wenig hervor.",
    "Im Anschluss daran wird die Klebstelle gegen Zug, Stoß und Bruch gesichert: Über die "
    "freigelegten Enden legen sich olivgrüne Bänder, darüber und darunter schraffierte "
    "Schutzstreifen.",
};
constexpr Description kGluingDescription{"Kleben von Lichtwellenleitern", kGluingLines, {}};

// Filled by position: the description, the sentence for the start, then one pair per step of the
// lines to draw and the sentence to say. The pairs must stay in the order in which the sequence
// runs.
constexpr kord4::JoiningTexts kGluingTexts{
    kGluingDescription,
    "Kleben: Zwei Faserenden liegen sich gegenüber. Zuerst wird das Coating entfernt.",
    {kCleaving, "Die Enden werden rechtwinklig gebrochen, erst links, dann rechts."},
    {kClamping, "Die Enden werden eingespannt, zusammengeschoben und zentriert."},
    {kAdhesive, "Spezialkleber füllt den Spalt."},
    {kSecuring, "Zum Schluss sichert eine Schutzhülle die Klebstelle."},
};

// The adhesive fills the gap x 396-404 row by row from y 380 to 420.
constexpr int kAdhesiveRows = 41;

} // namespace

// kGluingTexts is local to this file, so code elsewhere reaches it through this function. The
// reference stays valid for the whole run.
const kord4::JoiningTexts& kord4::gluingTexts() {
    return kGluingTexts;
}

// The timers go in by role, not by number: the sequencer, then coating removal, sliding, centring
// and adhesive. Timer4 therefore stands before Timer3; swapping them would centre the fibres
// before they have been pushed together.
void TBild4::Timer1Timer() {
    sequencerStep({kord4::Joint::Gluing, Timer1, Timer2, Timer4, Timer3, Timer5, Button1},
                  kGluingTexts);
}

void TBild4::Timer2Timer() {
    coatingRemovalTick(Timer2, Timer1);
}

void TBild4::Timer4Timer() {
    slidingTick(16, Timer4, Timer1); // leaves a gap at x 396-404
}

// 405 is the first column to the right of the gap that the sliding leaves at 396 to 404.
void TBild4::Timer3Timer() {
    centringTick(405, 570, Timer3, Timer1);
}

// Draws one row per tick and uses Zaehler as the row counter, so it must be 0 at the first tick.
// Counts 0 to 40 paint rows 380 to 420; the next tick finds 41, adds the bead and ends the step.
void TBild4::Timer5Timer() {
    draw::Surface& c = canvas();
    if (Zaehler < kAdhesiveRows) {
        c.setPenColour(clAqua);
        // The line ends before its end point, so 405 fills the gap up to column 404 and leaves the
        // right fibre untouched.
        Linie(396, Zaehler + 380, 405, Zaehler + 380);
        Zaehler = Zaehler + 1;
    } else {
        // The bead of adhesive above and below the gap.
        c.setPenColour(clAqua);
        // Rows 379 and 421 adjoin the filled gap and are 20 pixels wide; rows 378 and 422 beyond
        // them are 10, which rounds the bead off.
        Linie(390, 379, 410, 379);
        Linie(395, 378, 405, 378);
        Linie(390, 421, 410, 421);
        Linie(395, 422, 405, 422);
        // Zaehler stays at 41 in this branch, so the step ends through this call and not through
        // the counter.
        handBack(Timer5, Timer1);
    }
}

} // namespace kord::chapters
