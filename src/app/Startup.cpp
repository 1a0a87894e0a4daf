#include "Startup.h"

#include "UnitTitel1.h"
#include "chapters/kord1/UnitKord1.h"
#include "forms/Application.h"

namespace kord::app {

void startProgram(forms::Application& app) {
    UnitTitel1::Vorspann = app.create<TVorspann>();
    chapters::UnitKord1::Bild1 = app.create<chapters::TBild1>();
    UnitTitel1::Vorspann->Show();
}

} // namespace kord::app
