// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The track bar: a slider for keys (keys.js) and pointer, drawn as the desktop's, with a tick
// for each position.

const TRACK_MARGIN = 10;

/** @returns {HTMLElement} */
function makeTrackBar() {
    const element = document.createElement('div');
    element.setAttribute('role', 'slider');
    element.setAttribute('aria-orientation', 'horizontal');
    element.tabIndex = 0;
    const channel = document.createElement('div');
    channel.className = 'channel';
    const thumb = document.createElement('div');
    thumb.className = 'thumb';
    const ticks = document.createElement('div');
    element.append(channel, ticks, thumb);
    element.addEventListener('pointerdown', event => pressTrackBar(element, event));
    return element;
}

/** @param {Boundary.TrackBarDescription} desc */
function trackBarGeometry(desc) {
    const span = Math.max(1, desc.maximum - desc.minimum);
    const length = desc.width - 2 * TRACK_MARGIN;
    /** @param {number} position */
    const xOf = position => TRACK_MARGIN + (position - desc.minimum) * length / span;
    return {span, length, xOf};
}

/**
 * @param {HTMLElement} element
 * @param {Boundary.TrackBarDescription} desc
 */
function showTrackBar(element, desc) {
    const [channel, ticks, thumb] = /** @type {HTMLElement[]} */ ([...element.children]);
    const {span, xOf} = trackBarGeometry(desc);
    element.setAttribute('aria-valuemin', String(desc.minimum));
    element.setAttribute('aria-valuemax', String(desc.maximum));
    element.setAttribute('aria-valuenow', String(desc.position));
    element.setAttribute('aria-valuetext', desc.position + desc.unit);
    element.setAttribute('aria-disabled', String(!desc.enabled));
    if (desc.accessibleName) {
        element.setAttribute('aria-label', desc.accessibleName);
    }
    channel.style.left = TRACK_MARGIN - 2 + 'px';
    channel.style.width = desc.width - 2 * TRACK_MARGIN + 4 + 'px';
    channel.style.top = '8px';
    thumb.style.left = Math.round(xOf(desc.position)) - 5 + 'px';
    thumb.style.top = '1px';
    if (ticks.childElementCount !== span + 1 || ticks.dataset.width !== String(desc.width)) {
        ticks.dataset.width = String(desc.width);
        ticks.replaceChildren();
        for (let value = desc.minimum; value <= desc.maximum && span <= 200; ++value) {
            const tick = document.createElement('div');
            tick.className = 'tick';
            tick.style.left = Math.round(xOf(value)) + 'px';
            tick.style.top = '24px';
            ticks.appendChild(tick);
        }
    }
}

/**
 * The track bar's description, where `control` is one.
 * @param {PageControl} control
 * @returns {Boundary.TrackBarDescription | null}
 */
function trackBarOf(control) {
    return control.desc.kind === 'trackbar' ? control.desc : null;
}

/**
 * A press on the track bar `element` (or, by a finger, beside it): the thumb taken follows the
 * pointer, kept where the pointer took it; a press on the channel moves a page towards it, as
 * on the desktop. A finger takes the thumb within half a finger's size of its middle.
 * @param {HTMLElement} element
 * @param {PointerEvent} event
 */
function pressTrackBar(element, event) {
    const control = controlWithId(Number(element.dataset.id));
    const desc = trackBarOf(control);
    if (!desc || !desc.enabled || event.button !== 0) {
        return;
    }
    element.focus({preventScroll: true});
    const {span, length, xOf} = trackBarGeometry(desc);
    const cssPerPixel = element.getBoundingClientRect().width / desc.width;
    /** @param {PointerEvent} e */
    const localX = e => {
        const box = element.getBoundingClientRect();
        return (e.clientX - box.left) * desc.width / box.width;
    };
    const taken = localX(event) - xOf(desc.position);
    const grip = event.pointerType === 'mouse' ? 6 : Math.max(6, FINGER_SIZE / 2 / cssPerPixel);
    if (Math.abs(taken) > grip) {
        const page = taken > 0 ? desc.page : -desc.page;
        program?.moveTrackBar(control.id, desc.position + page);
        event.preventDefault();
        return;
    }
    element.setPointerCapture(event.pointerId);
    /** @param {PointerEvent} e */
    const follow = e => {
        const x = localX(e) - taken;
        const position = desc.minimum + Math.round((x - TRACK_MARGIN) * span / length);
        program?.moveTrackBar(control.id, position);
    };
    const end = () => {
        element.removeEventListener('pointermove', follow);
        element.removeEventListener('pointerup', end);
        element.removeEventListener('pointercancel', end);
    };
    element.addEventListener('pointermove', follow);
    element.addEventListener('pointerup', end);
    element.addEventListener('pointercancel', end);
    event.preventDefault();
}
