// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "StandInRuntimeFolder.h"

#include <QDir>
#include <QFile>

namespace kord::app {

namespace {

constexpr char kRuntimeVariable[] = "XDG_RUNTIME_DIR";

} // namespace

StandInRuntimeFolder::StandInRuntimeFolder() {
    if (!qEnvironmentVariableIsEmpty(kRuntimeVariable)) {
        return;
    }
    // Made as the session's folder must be: owned by the user, for the user alone (0700).
    folder_.emplace(QDir::tempPath() + QStringLiteral("/kordalin-runtime-XXXXXX"));
    if (!folder_->isValid()) {
        folder_.reset(); // Qt has its say as it would have had anyway
        return;
    }
    qputenv(kRuntimeVariable, QFile::encodeName(folder_->path()));
}

StandInRuntimeFolder::~StandInRuntimeFolder() {
    if (folder_) {
        qunsetenv(kRuntimeVariable);
    }
}

} // namespace kord::app
