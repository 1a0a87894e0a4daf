/*
 * Declares the chapter on how light guides work in terms of rays, which only supplies its title,
 * button caption and page variable to PlaceholderChapter.
 */
#pragma once

#include "PlaceholderChapter.h"

#include <QPointer>

namespace kord::chapters {

namespace UnitKord1 {
inline int Textseite = 0;
} // namespace UnitKord1

class TBild1 : public PlaceholderChapter {
    Q_OBJECT
public:
    explicit TBild1(forms::Application& app)
        : PlaceholderChapter(app, UnitKord1::Textseite,
                             "Wirkungsweise der Lichtwellenleiter, Strahlenoptische Betrachtung",
                             "Zurück zum Menü") {}
};

namespace UnitKord1 {
// Turns null by itself once the chapter is destroyed, so test it before use.
inline QPointer<TBild1> Bild1;
} // namespace UnitKord1

} // namespace kord::chapters
