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
};

// The first screen is up with the next frame (the start-up benchmark reads it).
function noteFirstScreen() {
    if (!testApi.firstScreen) {
        requestAnimationFrame(() => {
            testApi.firstScreen = performance.now();
        });
    }
}
