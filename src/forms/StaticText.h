#pragma once

#include <QLabel>

namespace kord::forms {

// A single-line text in a sunken border.
class StaticText : public QLabel {
    Q_OBJECT
public:
    StaticText(QWidget* parent, const QString& name);

    void setBounds(int left, int top, int width, int height) {
        setGeometry(left, top, width, height);
    }
    void setCaption(const QString& caption) { setText(caption); }
    QString caption() const { return text(); }
};

} // namespace kord::forms
