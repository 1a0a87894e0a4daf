// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader hears beyond the controls' names: the texts on a drawing surface as its
// image's name, and a form's news through the polite live region.

/**
 * An image is read by the texts on its surface; a picture alone is decoration.
 * @param {PageControl} control
 */
function nameImage(control) {
    const element = control.element;
    const name = control.desc.accessibleName || control.texts.join('\n');
    if (name) {
        element.setAttribute('role', 'img');
        element.setAttribute('aria-label', name);
        element.removeAttribute('aria-hidden');
    } else {
        element.removeAttribute('role');
        element.removeAttribute('aria-label');
        element.setAttribute('aria-hidden', 'true');
    }
}

/**
 * The texts on a surface, at most once a second while it changes, and the last state always:
 * the image's name.
 * @param {number} id
 * @param {readonly string[]} texts
 */
function surfaceTexts(id, texts) {
    const control = controlWithId(id);
    control.texts = texts;
    nameImage(control);
}

/**
 * What a form's screen has new for a screen reader, at the same pace: a polite announcement
 * while the form is the one shown.
 * @param {number} formId
 * @param {string} text
 */
function announce(formId, text) {
    if (formId === activeFormId) {
        announcer.textContent = text;
    }
}
