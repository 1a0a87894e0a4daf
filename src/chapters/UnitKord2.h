/*
 * Declares the chapter on the structure of light guides, with all behaviour left to
 * PlaceholderChapter.
 */
#pragma once

#include "PlaceholderChapter.h"

#include <QPointer>

namespace kord::chapters {

namespace UnitKord2 {
// The namespace keeps this variable apart from the Textseite of the other chapters.
inline int Textseite = 0;
} // namespace UnitKord2

class TBild2 : public PlaceholderChapter {
    Q_OBJECT
public:
    explicit TBild2(forms::Application& app)
        : PlaceholderChapter(app, UnitKord2::Textseite, "Aufbau der Lichtwellenleiter",
                             "Zurück zum Menü") {}
};

namespace UnitKord2 {
inline QPointer<TBild2> Bild2;
} // namespace UnitKord2

} // namespace kord::chapters
