// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Images: a picture, a drawing surface (a canvas with exactly the program's pixels), and the
// bitmap buttons' glyphs. The pixels come as red, green, blue and opacity bytes in a view of
// the program's memory, good only during the call.

/**
 * @param {PageControl} control
 * @param {Boundary.ImageDescription} desc
 */
function showImage(control, desc) {
    if (desc.surfaceWidth > 0 && !control.surface) {
        control.surface = document.createElement('canvas');
        control.surface.width = desc.surfaceWidth;
        control.surface.height = desc.surfaceHeight;
        control.surface.className = 'surface';
        control.element.appendChild(control.surface);
    }
    nameImage(control);
}

/**
 * An image's picture; none where `rgba` is empty.
 * @param {number} id
 * @param {number} width
 * @param {number} height
 * @param {Uint8Array} rgba
 */
function picture(id, width, height, rgba) {
    const control = controlWithId(id);
    if (control.picture) {
        control.picture.remove();
        control.picture = null;
    }
    if (rgba.length === 0) {
        return;
    }
    control.picture = document.createElement('canvas');
    control.picture.width = width;
    control.picture.height = height;
    const pixels = new ImageData(new Uint8ClampedArray(rgba), width, height);
    canvasContext(control.picture).putImageData(pixels, 0, 0);
    control.element.prepend(control.picture);
}

/**
 * A bitmap button's glyph, which holds the enabled and the disabled image side by side; the
 * colour of its bottom-left pixel is transparent. None where `rgba` is empty.
 * @param {number} id
 * @param {number} width
 * @param {number} height
 * @param {Uint8Array} rgba
 */
function glyph(id, width, height, rgba) {
    const control = controlWithId(id);
    control.glyph = null;
    if (rgba.length > 0) {
        const pixels = new Uint8ClampedArray(rgba);
        const key = (height - 1) * width * 4;
        for (let i = 0; i < pixels.length; i += 4) {
            if (pixels[i] === pixels[key] && pixels[i + 1] === pixels[key + 1] &&
                pixels[i + 2] === pixels[key + 2]) {
                pixels[i + 3] = 0;
            }
        }
        control.glyph = new ImageData(pixels, width, height);
    }
    showGlyph(control);
}

/** @param {PageControl} control */
function showGlyph(control) {
    const element = control.element;
    if (!control.glyph) {
        element.replaceChildren();
        return;
    }
    const half = control.glyph.width / 2;
    const canvas = /** @type {HTMLCanvasElement} */ (
        element.firstChild || element.appendChild(document.createElement('canvas')));
    canvas.width = half;
    canvas.height = control.glyph.height;
    canvasContext(canvas).putImageData(control.glyph, control.desc.enabled ? 0 : -half, 0);
}

/**
 * New drawing on a surface: `rgba` mirrors the whole surface in the program's memory; only
 * the changed part is put.
 * @param {number} id
 * @param {number} width
 * @param {number} height
 * @param {Uint8Array} rgba
 * @param {number} left
 * @param {number} top
 * @param {number} changedWidth
 * @param {number} changedHeight
 */
function surfacePixels(id, width, height, rgba, left, top, changedWidth, changedHeight) {
    const control = controlWithId(id);
    if (!control.surface) {
        return;
    }
    const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
    canvasContext(control.surface)
        .putImageData(
            new ImageData(pixels, width, height), 0, 0, left, top, changedWidth, changedHeight);
    noteTime(lastSurfaceChange);
}

/**
 * @param {HTMLCanvasElement} canvas
 * @returns {CanvasRenderingContext2D}
 */
function canvasContext(canvas) {
    const context = canvas.getContext('2d');
    if (!context) {
        throw new Error('no 2d context');
    }
    return context;
}
