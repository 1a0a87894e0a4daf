// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/LabelRow.h"

namespace kord::chapters {

// One label of a chapter's text page, as a row of the page table: Arial, left-aligned and
// transparent unless the row says otherwise.
using PageLabel = forms::LabelRow;

} // namespace kord::chapters
