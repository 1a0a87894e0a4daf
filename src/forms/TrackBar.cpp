#include "TrackBar.h"

#include "Form.h"

namespace kord::forms {

TrackBar::TrackBar(QWidget* parent, const QString& name) : QSlider(Qt::Horizontal, parent) {
    setObjectName(name);
    setTickPosition(QSlider::TicksBelow);
    setTickInterval(1);
    setPageStep(1);
    connect(this, &QSlider::valueChanged, this, [this] {
        if (onChange) {
            onChange();
        }
        presentAfterHandler(this);
    });
}

} // namespace kord::forms
