#include "Button.h"

#include "Application.h"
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
        // What the handler drew is shown now, as after every event.
        if (auto* form = qobject_cast<Form*>(window())) {
            form->application().presentChanges();
        }
    });
}

} // namespace kord::forms
