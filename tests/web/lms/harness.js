// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The learning platform as the browser tests play it. window.platform.open(setup) offers the
// SCO a SCORM 1.2 API: scorm-again's runtime, loaded with the values an earlier session left
// (setup.values), whose calls named in setup.refuse answer "false" and those in setup.raise
// throw; every call is noted in platform.calls with its arguments, its answer and its time.
// platform.launch(how, address) starts the SCO as a platform does: in a frame ("frame"), in a
// new window ("window"), or in a frame inside another origin's frame ("relay", address being
// that frame's); platform.leave() ends it (the frame removed, the window closed).

const CALLS = [
    'LMSInitialize', 'LMSFinish', 'LMSGetValue', 'LMSSetValue', 'LMSCommit', 'LMSGetLastError',
    'LMSGetErrorString', 'LMSGetDiagnostic'
];

const platform = {
    runtime: null,
    calls: [],
    frame: null,
    popup: null,

    open(setup) {
        this.runtime = new Scorm12API({autocommit: false, lmsCommitUrl: false});
        this.runtime.loadFromJSON(setup.values || {});
        const api = {};
        for (const name of CALLS) {
            api[name] = (...args) => {
                const call = {name, args, at: Date.now(), answer: null};
                this.calls.push(call);
                if ((setup.raise || []).includes(name)) {
                    throw new Error('the test platform fails in ' + name);
                }
                call.answer =
                    (setup.refuse || []).includes(name) ? 'false' : this.runtime[name](...args);
                return call.answer;
            };
        }
        window.API = api;
    },

    launch(how, address) {
        if (how === 'window') {
            this.popup = window.open(address, 'sco', 'width=1000,height=760');
            return;
        }
        this.frame = document.createElement('iframe');
        this.frame.width = '1020';
        this.frame.height = '740';
        this.frame.src = address;
        document.body.appendChild(this.frame);
    },

    // The SCO's window, once the page may read it: for "relay" the frame in the other origin's.
    sco() {
        const launched = this.popup || (this.frame && this.frame.contentWindow);
        /** `reach()`, or null where it is not there or of another origin. */
        const readable = reach => {
            try {
                const candidate = reach();
                return candidate && candidate.document ? candidate : null;
            } catch (error) {
                return null;
            }
        };
        return readable(() => launched) || readable(() => launched && launched.frames[0]);
    },

    leave() {
        if (this.popup) {
            this.popup.close();
        } else {
            this.frame.remove();
        }
    },

    // The calls of `name`, and what the runtime holds of `element` as the platform stores it.
    named(name) {
        return this.calls.filter(call => call.name === name);
    },
    stored(element) {
        return element.split('.').slice(1).reduce((value, key) => value[key], this.runtime.cmi);
    },
};
window.platform = platform;
