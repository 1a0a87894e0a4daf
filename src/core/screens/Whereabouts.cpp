// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Whereabouts.h"

#include "ChapterRegistry.h"
#include "UnitLmenu.h"
#include "UnitTitel1.h"
#include "Unitautor1.h"
#include "chapters/framework/ChapterScreen.h"
#include "forms/Application.h"
#include "forms/FormPointer.h"

#include <algorithm>

namespace kord::screens {

namespace {

WhereaboutsListener* listener = nullptr;
// The place last told to the listener.
Place told;
// The chapter the menu opened last, while it lives.
forms::FormPointer<chapters::ChapterScreen> opened;
int openedNumber = 0;

void reached(const Place& place) {
    if (listener && place != told) {
        told = place;
        listener->placeShown(told);
    }
}

// The chapter screen the learner sees; null on the intro, the title and the menu.
chapters::ChapterScreen* chapterShown(const forms::Application& app) {
    chapters::ChapterScreen* chapter = opened;
    return chapter && chapter == app.activeForm() ? chapter : nullptr;
}

// The menu, made as the title makes it where the learner has not reached it yet (the intro
// and the title give way to it).
TMenubild& menu(forms::Application& app) {
    if (!UnitLmenu::Menubild) {
        UnitLmenu::Menubild = app.create<TMenubild>();
    }
    if (Unitautor1::Titelbild) {
        Unitautor1::Titelbild->Hide();
    }
    if (UnitTitel1::Vorspann) {
        UnitTitel1::Vorspann->Hide();
    }
    return *UnitLmenu::Menubild;
}

} // namespace

void setWhereaboutsListener(WhereaboutsListener* newListener) {
    listener = newListener;
    told = {};
}

bool placeExists(const Place& place) {
    if (place.chapter == 0) {
        return place.diagram.empty();
    }
    const chapters::ChapterDescriptor* chapter = chapterNumbered(place.chapter);
    return chapter &&
           (place.diagram.empty() || std::find(chapter->diagrams.begin(), chapter->diagrams.end(),
                                               place.diagram) != chapter->diagrams.end());
}

Place placeShown(const forms::Application& app) {
    const chapters::ChapterScreen* chapter = chapterShown(app);
    return chapter ? Place{openedNumber, chapter->shownDiagram()} : Place{};
}

void goTo(forms::Application& app, const Place& place) {
    if (!placeExists(place)) {
        return;
    }
    const Place from = placeShown(app);
    if (from.chapter != 0 && from.chapter != place.chapter) {
        chapterShown(app)->Close();
    }
    if (place.chapter == 0) {
        return;
    }
    if (from.chapter != place.chapter) {
        menu(app).openChapter(place.chapter);
    }
    chapters::ChapterScreen* chapter = chapterShown(app);
    if (!chapter || chapter->shownDiagram() == place.diagram) {
        return;
    }
    if (place.diagram.empty()) {
        chapter->showPage();
    } else {
        chapter->startDiagram(place.diagram);
    }
}

void chapterOpened(int number, chapters::ChapterScreen& chapter) {
    opened = &chapter;
    openedNumber = number;
    chapter.setDiagramEvents({
        .shown =
            [number](const std::string& diagram) {
                reached({number, diagram});
            },
        .seen =
            [number](const std::string& diagram) {
                if (listener) {
                    listener->diagramSeen({number, diagram});
                }
            },
    });
    reached({number, ""});
}

void menuBack() {
    reached({});
}

} // namespace kord::screens
