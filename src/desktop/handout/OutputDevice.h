// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "io/OutputFile.h"

#include <QIODevice>

namespace kord::handout {

// Qt's writers' way into an io::OutputFile: a sequential device, opened for writing, that
// hands every byte on. Whether they arrived is the file's to say, at its commit().
class OutputDevice : public QIODevice {
public:
    // `file` must have been opened and must outlive the device.
    explicit OutputDevice(io::OutputFile& file);

    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 size) override;

private:
    io::OutputFile& file_;
};

} // namespace kord::handout
