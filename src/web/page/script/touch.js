// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Touch: a finger is broader than a mouse pointer. A touch on the stage that meets no button or
// track bar goes to the nearest one whose area, grown to a finger's size around its middle,
// holds it; a long press opens the teacher's menu (teaching-menu.js).

// A finger's target measures at least this many CSS pixels each way.
const FINGER_SIZE = 44;
const LONG_PRESS_MS = 500;
// A touch that moves further (CSS pixels) is no tap and no long press.
const TOUCH_SLOP = 10;

/**
 * The touch that may become a tap or a long press: where it began, the button a tap there
 * presses, and its long press's timer.
 * @type {{pointerId: number, x: number, y: number, button: PageControl | null,
 *     timer: number} | null}
 */
let pendingTouch = null;
// Whether the last touch was a long press: a click that follows it is not the learner's.
let longPressed = false;
// The fingers (and pens) on the window now.
const touches = new Set();

/**
 * The control of the stage that an event's target belongs to, if any.
 * @param {EventTarget | null} target
 * @returns {PageControl | undefined}
 */
function controlOfTarget(target) {
    const element = target instanceof Element ? target.closest('[data-id]') : null;
    return element instanceof HTMLElement ? controls.get(Number(element.dataset.id)) : undefined;
}

/** @param {PageControl} control */
function isInput(control) {
    return control.element instanceof HTMLButtonElement || control.desc.kind === 'trackbar';
}

/** @param {PageControl} control */
function takesTouch(control) {
    return control.formId === activeFormId && control.desc.visible && control.desc.enabled &&
        isInput(control);
}

/**
 * The button or track bar a touch at `x`, `y` (CSS pixels) is meant for: of those whose area,
 * grown to a finger's size each way around its middle, holds the point, the one nearest it.
 * @param {number} x
 * @param {number} y
 * @returns {PageControl | null}
 */
function touchTarget(x, y) {
    let nearest = null;
    let nearestDistance = Infinity;
    for (const control of controls.values()) {
        if (!takesTouch(control)) {
            continue;
        }
        const box = control.element.getBoundingClientRect();
        const growX = Math.max(0, (FINGER_SIZE - box.width) / 2);
        const growY = Math.max(0, (FINGER_SIZE - box.height) / 2);
        const dx = Math.max(box.left - x, 0, x - box.right);
        const dy = Math.max(box.top - y, 0, y - box.bottom);
        const distance = Math.hypot(dx, dy);
        if (dx <= growX && dy <= growY && distance < nearestDistance) {
            nearest = control;
            nearestDistance = distance;
        }
    }
    return nearest;
}

// A touch on the stage's pictures, labels or ground goes to the input it is meant for; one on
// an input, or outside the stage, is the browser's as it is.
/** @param {PointerEvent} event */
function touchDown(event) {
    if (event.pointerType === 'mouse') {
        return;
    }
    touches.add(event.pointerId);
    endPendingTouch();
    if (touches.size > 1) {
        // A pinch, not a press.
        return;
    }
    const direct = controlOfTarget(event.target);
    const onInput = direct !== undefined && isInput(direct);
    // The input the touch is meant for where it met none itself.
    const meant = !onInput && stage.contains(/** @type {Node} */ (event.target)) ?
        touchTarget(event.clientX, event.clientY) :
        null;
    if ((onInput ? direct : meant)?.desc.kind === 'trackbar') {
        // A track bar follows the finger at once, and a long press there is no menu.
        if (meant) {
            pressTrackBar(meant.element, event);
        }
        return;
    }
    const x = event.clientX;
    const y = event.clientY;
    pendingTouch = {
        pointerId: event.pointerId,
        x,
        y,
        button: meant,
        timer: window.setTimeout(
            () => {
                endPendingTouch();
                longPressed = true;
                openMenuAt(x, y);
            },
            LONG_PRESS_MS),
    };
}

/** @param {PointerEvent} event */
function touchMove(event) {
    if (pendingTouch && event.pointerId === pendingTouch.pointerId &&
        Math.hypot(event.clientX - pendingTouch.x, event.clientY - pendingTouch.y) > TOUCH_SLOP) {
        endPendingTouch();
    }
}

/** @param {PointerEvent} event */
function touchUp(event) {
    touches.delete(event.pointerId);
    if (pendingTouch && event.pointerId === pendingTouch.pointerId) {
        const button = event.type === 'pointerup' ? pendingTouch.button : null;
        endPendingTouch();
        button?.element.click();
    }
}

function endPendingTouch() {
    if (pendingTouch) {
        window.clearTimeout(pendingTouch.timer);
        pendingTouch = null;
    }
}

// A click by a finger after its long press; one by the keys (no pointer) or the mouse is the
// user's.
/** @param {MouseEvent} event */
function clickAfterLongPress(event) {
    const pointer = event instanceof PointerEvent ? event.pointerType : '';
    if (longPressed && pointer !== '' && pointer !== 'mouse') {
        longPressed = false;
        event.preventDefault();
        event.stopPropagation();
    }
}

function listenToTouch() {
    document.addEventListener('pointerdown', () => {
        longPressed = false;
    }, true);
    app.addEventListener('pointerdown', touchDown);
    document.addEventListener('pointermove', touchMove);
    document.addEventListener('pointerup', touchUp);
    document.addEventListener('pointercancel', touchUp);
    document.addEventListener('click', clickAfterLongPress, true);
}
