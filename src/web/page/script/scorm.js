// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The learning platform: in the SCORM 1.2 package the page is the package's one SCO. As the page
// loads, it finds the platform's API object (in the frames above it, then above the window that
// opened it) and opens the session: the lesson is under way ("incomplete") unless it was done
// before, and the score runs from 0 to 100. reportProgress tells the platform the learner's
// progress, committing what changed, and resumeState gives what it kept of earlier sessions.
// When the page goes, the session time and "suspend" (a later launch goes on from here) close
// the session, once. Only the package's page has this module, and it wires itself up.
//
// The platform never reaches the learner: where it is missing (the package's files opened as a
// plain page), refuses a call or throws, the program runs as it does without it, and the
// console has one warning, the first.

// The longest suspend data SCORM 1.2 allows (cmi.suspend_data, CMIString4096).
const SUSPEND_DATA_LENGTH = 4096;

const scormSession = {
    /** @type {ScormApi | null} */
    api: null,
    warned: false,
    finished: false,
    // When the session began (performance.now()).
    began: 0,
    completed: false,
    /** @type {ScormResume | null} */
    resume: null,
    /**
     * The values the platform took, by their elements: a value is set again only when it
     * changes.
     * @type {Map<string, string>}
     */
    taken: new Map(),
};

/**
 * The console's one warning about the platform, which says `what` went wrong.
 * @param {string} what
 */
function platformFault(what) {
    if (!scormSession.warned) {
        scormSession.warned = true;
        console.warn('Kordalin: ' + what + '.');
    }
}

/**
 * The SCORM 1.2 API of `start` or of a frame above it, else null. A frame of another origin,
 * whose properties the page may not read, is passed over.
 * @param {Window | null} start
 * @returns {ScormApi | null}
 */
function scormApiAbove(start) {
    for (let frame = start; frame; frame = frame.parent === frame ? null : frame.parent) {
        try {
            const api = frame.API;
            if (api && typeof api.LMSInitialize === 'function') {
                return api;
            }
        } catch (error) {
            // Another origin's frame: the search goes on above it.
        }
    }
    return null;
}

/**
 * The platform's answer to a call, or null where the call threw.
 * @param {ScormApi} api
 * @param {keyof ScormApi} name
 * @param {string[]} args
 * @returns {string | null}
 */
function callPlatform(api, name, ...args) {
    try {
        return String(/** @type {Function} */ (api[name]).apply(api, args));
    } catch (error) {
        platformFault(
            'the learning platform failed in ' + name + ' (' + error + '); the program goes on');
        return null;
    }
}

/**
 * Whether the platform did what `name` asks (it answers "true"); nothing is asked of a platform
 * that did not open the session.
 * @param {'LMSInitialize' | 'LMSSetValue' | 'LMSCommit' | 'LMSFinish'} name
 * @param {string[]} args
 * @returns {boolean}
 */
function platformDoes(name, ...args) {
    const api = scormSession.api;
    if (!api) {
        return false;
    }
    const answer = callPlatform(api, name, ...args);
    if (answer === 'true') {
        return true;
    }
    if (answer !== null) {
        platformFault(
            'the learning platform refused ' + name + '(' + (args[0] ?? '') +
            '); the program goes on');
    }
    return false;
}

/**
 * The platform's value of `element`; empty where it has none.
 * @param {string} element
 * @returns {string}
 */
function platformValue(element) {
    const api = scormSession.api;
    return (api && callPlatform(api, 'LMSGetValue', element)) ?? '';
}

/**
 * Sets `element` to `value` where the platform does not have it yet; whether it was asked to.
 * @param {string} element
 * @param {string} value
 * @returns {boolean}
 */
function setPlatformValue(element, value) {
    if (scormSession.taken.get(element) === value) {
        return false;
    }
    if (platformDoes('LMSSetValue', element, value)) {
        scormSession.taken.set(element, value);
    }
    return true;
}

function beginScormSession() {
    const api = scormApiAbove(window) || scormApiAbove(window.opener);
    if (!api) {
        platformFault('no learning platform (SCORM 1.2 API) found; the program runs without one');
        return;
    }
    scormSession.api = api;
    if (!platformDoes('LMSInitialize', '')) {
        scormSession.api = null;
        return;
    }
    scormSession.began = performance.now();
    const status = platformValue('cmi.core.lesson_status');
    scormSession.completed = status === 'completed' || status === 'passed';
    scormSession.resume = {
        suspendData: platformValue('cmi.suspend_data'),
        lessonLocation: platformValue('cmi.core.lesson_location'),
    };
    if (!scormSession.completed) {
        setPlatformValue('cmi.core.lesson_status', 'incomplete');
    }
    setPlatformValue('cmi.core.score.min', '0');
    setPlatformValue('cmi.core.score.max', '100');
    platformDoes('LMSCommit', '');
}

/**
 * Tells the platform the learner's progress: the score is the share of diagrams seen in whole
 * percent (rounded down, so 100 means all of them), the lesson is completed once every diagram
 * has been seen; what changed is committed.
 * @param {ScormProgress} progress
 */
function reportProgress(progress) {
    if (!scormSession.api || scormSession.finished) {
        return;
    }
    const {seenCount, total, chapter, suspendData} = progress;
    const changes = [];
    if (total > 0) {
        const seen = Math.min(Math.max(0, seenCount), total);
        changes.push(
            setPlatformValue('cmi.core.score.raw', String(Math.floor(100 * seen / total))));
        if (seen === total && !scormSession.completed) {
            scormSession.completed = true;
            changes.push(setPlatformValue('cmi.core.lesson_status', 'completed'));
        }
    }
    changes.push(setPlatformValue('cmi.core.lesson_location', String(chapter)));
    if (suspendData.length <= SUSPEND_DATA_LENGTH) {
        changes.push(setPlatformValue('cmi.suspend_data', suspendData));
    } else {
        platformFault('the suspend data is longer than SCORM 1.2 allows and was not reported');
    }
    if (changes.includes(true)) {
        platformDoes('LMSCommit', '');
    }
}

/**
 * What the platform kept of the learner's earlier sessions; null without a platform.
 * @returns {ScormResume | null}
 */
function resumeState() {
    return scormSession.api ? scormSession.resume : null;
}

function endScormSession() {
    if (!scormSession.api || scormSession.finished) {
        return;
    }
    scormSession.finished = true;
    setPlatformValue(
        'cmi.core.session_time', scormTimespan(performance.now() - scormSession.began));
    setPlatformValue('cmi.core.exit', 'suspend');
    platformDoes('LMSCommit', '');
    platformDoes('LMSFinish', '');
}

testApi.scorm = {
    report: reportProgress,
    resumeState
};
window.addEventListener('pagehide', endScormSession);
beginScormSession();
