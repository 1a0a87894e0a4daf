#include "Button.h"

#include "Form.h"

namespace kord::forms {

Button::Button(QWidget* parent, const QString& name, const QString& caption)
    : QPushButton(caption, parent) {
    setObjectName(name);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QPushButton::clicked, this, [this] {
        if (onClick) {
            onClick();
        }
        presentAfterHandler(this);
    });
}

} // namespace kord::forms
