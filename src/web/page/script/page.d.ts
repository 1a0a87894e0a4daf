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
    // The bytes of the program's memory, as large as it has grown.
    memorySize(): number;
    teachingState(): Boundary.TeachingState;
    // The place the program shows, as it last told the page.
    place(): Boundary.Place;
    // The learner's progress (progress.js).
    progress: typeof progress;
    // A checkerboard of single black and white pixels on the shown form's drawing surfaces.
    showTestPattern(): void;
    // The SCORM package's page only: its reports to the learning platform (scorm.js).
    scorm?: {report(progress: ScormProgress): void; resumeState(): ScormResume | null};
}

// The QR code encoder from npm (uqr), built into the page script.
declare const uqr: {
    encode(text: string, options: {ecc: 'L'|'M'|'Q'|'H', border: number}):
        {size: number, data: boolean[][]};
};

// The page's first script (guard.js): told that the page script runs, and why the program
// failed to start, it shows the sentence for the cause.
interface KordalinStart {
    running(): void;
    failed(error: unknown): void;
}

// The learner's progress as the learning platform is told it: `seenCount` of the `total`
// diagrams have been seen, the learner is in `chapter`, and `suspendData` is the page's own
// record of it (at most 4,096 characters).
interface ScormProgress {
    seenCount: number;
    total: number;
    chapter: number;
    suspendData: string;
}

// What the learning platform kept of the learner's earlier sessions: the suspend data and the
// learner's place (cmi.suspend_data, cmi.core.lesson_location), empty where it has none.
interface ScormResume {
    suspendData: string;
    lessonLocation: string;
}

// The learning platform's SCORM 1.2 API, as far as the SCORM package's page calls it; its
// answers are strings ("true", "false", a value), though some platforms answer booleans.
interface ScormApi {
    LMSInitialize(empty: ''): unknown;
    LMSFinish(empty: ''): unknown;
    LMSGetValue(element: string): unknown;
    LMSSetValue(element: string, value: string): unknown;
    LMSCommit(empty: ''): unknown;
}

interface Window {
    kordalin: KordalinTestApi;
    kordalinStart?: KordalinStart;
    // A learning platform's frame holds its SCORM 1.2 API here.
    API?: ScormApi;
    webkitAudioContext?: typeof AudioContext;
}
