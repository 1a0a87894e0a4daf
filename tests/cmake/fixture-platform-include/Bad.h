// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// A header that a layer of the portable core must never be: the scan must refuse it.

#pragma once

#include <emscripten/val.h>
