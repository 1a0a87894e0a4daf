// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "OutputDevice.h"

namespace kord::handout {

// Forwards what Qt writes to the file unbuffered, so no bytes wait in the device when the file is
// committed; reading always fails.
OutputDevice::OutputDevice(io::OutputFile& file) : file_(file) {
    QIODevice::open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

qint64 OutputDevice::readData(char*, qint64) {
    return -1;
}

qint64 OutputDevice::writeData(const char* data, qint64 size) {
    file_.write({data, static_cast<std::size_t>(size)});
    return size;
}

} // namespace kord::handout
