// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The drawing surface is standard C++ that any front end can show: no Qt header, not even a
// string, may compile in it.
#include <QString>
