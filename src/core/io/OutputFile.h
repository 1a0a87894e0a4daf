// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace kord::io {

// A file the program or a tool writes as a whole, as users expect of a command-line tool. Where
// it goes is Destination's (destinationOf()) choice:
// - "-", /dev/stdout, /dev/fd/N and links to them are the process's descriptor, written into;
// - a device, FIFO or socket, and any name in /dev or /proc or link into them, is written into
//   and never replaced: `--handout /dev/stdout | lpr` works;
// - anything else (a new name, a regular file, a link to one) is written to a hidden temporary
//   file beside it (its name shortened where the folder's limit on names asks for it), which
//   is renamed over the name once every byte is written and on the disk. A reader sees the old
//   file or the whole new one; a link at the name is replaced itself, its target never touched.
// Every write is checked, the first failure is kept and reported by commit(), as are late ones
// (the disk filling up, reported by fsync or close). A failed or abandoned write leaves no file
// of its own behind; a signal that ends the process removes the temporary file first (see
// PendingTemporary.h). One output file is written at a time.
//
// Messages say why the file cannot be written, without its name.
class OutputFile {
public:
    // `path` in the file system's own bytes.
    explicit OutputFile(std::string path);
    ~OutputFile();

    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    // Opens the file for writing; returns why it cannot be written, empty on success.
    std::string open();
    // Appends `bytes`, once open() has succeeded.
    void write(std::string_view bytes);
    // Puts the written bytes in place; returns why that failed, empty on success.
    std::string commit();
    // Leaves no file of its own behind (an existing one stays as it was).
    void discard();

private:
    std::string openDescriptor(int descriptor);
    std::string openExisting(bool inSystemFolder);
    std::string openReplacement();
    void flushBuffer();
    // Writes `bytes` unless a write has failed before; keeps the first failure.
    void writeOut(std::string_view bytes);
    void closeDescriptor();

    std::string path_;
    int fd_ = -1;
    bool replacing_ = false; // written to the pending temporary file
    std::string buffer_;
    int writeError_ = 0; // errno of the first write that failed
};

// Writes `bytes` as the whole file at `path` through an OutputFile; returns why that failed,
// empty on success.
std::string writeFile(const std::string& path, std::string_view bytes);

} // namespace kord::io
