// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "draw/Colour.h"

#include <QString>
#include <QWidget>

namespace kord::forms {

class Application;
class Button;

enum class BorderStyle {
    Single,          // fixed frame, no buttons in the title bar
    SingleWithClose, // fixed frame, close button only
    Sizeable,        // resizable, minimise, maximise and close
};

// A top-level window. Geometry is given as the outer window size, of which the client area
// is 8 pixels narrower and 27 pixels lower (frame and title bar): an 800 x 600 window has a
// 792 x 573 client area. Closing a form only hides it, except that closing the main form
// ends the program.
class Form : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFrameWidth = 8;
    static constexpr int kFrameHeight = 27;

    explicit Form(Application& app);
    ~Form() override;

    Application& application() const { return app_; }

    // Runs once, right after construction (Application::create).
    virtual void FormCreate() {}
    // Runs when the form is being closed, before it is hidden.
    virtual void FormClose() {}

    void setCaption(const QString& caption);
    QString caption() const { return windowTitle(); }
    void setColour(Colour colour);
    Colour colour() const { return colour_; }
    void setBorderStyle(BorderStyle style);
    BorderStyle borderStyle() const { return borderStyle_; }
    // The font of the form's buttons.
    void setFormFont(const QString& name, int pixelHeight);

    // Outer geometry: left and top of the frame, outer width and height.
    void setBounds(int left, int top, int width, int height);
    int left() const { return left_; }
    int top() const { return top_; }
    int outerWidth() const { return width_; }
    int outerHeight() const { return height_; }

    // Centres the form on the screen when it is shown for the first time.
    void setCentredOnFirstShow(bool centred) { centreOnFirstShow_ = centred; }

    // Whether the form may be freed once closed (see Application::disposeClosedForms).
    void setDisposableWhenClosed(bool disposable) { disposable_ = disposable; }
    bool disposableWhenClosed() const { return disposable_; }
    bool isClosed() const { return closed_; }

    void Show();
    void Hide();
    void Close();

    void setDefaultButton(Button* button);
    Button* defaultButton() const { return defaultButton_; }
    // Enter: presses the focused push button, or else the default button.
    void pressEnter();

    // A control by its name ("Button1", "Label7", "Image1").
    QWidget* control(const QString& name) const;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void applyGeometry();

    Application& app_;
    Colour colour_ = clBtnFace;
    BorderStyle borderStyle_ = BorderStyle::Sizeable;
    int left_ = 0, top_ = 0, width_ = 800, height_ = 600;
    bool centreOnFirstShow_ = false;
    bool shownBefore_ = false;
    bool disposable_ = false;
    bool closed_ = false;
    bool closing_ = false;
    Button* defaultButton_ = nullptr;
};

// Shows what the handler of `control`'s event drew, as the platform does after every event.
void presentAfterHandler(QWidget* control);

} // namespace kord::forms
