// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing surface knows pixels and fonts, not widgets: this include must not compile.
#include <QWidget>
