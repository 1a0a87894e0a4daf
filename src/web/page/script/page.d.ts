// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// What the page script adds to the browser's globals, and the older name of one it uses.

// The page's test API: what tests and tools see of the page (test-api.js).
interface KordalinTestApi {
    // The program has started.
    ready: boolean;
    // When the first screen was up (performance.now()), for the start-up benchmark; 0 before.
    firstScreen: number;
    // When a button was last pressed and the surfaces last changed: in the page's time
    // (performance.now()) and in the program's.
    readonly lastPress: {wall: number; program: number};
    readonly lastSurfaceChange: {wall: number; program: number};
    // Lets `ms` milliseconds pass on the stepped clock (?clock=stepped).
    advance(ms: number): void;
    programTime(): number;
    // Whether any timer runs: an animation has ended when none does.
    timersRunning(): boolean;
    teachingState(): Boundary.TeachingState;
    // A checkerboard of single black and white pixels on the shown form's drawing surfaces.
    showTestPattern(): void;
}

interface Window {
    kordalin: KordalinTestApi;
    webkitAudioContext?: typeof AudioContext;
}
