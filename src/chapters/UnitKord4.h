#pragma once

#include "PlaceholderChapter.h"

#include <QPointer>

namespace kord::chapters {

namespace UnitKord4 {
inline int Textseite = 0;
} // namespace UnitKord4

class TBild4 : public PlaceholderChapter {
    Q_OBJECT
public:
    explicit TBild4(forms::Application& app)
        : PlaceholderChapter(app, UnitKord4::Textseite, "Verbinden von Lichtwellenleitern",
                             "Zurück zum Menu") {}
};

namespace UnitKord4 {
inline QPointer<TBild4> Bild4;
} // namespace UnitKord4

} // namespace kord::chapters
