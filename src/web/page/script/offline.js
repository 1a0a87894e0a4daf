// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Offline: the folder edition has the browser keep its files (service-worker.js), so that it
// starts again without the network; the single file holds everything itself. Every file of
// the folder is asked for by an address that names its build, as the page names the others.

const edition = document.documentElement.dataset.edition;
const buildVersion = document.documentElement.dataset.version || '';

/**
 * The address of one of the build's files.
 * @param {string} path
 */
function buildFile(path) {
    return buildVersion ? path + '?v=' + buildVersion : path;
}

// Where the browser can keep files for the page (a secure origin); elsewhere the page is
// loaded from the server each time.
function keepForOffline() {
    if (edition === 'folder' && 'serviceWorker' in navigator) {
        navigator.serviceWorker.register('service-worker.js').catch(() => {});
    }
}
