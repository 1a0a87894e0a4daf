/*
 * Binds one more placeholder screen to its own page flag and window caption; the flag goes in by
 * reference, so it keeps its value between instances.
 */
#pragma once

#include "chapters/framework/PlaceholderChapter.h"

#include <QPointer>

namespace kord::chapters {

namespace UnitKord6 {
inline int Textseite = 0;
} // namespace UnitKord6

class TBild6 : public PlaceholderChapter {
    Q_OBJECT
public:
    explicit TBild6(forms::Application& app)
        : PlaceholderChapter(app, UnitKord6::Textseite, "Messverfahren an Lichtwellenleitern",
                             "Zurück zum Menu") {}
};

namespace UnitKord6 {
inline QPointer<TBild6> Bild6;
} // namespace UnitKord6

} // namespace kord::chapters
