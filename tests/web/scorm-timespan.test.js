// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The SCORM package's session time in SCORM 1.2's format (the page's scorm-timespan.js, run on
// its own): node --test scorm-timespan.test.js

const assert = require('node:assert');
const fs = require('node:fs');
const path = require('node:path');
const test = require('node:test');
const vm = require('node:vm');

const source = fs.readFileSync(
    path.join(__dirname, '..', '..', 'src', 'web', 'page', 'script', 'scorm-timespan.js'), 'utf8');
const scormTimespan = vm.runInNewContext(source + '\nscormTimespan;');

const CASES = [
    // what it catches, milliseconds, the time span
    ['no time', 0, '0000:00:00.00'],
    ['hundredths are cut, not rounded', 1239, '0000:00:01.23'],
    ['the last hundredth of a minute', 59999, '0000:00:59.99'],
    ['seconds carry into minutes', 60000, '0000:01:00.00'],
    ['minutes carry into hours', 3600000, '0001:00:00.00'],
    ['a school day', 6 * 3600000 + 7 * 60000 + 8090, '0006:07:08.09'],
    ['the longest span', 9999 * 3600000 + 3599990, '9999:59:59.99'],
    ['beyond it the longest', 10000 * 3600000, '9999:59:59.99'],
    ['a clock that went back', -5, '0000:00:00.00'],
    ['an unknown duration', NaN, '0000:00:00.00'],
];

for (const [name, ms, expected] of CASES) {
    test(name, () => assert.strictEqual(scormTimespan(ms), expected));
}
