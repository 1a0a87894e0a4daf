// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The floor of start-up: the least a Qt Widgets program does before its first window is on the
// screen, Qt's "hello world": a window of Kordalin's size with one line of text in it (a window
// with text loads the font database, as every window of Kordalin's has text). Kordalin's
// start-up is measured against it.

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("Lichtwellenleiter"));
    window.setWindowTitle(QStringLiteral("Floor"));
    window.resize(792, 573);
    window.show();
    return QApplication::exec();
}
