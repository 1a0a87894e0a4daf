// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The other origin's frame frames the address after its own "?".
document.getElementById('sco').src = decodeURIComponent(location.search.slice(1));
