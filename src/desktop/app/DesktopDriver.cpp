// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesktopDriver.h"

#include "DesktopPictures.h"
#include "desktop/frontend/FormWindow.h"
#include "desktop/frontend/PixelView.h"
#include "draw/Surface.h"
#include "forms/Form.h"

#include <QCoreApplication>

namespace kord::app {

// Operates the program's windows through a ScreenDriver, for callers that use Qt's types. Most
// methods only convert between QString and std::string and leave the work to driver_. In return,
// the constructor gives driver_ two functions: settle(), which delivers posted Qt events, and
// writePictures(), which saves the active window and surface as PNG files. Creating a
// PicturesGiven hands the decoded pictures to the screens.
DesktopDriver::PicturesGiven::PicturesGiven() {
    screens::setScreenPictures(desktopPictures());
}

DesktopDriver::DesktopDriver(QSize screenSize)
    : driver_({screenSize.width(), screenSize.height()}, &frontEnd_) {
    driver_.setSettle(settle);
    // The writer captures `this`, so the object must stay at its address as long as driver_ may
    // call it.
    driver_.setPictureWriter([this](const std::string& path) { return writePictures(path); });
}

DesktopDriver::~DesktopDriver() = default;

DesktopDriver::WindowEventDrain::~WindowEventDrain() {
    QCoreApplication::processEvents();
}

void DesktopDriver::settle() {
    QCoreApplication::sendPostedEvents();
    // The plain call above can leave objects released with deleteLater() waiting, so their events
    // are asked for by type. Coming second, this also covers deletions that the first call's
    // events requested.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString DesktopDriver::press(const QString& nameOrCaption) {
    return QString::fromStdString(driver_.press(nameOrCaption.toStdString()));
}

QString DesktopDriver::pressEnter() {
    return QString::fromStdString(driver_.pressEnter());
}

QString DesktopDriver::pressTab() {
    return QString::fromStdString(driver_.pressTab());
}

QString DesktopDriver::closeWindow() {
    return QString::fromStdString(driver_.closeWindow());
}

QString DesktopDriver::setTrackBar(int position) {
    return QString::fromStdString(driver_.setTrackBar(position));
}

void DesktopDriver::advance(int ms) {
    driver_.advance(ms);
}

QString DesktopDriver::run(const QString& command, const QString& outDir) {
    return QString::fromStdString(driver_.run(command.toStdString(), outDir.toStdString()));
}

QString DesktopDriver::stateDump() const {
    return QString::fromStdString(driver_.stateDump());
}

QImage DesktopDriver::windowImage() const {
    forms::Form* form = activeForm();
    desktop::FormWindow* window = form ? desktop::windowOf(*form) : nullptr;
    return window ? window->grab().toImage() : QImage();
}

QImage DesktopDriver::surfaceImage() const {
    const draw::Surface* surface = driver_.activeSurface();
    // The copy owns its pixels, so later drawing on the surface does not change it.
    return surface ? desktop::pixelView(surface->buffer()).copy() : QImage();
}

// Returns an empty string on success. For "out/menu" it writes out/menu.png and
// out/menu-surface.png, and an error names only "menu". A null image, as when no form or surface
// is active, is skipped without an error.
std::string DesktopDriver::writePictures(const std::string& path) const {
    const QString base = QString::fromStdString(path);
    const QString name = base.mid(base.lastIndexOf(QLatin1Char('/')) + 1);
    const QImage window = windowImage();
    if (!window.isNull() && !window.save(base + QStringLiteral(".png"))) {
        return "cannot write the window picture of \"" + quoted(name).toStdString() + "\"";
    }
    const QImage surface = surfaceImage();
    if (!surface.isNull() && !surface.save(base + QStringLiteral("-surface.png"))) {
        return "cannot write the surface picture of \"" + quoted(name).toStdString() + "\"";
    }
    return {};
}

QString DesktopDriver::scriptHelp() {
    return QString::fromStdString(driver::ScreenDriver::scriptHelp());
}

bool DesktopDriver::isAction(const QString& line) {
    return driver::ScreenDriver::isAction(line.toStdString());
}

QString DesktopDriver::quoted(const QString& text) {
    return QString::fromStdString(driver::ScreenDriver::quoted(text.toStdString()));
}

} // namespace kord::app
