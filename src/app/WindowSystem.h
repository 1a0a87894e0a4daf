#pragma once

#include <QApplication>
#include <memory>

namespace kord::app {

// Makes every window `factor` times as large in device pixels, exactly, whatever scaling the
// screen or the environment asks for. Takes effect for a QApplication created afterwards.
void forceScaleFactor(int factor);

// Creates the QApplication. When Qt finds no display to show windows on it would abort with a
// page of advice; instead the program ends with one line on stderr and status 1. Qt's other
// messages from its start are passed on unchanged.
std::unique_ptr<QApplication> openWindowSystem(int& argc, char** argv);

} // namespace kord::app
