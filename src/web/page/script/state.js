// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's side of Kordalin in the browser. The program (WebAssembly) owns the forms and
// their controls; the page keeps one element for each of them, as the program describes it,
// shows the active form's client area as the stage, fitted to the browser's area, and hands
// the learner's clicks and keys back to the program. What the two say to each other is
// declared in src/web/boundary/boundary.toml (the types Boundary.*).
//
// The page script is joined from these modules (src/web/CMakeLists.txt lists them in their
// order) into one script, after the page's first script (../guard.js): the state they share
// (this one), fit, fonts, forms, controls, surface, trackbar, live-region, keys, sound, progress,
// address, resume, share, teaching-menu, touch, privacy, offline, test-api and start, the last,
// which wires the page up and starts the program. The SCORM package's page has scorm-timespan and
// scorm before start.

/**
 * The page's element with the id `id`.
 * @param {string} id
 * @returns {HTMLElement}
 */
function pageElement(id) {
    const found = document.getElementById(id);
    if (!found) {
        throw new Error('the page has no #' + id);
    }
    return found;
}

const app = pageElement('app');
const message = pageElement('message');
const captionBar = pageElement('caption-bar');
const captionText = pageElement('caption');
const closeButton = pageElement('close');
const stageBox = pageElement('stage-box');
const stage = pageElement('stage');
const announcer = pageElement('announcer');
const turnHint = pageElement('turn-hint');

/**
 * The running program, once it has started.
 * @type {Boundary.Module | null}
 */
let program = null;
// The form the user sees, by the program's number for it; 0: none.
let activeFormId = 0;

/**
 * A form's layer of the stage.
 * @typedef {{id: number, desc: Boundary.FormDescription, layer: HTMLElement}} PageForm
 */
/** @type {Map<number, PageForm>} */
const forms = new Map();

/**
 * The program's pixels of a picture or a drawing surface (`source`, not shown) and the canvas
 * that shows them in device pixels (`view`, surface.js).
 * @typedef {{source: HTMLCanvasElement, view: HTMLCanvasElement}} PixelView
 */
/**
 * A control's element, and what its kind keeps beside it: an image's drawing surface and
 * picture and the texts its surface says, a bitmap button's glyph.
 * @typedef {{
 *     id: number,
 *     formId: number,
 *     desc: Boundary.ControlDescription,
 *     element: HTMLElement,
 *     surface: PixelView | null,
 *     picture: PixelView | null,
 *     texts: readonly string[],
 *     glyph: ImageData | null,
 * }} PageControl
 */
/** @type {Map<number, PageControl>} */
const controls = new Map();

/**
 * The control the program numbers `id`.
 * @param {number} id
 * @returns {PageControl}
 */
function controlWithId(id) {
    const control = controls.get(id);
    if (!control) {
        throw new Error('the page has no control ' + id);
    }
    return control;
}

/**
 * Shows `sentence` in place of the program.
 * @param {string} sentence
 */
function say(sentence) {
    app.hidden = true;
    message.textContent = sentence;
    message.hidden = false;
}
