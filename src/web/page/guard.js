// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's first script: where the program cannot start, it shows the one sentence that says
// why and what helps. It runs before everything else and in the oldest JavaScript, so that it
// also speaks where the rest cannot run: a browser too old for the page script, a page cut
// short or damaged (its scripts never run, or not to their end). The page script tells it that
// it runs (kordalinStart.running) and why the program failed to start (kordalinStart.failed).
// The page script begins with it too, for a folder whose file of it is missing.
(function() {
'use strict';
if (window.kordalinStart) {
    return;
}
var SENTENCES = {
    tooOld: 'Dieser Browser ist zu alt für Kordalin; bitte Kordalin in einem aktuellen ' +
        'Browser öffnen.',
    switchedOff: 'Dieser Browser führt kein WebAssembly aus, das Kordalin braucht – ' +
        'vermutlich hat es ein Schutzmodus (etwa der Sperrmodus) oder eine Richtlinie ' +
        'abgeschaltet; bitte WebAssembly für diese Seite erlauben oder die Zuständigen für ' +
        'das Gerät fragen.',
    policy: 'Die Sicherheitsrichtlinie, mit der diese Seite ausgeliefert wird, verbietet ' +
        'das WebAssembly, das Kordalin braucht; bitte den Betreiber der Seite bitten, es zu ' +
        'erlauben („wasm-unsafe-eval“), oder kordalin.html herunterladen und direkt öffnen.',
    damagedFile: 'Die Datei kordalin.html ist unvollständig oder beschädigt; bitte sie neu ' +
        'herunterladen oder kopieren.',
    damagedFolder: 'Eine Datei von Kordalin fehlt oder ist beschädigt; bitte die Seite ' +
        'neu laden und, hilft das nicht, den Ordner vollständig neu auf den Server kopieren.',
};
var running = false;
var refused = false;

// The policy's refusal of WebAssembly, which some browsers report only as an event.
document.addEventListener('securitypolicyviolation', function(event) {
    if (/eval/.test(event.blockedURI) || /eval/.test(event.sample)) {
        refused = true;
    }
});

// The page script's syntax came with the browsers that know String.replaceAll.
function tooOld() {
    return !('replaceAll' in String.prototype);
}

/**
 * @param {unknown} error
 * @returns {keyof typeof SENTENCES}
 */
function cause(error) {
    if (tooOld()) {
        return 'tooOld';
    }
    if (typeof WebAssembly !== 'object') {
        return 'switchedOff';
    }
    if (refused || /Content.Security.Policy|CSP|unsafe-eval/i.test(String(error))) {
        return 'policy';
    }
    return document.documentElement.getAttribute('data-edition') === 'folder' ? 'damagedFolder' :
                                                                                'damagedFile';
}

/** @param {unknown} error */
function show(error) {
    var app = document.getElementById('app');
    var message = document.getElementById('message');
    if (app) {
        app.hidden = true;
    }
    if (!message) {
        message = document.createElement('p');
        message.id = 'message';
        message.setAttribute('role', 'alert');
        (document.body || document.documentElement).appendChild(message);
    }
    message.textContent = SENTENCES[cause(error)];
    message.hidden = false;
}

window.kordalinStart = {
    running: function() {
        running = true;
    },
    // After the events already due, among them a policy's report.
    failed: function(error) {
        setTimeout(function() {
            show(error);
        }, 0);
    },
};
// A page whose script never ran to its start: cut short, damaged, or too new for the browser.
window.addEventListener('load', function() {
    if (!running) {
        show(null);
    }
});
})();
