// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Fit and scale: the window (its caption bar above the stage) whole and centred in the browser's
// area, re-fitted whenever that area, the device pixel ratio or the kind of pointer changes.

// The caption bar's height in CSS pixels: a finger needs a taller close button.
const CAPTION_BAR_HEIGHT = {
    mouse: 28,
    finger: 44
};
// The least share of the room, in its limiting dimension, that a whole factor must fill; below
// it the stage fills the room instead.
const LEAST_WHOLE_SHARE = 0.75;
// A phone, as opposed to a tablet, has a shorter screen side below this many CSS pixels.
const PHONE_SCREEN_SIDE = 600;
// The printable area of an A4 page in landscape within the print style sheet's 10 mm margins,
// in CSS pixels (96 to the inch).
const PRINTABLE = {
    width: 277 / 25.4 * 96,
    height: 190 / 25.4 * 96
};

// Device pixels per stage pixel, as the stage is shown now: a whole number, or where the
// stage fills the room any number (surface.js draws its pixels by it).
let stageFactor = 1;

const fingerPointer = matchMedia('(pointer: coarse)');

/**
 * The device pixels per stage pixel for a `width` x `height` stage in a room of `roomWidth` x
 * `roomHeight` device pixels: the largest whole number that fits where it fills at least three
 * quarters of the limiting dimension, else exactly as much as fits.
 * @param {number} roomWidth
 * @param {number} roomHeight
 * @param {number} width
 * @param {number} height
 */
function stageFactorFor(roomWidth, roomHeight, width, height) {
    const fits = Math.max(Math.min(roomWidth / width, roomHeight / height), 1 / 64);
    // A little slack: the ratio the browser gives is rounded.
    const whole = Math.floor(fits * (1 + 1e-6));
    return whole >= LEAST_WHOLE_SHARE * fits ? whole : fits;
}

// The stage at `stageFactor` device pixels per stage pixel, the window on whole device pixels:
// every surface pixel is a block of them. A phone held upright also says to turn it.
function fit() {
    const form = forms.get(activeFormId);
    if (!form) {
        return;
    }
    const width = form.desc.clientWidth;
    const height = form.desc.clientHeight;
    const ratio = window.devicePixelRatio || 1;
    const fullScreen = document.fullscreenElement === document.documentElement;
    // The layout viewport without scroll bars, which a pinch zoom leaves as it is.
    const room = document.documentElement.getBoundingClientRect();
    const bar = fullScreen ?
        0 :
        Math.round(CAPTION_BAR_HEIGHT[fingerPointer.matches ? 'finger' : 'mouse'] * ratio);
    const roomWidth = Math.floor(room.width * ratio);
    let roomHeight = Math.floor(room.height * ratio) - bar;
    let factor = stageFactorFor(roomWidth, roomHeight, width, height);
    const upright =
        room.height > room.width && Math.min(screen.width, screen.height) < PHONE_SCREEN_SIDE;
    turnHint.hidden = fullScreen || !upright || Number.isInteger(factor);
    if (!turnHint.hidden) {
        roomHeight -= Math.ceil(turnHint.getBoundingClientRect().height * ratio);
        factor = stageFactorFor(roomWidth, roomHeight, width, height);
    }
    stageFactor = factor;
    const shownWidth = width * factor;
    const shownHeight = height * factor;
    const left = Math.floor((roomWidth - shownWidth) / 2);
    const top = Math.floor((roomHeight - shownHeight) / 2);
    // Layout may round where it places a box (to a 64th of a CSS pixel); a transform does not:
    // the window and the stage in it are placed by transforms, on whole device pixels. The
    // stage is scaled by its zoom, which lays out its canvases in whole device pixels: under a
    // scaling transform the browser would draw them resampled, in parts.
    /** @param {number} devicePixels */
    const css = devicePixels => devicePixels / ratio + 'px';
    app.style.transform = 'translate(' + css(left) + ', ' + css(top) + ')';
    app.style.width = css(shownWidth);
    app.style.height = css(bar + shownHeight);
    // The bar reaches under the stage, which covers what layout rounds up.
    captionBar.style.height = css(bar + 1);
    stageBox.style.transform = 'translateY(' + css(bar) + ')';
    stageBox.style.width = css(Math.ceil(shownWidth));
    stageBox.style.height = css(Math.ceil(shownHeight));
    stage.style.setProperty('zoom', String(factor / ratio));
    turnHint.style.top = css(top + bar + shownHeight);
    fitPrint(width, height);
    document.body.classList.toggle('full-screen', fullScreen);
    showPixels();
}

/**
 * Printed, the stage alone fills the printable area of the page (the print style sheet reads
 * these).
 * @param {number} width
 * @param {number} height
 */
function fitPrint(width, height) {
    const scale =
        Math.floor(1000 * Math.min(PRINTABLE.width / width, PRINTABLE.height / height)) / 1000;
    stageBox.style.setProperty('--print-width', width * scale + 'px');
    stageBox.style.setProperty('--print-height', height * scale + 'px');
    stage.style.setProperty('--print-scale', String(scale));
}

// The ratio changes without a resize where a window moves to another screen.
function refitOnRatioChange() {
    matchMedia('(resolution: ' + window.devicePixelRatio + 'dppx)')
        .addEventListener('change', () => {
            fit();
            refitOnRatioChange();
        }, {once: true});
}

// The page is fitted again whenever its area changes (a resize, a zoom, a rotation, scroll bars
// coming and going, full screen), its ratio or its pointer.
function refitOnChanges() {
    new ResizeObserver(fit).observe(document.documentElement);
    refitOnRatioChange();
    fingerPointer.addEventListener('change', fit);
    document.addEventListener('fullscreenchange', fit);
}
