#pragma once

#include <QPushButton>
#include <functional>

namespace kord::forms {

// A push button; onClick runs when it is pressed (by mouse, Space, Enter as the form's
// default button, or click()).
class Button : public QPushButton {
    Q_OBJECT
public:
    Button(QWidget* parent, const QString& name, const QString& caption = {});

    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }
    void setBounds(int left, int top, int width, int height) {
        setGeometry(left, top, width, height);
    }

    std::function<void()> onClick;
};

} // namespace kord::forms
