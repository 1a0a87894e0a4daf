#include "Startup.h"

#include "UnitLmenu.h"
#include "UnitTitel1.h"
#include "chapters/kord1/UnitKord1.h"
#include "forms/Application.h"

namespace kord::app {

void startProgram(forms::Application& app, std::optional<int> chapter) {
    UnitTitel1::Vorspann = app.create<TVorspann>();
    chapters::UnitKord1::Bild1 = app.create<chapters::TBild1>();
    if (!chapter) {
        UnitTitel1::Vorspann->Show();
        return;
    }
    // The intro stays the main window, so closing the menu ends the program as usual.
    UnitLmenu::Menubild = app.create<TMenubild>();
    UnitLmenu::Menubild->openChapter(*chapter);
}

} // namespace kord::app
