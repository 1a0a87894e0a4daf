/*
 * Supplies a chapter screen with no diagrams: the constructor hands a namespace-level page flag
 * and two fixed captions to PlaceholderChapter, which does all the work.
 */
#pragma once

#include "chapters/framework/PlaceholderChapter.h"

#include <QPointer>

namespace kord::chapters {

namespace UnitKord5 {
inline int Textseite = 0;
} // namespace UnitKord5

class TBild5 : public PlaceholderChapter {
    Q_OBJECT
public:
    explicit TBild5(forms::Application& app)
        : PlaceholderChapter(app, UnitKord5::Textseite, "Zusatzdämpfung an Koppelstellen",
                             "Zurück zum Menu") {}
};

namespace UnitKord5 {
inline QPointer<TBild5> Bild5;
} // namespace UnitKord5

} // namespace kord::chapters
