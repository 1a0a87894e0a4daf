// A chapter must not reach the screens above it: this include must not compile.
#include "app/UnitLmenu.h"
