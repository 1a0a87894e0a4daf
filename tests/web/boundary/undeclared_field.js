// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The page reading a field of a label's description that the boundary does not declare: must
// fail the page script's type check.

/**
 * @param {Boundary.LabelDescription} desc
 * @returns {boolean}
 */
function labelShadowed(desc) {
    return Boolean(desc.shadow);
}
