// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace kord::handout {

// A file the program writes as a whole, as users expect of a command-line tool:
// - "-" is standard output;
// - a device, FIFO or socket (also behind a link, opened by the kernel so that its link
//   protections apply) is written into, never replaced: `--handout /dev/stdout | lpr` works;
// - anything else (a new name, a regular file, a link) is written to a temporary file beside
//   it and renamed over the name at the end, so that readers see the old file or the whole new
//   one. A link at the name is replaced itself; its target is never touched.
// Until commit() succeeds, a SIGINT, SIGTERM or SIGHUP removes the temporary file and ends the
// process with status 128 + the signal's number; a failed or abandoned write leaves no file.
class OutputFile {
public:
    // `path` in the file system's own bytes: a name that is not valid UTF-8 is kept as it is.
    explicit OutputFile(QByteArray path);
    ~OutputFile();

    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Opens the file for writing; returns why it cannot be written, empty on success.
    QString open();
    // Where to write, once open() has succeeded.
    QIODevice& device() { return file_; }
    // Puts the written bytes in place; returns why that failed, empty on success.
    QString commit();
    // Leaves no file behind (an existing one stays as it was).
    void discard();

private:
    QString openInPlace();
    QString openReplacement();
    QString systemError(const char* what) const;

    QByteArray path_;
    QByteArray temporaryPath_; // empty unless the output is renamed into place
    QFile file_;
};

} // namespace kord::handout
