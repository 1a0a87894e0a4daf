// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// A chapter must not reach into another chapter (what they share lives in the framework): this
// include, compiled as a part of chapter 3, must not compile.
#include "chapters/kord4/UnitKord4.h"
