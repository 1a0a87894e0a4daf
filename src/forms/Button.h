// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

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

    void setCaption(const QString& caption);
    QString caption() const { return text(); }
    void setBounds(int left, int top, int width, int height) {
        setGeometry(left, top, width, height);
    }

    std::function<void()> onClick;

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Condenses the window's font for this button where its caption would be cut at the
    // button's edges (a stand-in font wider than the preferred one); else uses it as it is.
    void fitCaption();
    bool captionFits(const QFont& font) const;

    bool fitting_ = false;
};

} // namespace kord::forms
