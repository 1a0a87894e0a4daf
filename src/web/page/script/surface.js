// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Images: a picture, a drawing surface, and the bitmap buttons' glyphs. The pixels come as red,
// green, blue and opacity bytes in a view of the program's memory, good only during the call.
// A picture's and a surface's pixels are kept in a canvas of exactly the program's pixels and
// shown by a canvas of the device pixels they cover, drawn here block by block, so that the
// browser shows it as it is and never resamples it.

/**
 * @param {PageControl} control
 * @param {Boundary.ImageDescription} desc
 */
function showImage(control, desc) {
    if (desc.surfaceWidth > 0 && !control.surface) {
        control.surface = pixelView(desc.surfaceWidth, desc.surfaceHeight);
        control.surface.source.classList.add('surface');
        control.element.append(control.surface.source, control.surface.view);
        sizeView(control.surface, viewFactor(control));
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
        control.picture.source.remove();
        control.picture.view.remove();
        control.picture = null;
    }
    if (rgba.length === 0) {
        return;
    }
    const pixels = pixelView(width, height);
    const image = new ImageData(new Uint8ClampedArray(rgba), width, height);
    canvasContext(pixels.source).putImageData(image, 0, 0);
    control.element.prepend(pixels.source, pixels.view);
    control.picture = pixels;
    sizeView(pixels, viewFactor(control));
}

/**
 * A canvas for `width` x `height` of the program's pixels and its view, as yet without pixels.
 * @param {number} width
 * @param {number} height
 * @returns {PixelView}
 */
function pixelView(width, height) {
    const source = document.createElement('canvas');
    source.width = width;
    source.height = height;
    source.className = 'source';
    const view = document.createElement('canvas');
    view.className = 'view';
    view.width = view.height = 0;
    return {source, view};
}

/**
 * Device pixels per pixel for the views of `control`: the stage's on the form the user sees,
 * none on the others.
 * @param {PageControl} control
 */
function viewFactor(control) {
    return control.formId === activeFormId ? stageFactor : 0;
}

/**
 * The view of `pixels` at `factor` device pixels per pixel, drawn anew where its size changed;
 * at 0 it keeps no pixels (the forms the user does not see).
 * @param {PixelView} pixels
 * @param {number} factor
 */
function sizeView(pixels, factor) {
    const {source, view} = pixels;
    const width = Math.round(source.width * factor);
    const height = Math.round(source.height * factor);
    if (factor > 0) {
        view.style.width = width / factor + 'px';
        view.style.height = height / factor + 'px';
    }
    if (view.width !== width || view.height !== height) {
        view.width = width;
        view.height = height;
        drawView(pixels, 0, 0, source.width, source.height);
    }
}

/**
 * Draws the part `left`, `top`, `width` x `height` of the program's pixels into the view: each
 * device pixel takes the colour of the pixel nearest to its middle, so that at a whole factor
 * each pixel is a block of whole device pixels.
 * @param {PixelView} pixels
 * @param {number} left
 * @param {number} top
 * @param {number} width
 * @param {number} height
 */
function drawView(pixels, left, top, width, height) {
    const {source, view} = pixels;
    if (view.width === 0 || view.height === 0) {
        return;
    }
    const scaleX = view.width / source.width;
    const scaleY = view.height / source.height;
    const x = Math.floor(left * scaleX);
    const y = Math.floor(top * scaleY);
    const context = canvasContext(view);
    context.imageSmoothingEnabled = false;
    context.save();
    context.beginPath();
    context.rect(
        x, y, Math.ceil((left + width) * scaleX) - x, Math.ceil((top + height) * scaleY) - y);
    context.clip();
    context.drawImage(source, 0, 0, view.width, view.height);
    context.restore();
}

// The pictures and surfaces of the form the user sees at the stage's factor; the others keep
// no pixels in their views.
function showPixels() {
    for (const control of controls.values()) {
        for (const pixels of [control.picture, control.surface]) {
            if (pixels) {
                sizeView(pixels, viewFactor(control));
            }
        }
    }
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
    canvasContext(control.surface.source)
        .putImageData(
            new ImageData(pixels, width, height), 0, 0, left, top, changedWidth, changedHeight);
    drawView(control.surface, left, top, changedWidth, changedHeight);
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
