// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The learner's progress: which diagrams they have seen to their last picture (the program
// says when) and the chapter they were in last. It is kept on the device in the browser's
// storage, one key, where the browser lets the page have it; blocked or full storage is simply
// not used. Another keeper (a learning platform) uses the same interface, `progress`:
//
//   progress.all()              every diagram's id ("3/Stufenindexfaser"), in the menu's order
//   progress.seen()             the ids seen, in that order
//   progress.location()         the chapter the learner was in last; 0: none yet
//   progress.state()            {seen, location}, as the two above
//   progress.subscribe(f)       f(state) after every change; returns the call that ends it
//   progress.restore(state)     takes over a state (ids the program does not have are left
//                               out) and tells every subscriber, the device's storage too
//   progress.encode(state)      a short text of the state: "K1/3/1-7-0-0-0-0." (the version,
//                               the location, for each chapter in order the diagrams seen as
//                               bits in hexadecimal, the first diagram the lowest bit, and a
//                               closing full stop); far below 4,096 characters
//   progress.decode(text)       the state of such a text; null, with one console warning, for
//                               a text that is not one (garbage, cut short, or written by a
//                               later version); null without one for an empty text
//
// It knows the program's diagrams, and so encodes and decodes, once keepProgress has run (as
// the page starts, before the program does).

/** @typedef {{seen: readonly string[], location: number}} ProgressState */

const PROGRESS_VERSION = 1;
const PROGRESS_KEY = 'kordalin.fortschritt';
const PROGRESS_TEXT = /^K(\d{1,9})\/(.*)$/s;
const PROGRESS_FIELDS = /^(\d{1,9})\/([0-9a-f]{1,8}(?:-[0-9a-f]{1,8})*)\.$/;

/**
 * Every diagram's id, and the chapters in order with their diagrams' ids.
 * @type {readonly string[]}
 */
let diagramIds = [];
/** @type {{number: number, ids: readonly string[]}[]} */
let progressChapters = [];
/** @type {Set<string>} */
let seenIds = new Set();
let lastChapter = 0;
/** @type {Set<(state: ProgressState) => void>} */
const progressSubscribers = new Set();

/** @param {Boundary.Place} place */
function diagramId(place) {
    return place.chapter + '/' + place.diagram;
}

/** @returns {ProgressState} */
function progressState() {
    return {seen: diagramIds.filter(id => seenIds.has(id)), location: lastChapter};
}

function tellProgress() {
    const state = progressState();
    for (const subscriber of progressSubscribers) {
        subscriber(state);
    }
}

/** @param {ProgressState} state */
function encodeProgress(state) {
    const seen = new Set(state.seen);
    const masks = progressChapters.map(
        chapter =>
            chapter.ids.reduce((mask, id, bit) => (seen.has(id) ? mask | (1 << bit) : mask), 0)
                .toString(16));
    return 'K' + PROGRESS_VERSION + '/' + state.location + '/' + masks.join('-') + '.';
}

/**
 * @param {string} text
 * @returns {ProgressState | null}
 */
function decodeProgress(text) {
    if (text === '') {
        return null;
    }
    const versioned = PROGRESS_TEXT.exec(text);
    const version = versioned ? Number(versioned[1]) : 0;
    if (versioned && version > PROGRESS_VERSION) {
        console.warn('Kordalin: the progress was kept by a later version and is left alone');
        return null;
    }
    const fields =
        versioned && version === PROGRESS_VERSION ? PROGRESS_FIELDS.exec(versioned[2]) : null;
    const location = fields ? Number(fields[1]) : -1;
    const masks = fields ? fields[2].split('-').map(mask => Number.parseInt(mask, 16)) : [];
    const fits = fields && masks.length === progressChapters.length &&
        (location === 0 || progressChapters.some(chapter => chapter.number === location)) &&
        masks.every((mask, i) => mask < 2 ** progressChapters[i].ids.length);
    if (!fits) {
        console.warn('Kordalin: the kept progress cannot be read and is left alone');
        return null;
    }
    const seen = progressChapters.flatMap(
        (chapter, i) => chapter.ids.filter((_, bit) => (masks[i] & (1 << bit)) !== 0));
    return {seen, location};
}

/** @param {ProgressState} state */
function restoreProgress(state) {
    seenIds = new Set(state.seen.filter(id => diagramIds.includes(id)));
    lastChapter =
        progressChapters.some(chapter => chapter.number === state.location) ? state.location : 0;
    tellProgress();
}

const progress = {
    all: () => diagramIds,
    seen: () => progressState().seen,
    location: () => lastChapter,
    state: progressState,
    /** @param {(state: ProgressState) => void} subscriber */
    subscribe(subscriber) {
        progressSubscribers.add(subscriber);
        return () => {
            progressSubscribers.delete(subscriber);
        };
    },
    restore: restoreProgress,
    encode: encodeProgress,
    decode: decodeProgress,
};

/**
 * The browser's storage for the page, or null where the browser does not let the page have it
 * (a sandboxed frame, a file in some browsers, storage switched off).
 * @returns {Storage | null}
 */
function deviceStorage() {
    try {
        return window.localStorage;
    } catch (error) {
        return null;
    }
}

/**
 * Learns the program's diagrams, then takes up what the device kept and keeps every change
 * there (a full storage keeps the last state it took).
 * @param {readonly Boundary.Place[]} diagrams
 */
function keepProgress(diagrams) {
    diagramIds = diagrams.map(diagramId);
    for (const place of diagrams) {
        const last = progressChapters[progressChapters.length - 1];
        if (last && last.number === place.chapter) {
            last.ids = [...last.ids, diagramId(place)];
        } else {
            progressChapters.push({number: place.chapter, ids: [diagramId(place)]});
        }
    }
    const storage = deviceStorage();
    if (!storage) {
        return;
    }
    let kept = null;
    try {
        kept = storage.getItem(PROGRESS_KEY);
    } catch (error) {
        return;
    }
    const state = kept === null ? null : decodeProgress(kept);
    if (state) {
        restoreProgress(state);
    }
    progress.subscribe(state => {
        try {
            storage.setItem(PROGRESS_KEY, encodeProgress(state));
        } catch (error) {
            // Full or blocked meanwhile: the device keeps what it had.
        }
    });
}

/** @param {Boundary.Place} place */
function diagramSeen(place) {
    const id = diagramId(place);
    if (diagramIds.includes(id) && !seenIds.has(id)) {
        seenIds.add(id);
        tellProgress();
    }
}

/**
 * The learner is in chapter `chapter` (0: none).
 * @param {number} chapter
 */
function noteChapter(chapter) {
    if (chapter !== 0 && chapter !== lastChapter) {
        lastChapter = chapter;
        tellProgress();
    }
}
