// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// A chapter must not reach the screens above it: this include must not compile.
#include "screens/UnitLmenu.h"
