// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Fonts: the page's own faces (the build embeds them), loaded before the program starts, and a
// label's line fitted to the width the program laid it out in.

// The faces the style sheet declares, as the browser's font loading names them.
const FACES = ['400 16px "Kordalin Sans"', '700 16px "Kordalin Sans"', '16px "Kordalin Symbol"'];
// The families as the style sheet gives them to each kind of text.
const FAMILIES = {
    sans: '"Kordalin Sans", Arial, sans-serif',
    symbol: '"Kordalin Symbol", "Kordalin Sans", Arial, sans-serif',
};

const measuring = document.createElement('canvas').getContext('2d');

// Loads the faces, so that the first screen is laid out in them; a face that cannot be had
// leaves its text to the next family.
function loadFaces() {
    return Promise.all(FACES.map(face => document.fonts.load(face).catch(() => [])));
}

/**
 * Shows `line` (a label's line, its text in the label's font) `width` pixels wide, as the
 * program laid it out: the browser places letters at their design widths, the layout at their
 * hinted ones, a line's letters about 2 % narrower, so the difference is spread over the gaps
 * between them and the line ends where the layout's ends, its last letter never cut off.
 * @param {HTMLElement} line
 * @param {number} width
 * @param {{fontFamily: Boundary.FontFamily, fontSize: number, bold: boolean}} font
 */
function fitLine(line, width, font) {
    const text = line.textContent || '';
    const letters = [...text].length;
    line.style.width = width + 'px';
    if (!measuring || letters === 0) {
        return;
    }
    measuring.font = (font.bold ? 'bold ' : '') + font.fontSize + 'px ' + FAMILIES[font.fontFamily];
    const natural = measuring.measureText(text).width;
    line.style.letterSpacing = (width - natural) / letters + 'px';
}
