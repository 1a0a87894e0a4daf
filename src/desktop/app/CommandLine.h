// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace kord::app {

// What the command line asks the program to do. Parsing needs no QApplication, so a bad
// command line is refused before any window system is touched.
struct CommandLine {
    enum class Request {
        Run,     // start the program (with the options below)
        Help,    // print helpText() and end with success
        Version, // print versionText() and end with success
        Error,   // print `error` and end with status 2
    };
    Request request = Request::Run;

    // The chapter (by its number in the menu) to open at once, the menu standing behind it; none
    // for the intro.
    std::optional<int> chapter;
    // The whole number of device pixels per window pixel, each way, instead of the screen's own
    // ratio; none to follow the screen.
    std::optional<int> scale;
    // The animations' speed (1, 0.5 or 0.25); none: 1.
    std::optional<double> speed;
    // Where to write the printable handout instead of starting the program, in the file
    // system's bytes ("-" for standard output); none to start it.
    std::optional<QByteArray> handout;

    // What was wrong, one line without the program's name.
    QString error;
};

// The arguments main receives, the program's path first, as texts that keep every byte: a byte
// that is not part of valid UTF-8 (a file name in another encoding) is carried through, so
// that argumentBytes() gives back exactly what was typed.
QStringList argumentsOf(int argc, char* argv[]);
QByteArray argumentBytes(const QString& argument);

// `arguments` as argumentsOf() gives them.
CommandLine parseCommandLine(const QStringList& arguments);

QString helpText();
QString versionText();

// Prints the help or the version (on stdout) or the error (on stderr) that the command line
// asks for and returns the exit status to end with; nothing when the program is to run.
std::optional<int> answerWithoutRunning(const CommandLine& commandLine);

} // namespace kord::app
