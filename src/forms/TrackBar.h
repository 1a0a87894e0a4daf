#pragma once

#include <QSlider>
#include <functional>

namespace kord::forms {

// A horizontal track bar with a tick mark per value. onChange runs whenever the position
// changes, also when the program sets it.
class TrackBar : public QSlider {
    Q_OBJECT
public:
    TrackBar(QWidget* parent, const QString& name);

    void setBounds(int left, int top, int width, int height) {
        setGeometry(left, top, width, height);
    }
    void setRange(int min, int max) { QSlider::setRange(min, max); }
    void setPosition(int position) { setValue(position); }
    int position() const { return value(); }

    std::function<void()> onChange;
};

} // namespace kord::forms
