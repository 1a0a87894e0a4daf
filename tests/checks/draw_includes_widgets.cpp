// The drawing surface knows pixels and fonts, not widgets: this include must not compile.
#include <QWidget>
