// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Keys: the page decides what each of the browser's keys does. Tab, Enter and Space go to the
// program's form as the forms' keys, as on the desktop (its focus order, its default button);
// the track bar takes its own keys; Shift+Tab is left to the browser. The teacher's keys are
// letters and digits, which no screen uses.

/**
 * The browser's names of the keys the forms know.
 * @type {Readonly<Record<string, Boundary.Key>>}
 */
const FORM_KEYS = {
    Enter: 'Enter',
    Tab: 'Tab',
    ' ': 'Space',
    ArrowLeft: 'Left',
    ArrowRight: 'Right',
    ArrowUp: 'Up',
    ArrowDown: 'Down',
    PageUp: 'PageUp',
    PageDown: 'PageDown',
    Home: 'Home',
    End: 'End',
};
const TRACK_BAR_KEYS = new Set(
    ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'PageUp', 'PageDown', 'Home', 'End']);

/**
 * The teacher's keys (lower case) and what they do; the speeds' keys join once the program
 * runs (learnSpeeds).
 * @type {Record<string, () => void>}
 */
const TEACHING_KEYS = {
    p: () => program?.togglePause(),
    Pause: () => program?.togglePause(),
    n: () => program?.step(),
    w: () => program?.restart(),
    f: toggleFullScreen,
};

/**
 * The form's key that `event` is, where the focus is where the form takes it: Tab and Enter
 * anywhere on the stage, Space on a program's button, the track bar's keys on a track bar.
 * @param {KeyboardEvent} event
 * @returns {Boundary.Key | null}
 */
function formKeyOf(event) {
    const focusedElement = /** @type {HTMLElement} */ (document.activeElement);
    const focused = controls.get(Number(focusedElement.dataset.id));
    const onStage =
        focused !== undefined || focusedElement === stage || focusedElement === document.body;
    const key = FORM_KEYS[event.key];
    if ((event.key === 'Tab' && !event.shiftKey) || event.key === 'Enter') {
        return onStage ? key : null;
    }
    if (event.key === ' ') {
        return focused && focused.element.tagName === 'BUTTON' ? key : null;
    }
    if (TRACK_BAR_KEYS.has(event.key)) {
        return focused && focused.desc.kind === 'trackbar' ? key : null;
    }
    return null;
}

/** @param {KeyboardEvent} event */
function keyDown(event) {
    if (!program || !activeFormId || event.altKey || event.ctrlKey || event.metaKey) {
        return;
    }
    const teaching = TEACHING_KEYS[event.key.length === 1 ? event.key.toLowerCase() : event.key];
    if (teaching && !event.repeat) {
        closeMenu();
        teaching();
        event.preventDefault();
        return;
    }
    const key = formKeyOf(event);
    if (key !== null && program.pressKey(activeFormId, key)) {
        event.preventDefault();
    }
}

// A button pressed by Space would also be clicked by the browser when the key comes up.
/** @param {KeyboardEvent} event */
function keyUp(event) {
    const focused = document.activeElement;
    if (event.key === ' ' && focused && focused.tagName === 'BUTTON' && focused !== closeButton) {
        event.preventDefault();
    }
}
