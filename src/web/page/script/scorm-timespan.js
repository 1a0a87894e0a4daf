// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// SCORM 1.2's time span (CMITimespan): hours, minutes, seconds and hundredths, HHHH:MM:SS.SS.

// The longest time span the format holds, in hundredths of a second: 9999:59:59.99.
const LONGEST_TIMESPAN = 9999 * 360000 + 359999;

/**
 * `ms` milliseconds as a time span, cut to whole hundredths; a negative or unknown duration is
 * none, one beyond the format's hours its longest.
 * @param {number} ms
 * @returns {string}
 */
function scormTimespan(ms) {
    const hundredths = Math.min(Math.floor(Math.max(0, ms) / 10) || 0, LONGEST_TIMESPAN);
    /** @type {(value: number, count: number) => string} */
    const digits = (value, count) => String(value).padStart(count, '0');
    return digits(Math.floor(hundredths / 360000), 4) + ':' +
        digits(Math.floor(hundredths / 6000) % 60, 2) + ':' +
        digits(Math.floor(hundredths / 100) % 60, 2) + '.' + digits(hundredths % 100, 2);
}
