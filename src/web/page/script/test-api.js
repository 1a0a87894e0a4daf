// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's test API (the README's "The page's test API"): what tests and tools see of the
// page as window.kordalin, with the stepped clock that ?clock=stepped gives. The page itself
// never reads it.

// When a button was last pressed and the surfaces last changed, in the page's and in the
// program's time (tests measure an animation's pace by them).
const lastPress = {
    wall: 0,
    program: 0
};
const lastSurfaceChange = {
    wall: 0,
    program: 0
};

/** @param {{wall: number, program: number}} moment */
function noteTime(moment) {
    moment.wall = performance.now();
    moment.program = program ? program.programTime() : 0;
}

/** @type {KordalinTestApi} */
const testApi = {
    ready: false,
    firstScreen: 0,
    lastPress,
    lastSurfaceChange,
    advance: ms => program?.advance(ms),
    programTime: () => (program ? program.programTime() : 0),
    timersRunning: () => Boolean(program?.timersRunning()),
    memorySize: () => (program ? program.memorySize() : 0),
    teachingState: () => (program ? program.teachingState() : {paused: false, speed: 1}),
    place: () => shownPlace,
    progress,
    showTestPattern,
};

// A checkerboard of single black and white pixels on the shown form's drawing surfaces, drawn
// as the program's drawings are: how the page shows a surface's pixels can be seen in it.
function showTestPattern() {
    for (const control of controls.values()) {
        const surface = control.formId === activeFormId ? control.surface : null;
        if (!surface) {
            continue;
        }
        const {width, height} = surface.source;
        const rgba = new Uint8Array(width * height * 4);
        for (let y = 0; y < height; ++y) {
            for (let x = 0; x < width; ++x) {
                const at = (y * width + x) * 4;
                rgba.fill((x + y) % 2 ? 255 : 0, at, at + 3);
                rgba[at + 3] = 255;
            }
        }
        surfacePixels(control.id, width, height, rgba, 0, 0, width, height);
    }
}

// The first screen is up with the next frame (the start-up benchmark reads it).
function noteFirstScreen() {
    if (!testApi.firstScreen) {
        requestAnimationFrame(() => {
            testApi.firstScreen = performance.now();
        });
    }
}
