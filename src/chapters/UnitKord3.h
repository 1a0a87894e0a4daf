/*
 * Declares the chapter on how light spreads in the guides, a PlaceholderChapter given its own
 * texts.
 */
#pragma once

#include "chapters/framework/PlaceholderChapter.h"

#include <QPointer>

namespace kord::chapters {

namespace UnitKord3 {
// Declared ahead of the class because the constructor names it; inline makes it one variable for
// all including sources.
inline int Textseite = 0;
} // namespace UnitKord3

class TBild3 : public PlaceholderChapter {
    Q_OBJECT
public:
    explicit TBild3(forms::Application& app)
        : PlaceholderChapter(app, UnitKord3::Textseite,
                             "Ausbreitung des Lichts in den Lichtwellenleitern",
                             "Zurück zum Menu") {}
};

namespace UnitKord3 {
inline QPointer<TBild3> Bild3;
} // namespace UnitKord3

} // namespace kord::chapters
