// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WindowedSession.h"

#include "CommandLine.h"
#include "DesktopPictures.h"
#include "desktop/frontend/FormWindow.h"
#include "desktop/frontend/PixelView.h"
#include "draw/Surface.h"
#include "forms/Form.h"
#include "io/MessageText.h"

#include <QBuffer>
#include <QCoreApplication>

namespace kord::app {

// Runs a stepped session in real Qt windows: actions go to session_ with their strings converted
// on the way in and out. Two hooks lead back from the session: settle() delivers what Qt has
// posted, and encodePictures() turns the active form into PNG bytes. Members are built in
// declaration order, so this constructor sets the pictures after the front end exists and before
// session_ does. Destruction runs the other way, and the event drain goes last.
WindowedSession::PicturesGiven::PicturesGiven() {
    screens::setScreenPictures(desktopPictures());
}

WindowedSession::WindowedSession(QSize screenSize)
    : session_({screenSize.width(), screenSize.height()}, &frontEnd_) {
    session_.setSettle(settle);
    // The encoder ignores its argument and looks up the active form when it is called, so a
    // picture shows the form active at that moment.
    session_.setPictureEncoder([this](std::string_view) { return encodePictures(); });
}

WindowedSession::~WindowedSession() = default;

WindowedSession::WindowEventDrain::~WindowEventDrain() {
    QCoreApplication::processEvents();
}

void WindowedSession::settle() {
    QCoreApplication::sendPostedEvents();
    // The call above can leave deferred deletions queued when control has not returned to an event
    // loop; naming their type delivers them. Coming second, it also catches deletions that the
    // first call's handlers request.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString WindowedSession::press(const QString& nameOrCaption) {
    return QString::fromStdString(session_.press(nameOrCaption.toStdString()));
}

QString WindowedSession::pressEnter() {
    return QString::fromStdString(session_.pressEnter());
}

QString WindowedSession::pressTab() {
    return QString::fromStdString(session_.pressTab());
}

QString WindowedSession::closeWindow() {
    return QString::fromStdString(session_.closeWindow());
}

QString WindowedSession::setTrackBar(int position) {
    return QString::fromStdString(session_.setTrackBar(position));
}

void WindowedSession::advance(int ms) {
    session_.advance(ms);
}

QString WindowedSession::run(const QString& command, const QString& outDir) {
    return QString::fromStdString(session_.run(command.toStdString(), outDir.toStdString()));
}

QString WindowedSession::stateDump() const {
    return QString::fromStdString(session_.stateDump());
}

QImage WindowedSession::windowImage() const {
    forms::Form* form = activeForm();
    // Both a missing form and a form whose view is not a FormWindow end in a null image, which
    // encodePictures() skips.
    desktop::FormWindow* window = form ? desktop::windowOf(*form) : nullptr;
    return window ? window->grab().toImage() : QImage();
}

QImage WindowedSession::surfaceImage() const {
    const draw::Surface* surface = session_.activeSurface();
    // copy() gives the image its own pixels, so later drawing on the surface cannot change it.
    return surface ? desktop::pixelView(surface->buffer()).copy() : QImage();
}

session::SteppedSession::ShotPictures WindowedSession::encodePictures() const {
    session::SteppedSession::ShotPictures pictures;
    const auto add = [&pictures](const QImage& image, const char* suffix, const char* what) {
        // A null image means there is nothing to show and is no error. After a failure the
        // remaining pictures are skipped, so the first error is the one kept.
        if (image.isNull() || !pictures.error.empty()) {
            return;
        }
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
            pictures.error = std::string("cannot make the ") + what + " as PNG";
            return;
        }
        pictures.files.push_back({suffix, png.toStdString()});
    };
    add(windowImage(), ".png", "window picture");
    // If this picture fails after the window's succeeded, files still holds the window's PNG
    // beside the error, so a filled list alone does not mean success.
    add(surfaceImage(), "-surface.png", "surface picture");
    return pictures;
}

QString WindowedSession::scriptHelp() {
    return QString::fromStdString(session::SteppedSession::scriptHelp());
}

bool WindowedSession::isAction(const QString& line) {
    return session::SteppedSession::isAction(line.toStdString());
}

QString WindowedSession::quoted(const QString& text) {
    return QString::fromStdString(io::quoted(argumentBytes(text).toStdString()));
}

} // namespace kord::app
