#include "StaticText.h"

namespace kord::forms {

StaticText::StaticText(QWidget* parent, const QString& name) : QLabel(parent) {
    setObjectName(name);
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace kord::forms
