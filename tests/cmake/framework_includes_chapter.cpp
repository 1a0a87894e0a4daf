// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The chapter framework stands below every chapter: this include must not compile.
#include "chapters/kord1/UnitKord1.h"
