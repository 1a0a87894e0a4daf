# SPDX-FileCopyrightText: 2026 The Kordalin team
# SPDX-License-Identifier: GPL-3.0-or-later
"""The stage as the browser shows it: where the window and its controls lie in the viewport, and
how a one-pixel checkerboard on the drawing surface comes out in a screenshot (whole blocks of
device pixels, or where the stage fills the room, black and white alone)."""

import math

SURFACE = (792, 573)
TURN_HINT = "Für die beste Darstellung das Gerät quer halten."

# The viewport (as whole CSS pixels, and its area as the device pixels make it), the window, the
# shown form's controls and its surface's view, in CSS pixels ([left, top, right, bottom]); each
# control also with its size on the form.
GEOMETRY = """
const box = e => { const r = e.getBoundingClientRect(); return [r.left, r.top, r.right, r.bottom]; };
const root = document.documentElement;
const layer = [...document.querySelectorAll('#stage > .form')].find(f => !f.hidden);
const controls = [...layer.children].filter(e => !e.hidden).map(e => ({
    name: e.dataset.name, kind: e.classList[0], box: box(e),
    size: [parseFloat(e.style.width), parseFloat(e.style.height)]}));
const view = layer.querySelector('[data-name="Image1"] canvas.view');
const hint = document.getElementById('turn-hint');
const area = root.getBoundingClientRect();
return {
    ratio: devicePixelRatio, room: [root.clientWidth, root.clientHeight],
    area: [area.width, area.height],
    scroll: [root.scrollWidth, root.scrollHeight], inner: [innerWidth, innerHeight],
    app: box(document.getElementById('app')), bar: box(document.getElementById('caption-bar')),
    close: box(document.getElementById('close')), stage: box(document.getElementById('stage-box')),
    form: [parseFloat(layer.style.width), parseFloat(layer.style.height)], controls,
    view: view && {box: box(view), width: view.width, height: view.height},
    hint: hint.hidden ? null : {box: box(hint), text: hint.textContent},
};
"""

# Reads the screenshot (arguments[0], a PNG as base64) within the view's device pixels
# (arguments[1]: left, top, width, height), leaving out the other controls' device rectangles
# (arguments[4]): at a whole factor (arguments[2]) every pixel must be its block's colour of the
# checkerboard; where the stage fills the room (arguments[2] 0, arguments[3] the factor), away
# from the view's edge, black or white alone, in runs along each row and column as long as
# nearest-neighbour sampling makes them. Answers the pixels checked and the first faults.
CHECKERBOARD = """
const [png, [left, top, width, height], whole, factor, covered, done] = arguments;
(async () => {
    const bytes = Uint8Array.from(atob(png), c => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}),
        {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const inset = whole ? 0 : 1;
    const free = (x, y) => x >= left + inset && x < left + width - inset &&
        y >= top + inset && y < top + height - inset &&
        !covered.some(([l, t, r, b]) => x >= l && x < r && y >= t && y < b);
    const faults = [];
    let checked = 0;
    let wrong = 0;
    const fault = (what) => { ++wrong; if (faults.length < 5) faults.push(what); };
    const value = (x, y) => {
        const at = (y * bitmap.width + x) * 4;
        const [r, g, b] = pixels.subarray(at, at + 3);
        return r === g && g === b && (r === 0 || r === 255) ? r : -1;
    };
    const longest = factor < 1 ? 2 : Math.ceil(factor);
    const shortest = factor < 1 ? 1 : Math.floor(factor);
    // A run of one colour along a line; only runs with free pixels on both ends count.
    const runs = (length, at, line) => {
        let start = 0;
        for (let i = 1; i <= length; ++i) {
            if (i < length && at(i) !== -1 && at(i) === at(start)) continue;
            const run = i - start;
            if (start > 0 && i < length && (run < shortest || run > longest)) {
                fault(line + ' has a run of ' + run + ' at ' + start);
            }
            start = i;
        }
    };
    for (let y = top; y < top + height; ++y) {
        for (let x = left; x < left + width; ++x) {
            if (!free(x, y)) continue;
            ++checked;
            const shown = value(x, y);
            const expected = whole ?
                ((Math.floor((x - left) / whole) + Math.floor((y - top) / whole)) % 2 ? 255 : 0) :
                shown;
            if (shown === -1 || shown !== expected) {
                const at = (y * bitmap.width + x) * 4;
                fault([x, y, Array.from(pixels.subarray(at, at + 3)), expected]);
            }
        }
        if (!whole) {
            // Runs along this row between the covered parts.
            let x = left;
            while (x < left + width) {
                while (x < left + width && !free(x, y)) ++x;
                const from = x;
                while (x < left + width && free(x, y)) ++x;
                runs(x - from, i => value(from + i, y), 'row ' + y);
            }
        }
    }
    if (!whole) {
        for (let x = left; x < left + width; ++x) {
            let y = top;
            while (y < top + height) {
                while (y < top + height && !free(x, y)) ++y;
                const from = y;
                while (y < top + height && free(x, y)) ++y;
                runs(y - from, i => value(x, from + i), 'column ' + x);
            }
        }
    }
    if (wrong > faults.length) faults.push('and ' + (wrong - faults.length) + ' more');
    done({checked, faults, size: [bitmap.width, bitmap.height]});
})().catch(error => done({checked: 0, faults: [String(error)], size: null}));
"""


def geometry(browser):
    return browser.js(GEOMETRY)


def device_rect(box, ratio):
    """A CSS box as the device pixels it covers, whole or in part: [left, top, right, bottom]."""
    return [math.floor(box[0] * ratio + 1e-3), math.floor(box[1] * ratio + 1e-3),
            math.ceil(box[2] * ratio - 1e-3), math.ceil(box[3] * ratio - 1e-3)]


def grown(rect):
    return [rect[0] - 1, rect[1] - 1, rect[2] + 1, rect[3] + 1]


def inside(box, room, slack=0.01):
    return (box[0] >= -slack and box[1] >= -slack and box[2] <= room[0] + slack and
            box[3] <= room[1] + slack)


def checkerboard_faults(browser, shown, whole):
    """Shows the checkerboard and reads it back from a screenshot: the faults found (empty when
    every pixel checked is right), at `whole` device pixels per surface pixel or, where it is
    None, at the stage's filling factor."""
    browser.js("window.kordalin.showTestPattern()")
    browser.next_frame()
    ratio = shown["ratio"]
    view = shown["view"]
    left, top = round(view["box"][0] * ratio), round(view["box"][1] * ratio)
    factor = view["width"] / SURFACE[0]
    # The controls on the surface hide it, to a device pixel around them (their borders).
    covered = [grown(device_rect(c["box"], ratio)) for c in shown["controls"]
               if c["name"] != "Image1"]
    result = browser.driver.execute_async_script(
        CHECKERBOARD, browser.screenshot(), [left, top, view["width"], view["height"]],
        whole or 0, factor, covered)
    faults = list(result["faults"])
    if result["checked"] < view["width"] * view["height"] // 2:
        faults.append("only %d device pixels checked" % result["checked"])
    return faults
