// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyboardHelp.h"

#include "UnitLmenu.h"
#include "chapters/framework/ChapterScreen.h"
#include "forms/Form.h"
#include "forms/TrackBar.h"

namespace kord::screens {

namespace {

// The names of the keys as a German keyboard labels them, without symbols a screen reader
// would drop.
constexpr KeyHelp kOpeningKeys[] = {
    {"Eingabetaste", "weiter zum nächsten Bild"},
};
// Shown for TMenubild only. Its buttons stand in chapter order, which is the order the first entry
// describes.
constexpr KeyHelp kMenuKeys[] = {
    {"Tabulator, Umschalt und Tabulator", "zum nächsten oder vorigen Kapitel"},
    {"Eingabetaste oder Leertaste", "das Kapitel mit dem Fokus öffnen"},
    {"Alt und F4", "das Programm beenden"},
};
// Closing with the last entry's keys leads back through the callback that TMenubild::openChapter()
// sets.
constexpr KeyHelp kChapterKeys[] = {
    {"Tabulator, Umschalt und Tabulator", "zur nächsten oder vorigen Schaltfläche"},
    {"Eingabetaste oder Leertaste",
     "die Schaltfläche mit dem Fokus drücken. Nach einer Zeichnung bleibt der Fokus auf ihr, und "
     "der nächste Druck setzt das Thema fort"},
    {"Alt und F4", "das Kapitel schließen, zurück zum Menü"},
};
constexpr KeyHelp kTrackBarKeys[] = {
    {"Pfeil nach rechts oder nach oben", "Schieberegler einen Schritt höher"},
    {"Pfeil nach links oder nach unten", "Schieberegler einen Schritt tiefer"},
    {"Bild auf, Bild ab", "zwei Schritte höher oder tiefer"},
    {"Pos 1, Ende", "zum kleinsten oder größten Wert"},
};
// The speed keys must agree with TeachingControls::kSpeeds, where '1', '2' and '4' choose the
// factors 1, 0.5 and 0.25.
constexpr KeyHelp kTeachingKeys[] = {
    {"P oder Pause", "die Animation anhalten oder fortsetzen"},
    {"N", "angehalten: der nächste Einzelschritt"},
    {"1, 2, 4", "Tempo ganz, halb oder ein Viertel"},
    {"W", "die letzte Zeichnung von vorn"},
    {"F oder F11", "Vollbild ein oder aus, Escape beendet es"},
    {"F1", "diese Liste der Tasten"},
    {"Umschalt und F10, Kontextmenütaste", "das Menü für den Unterricht"},
};

// A track bar that exists but is not showing does not count, so the help lists no keys for a
// control the user cannot see.
bool showsTrackBar(const forms::Form& form) {
    for (const auto& control : form.controls()) {
        if (dynamic_cast<const forms::TrackBar*>(control.get()) && control->isShowing()) {
            return true;
        }
    }
    return false;
}

} // namespace

std::vector<KeyHelpSection> keyboardHelp(const forms::Form& form) {
    std::vector<KeyHelpSection> sections;
    // The form's dynamic type picks exactly one first section. Any form that is neither a chapter
    // nor the menu falls through to the opening screens' keys, so a new kind of screen with other
    // keys needs its own branch here.
    if (dynamic_cast<const chapters::ChapterScreen*>(&form)) {
        // The section's span points to the constant array, which lives as long as the program, so
        // the sections can be returned without copying the keys.
        sections.push_back({"Im Kapitel", kChapterKeys});
    } else if (dynamic_cast<const TMenubild*>(&form)) {
        sections.push_back({"Im Menü", kMenuKeys});
    } else {
        sections.push_back({"Auf diesem Bild", kOpeningKeys});
    }
    // Added after the form's own section, so a chapter with a visible track bar gets three
    // sections and one without gets two.
    if (showsTrackBar(form)) {
        sections.push_back({"Am Schieberegler", kTrackBarKeys});
    }
    sections.push_back({"Für den Unterricht, in jedem Fenster", kTeachingKeys});
    return sections;
}

std::vector<std::string> keyboardHelpLines(const forms::Form& form) {
    std::vector<std::string> lines;
    for (const KeyHelpSection& section : keyboardHelp(form)) {
        lines.emplace_back(section.heading);
        for (const KeyHelp& key : section.keys) {
            // The first part is made a std::string because two plain character pointers cannot be
            // joined with +. The lines own their text.
            lines.push_back(std::string(key.keys) + ": " + key.action);
        }
    }
    return lines;
}

} // namespace kord::screens
