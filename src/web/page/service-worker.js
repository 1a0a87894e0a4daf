// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The folder edition's service worker: it keeps every file of its build, so that after the
// first visit the page starts without the network, and it never mixes two builds. Each build's
// files are kept in a cache of their own, all of them or none (each file's contents checked
// against the digest the build wrote here); a new build is fetched in the background of a
// visit and shown at the next start. Every address of a file names its build's version
// (kordalin.js?v=...), so a page is given the files of its own build whichever worker serves
// them; a page asked for without a version is the newest build kept whole.
// OfflineFolder.cmake writes this file into the folder with the version and the digests.

const sw = /** @type {ServiceWorkerGlobalScope} */ (/** @type {unknown} */ (self));

const VERSION = '@VERSION@';
// Each file of the build: its address and the SHA-256 digest of its contents, in hex.
/** @type {[string, string][]} */
const FILES = /* @FILES@ */[];
// The caches of this folder's builds, each named by when it was made and its version; another
// folder on the same server has its own.
const PREFIX = 'kordalin ' + sw.registration.scope + ' ';
// The build's page, under which its cache is known to be whole.
const PAGE = 'index.html';

/**
 * A digest in hex as subresource integrity has it.
 * @param {string} hex
 */
function integrity(hex) {
    const bytes = hex.match(/../g) || [];
    return 'sha256-' + btoa(String.fromCharCode(...bytes.map(pair => Number.parseInt(pair, 16))));
}

/**
 * This folder's builds kept, the newest first.
 * @returns {Promise<{name: string, made: number, version: string}[]>}
 */
async function builds() {
    const kept = [];
    for (const name of await caches.keys()) {
        if (name.startsWith(PREFIX)) {
            const [made, version] = name.slice(PREFIX.length).split(' ');
            kept.push({name, made: Number(made), version});
        }
    }
    return kept.sort((a, b) => b.made - a.made);
}

// Keeps the build's files: all of them at once or, where one cannot be had whole as the build
// made it, none, and the build before stays.
async function keepFiles() {
    for (const build of await builds()) {
        if (build.version === VERSION) {
            await caches.delete(build.name);
        }
    }
    const name = PREFIX + Date.now() + ' ' + VERSION;
    const cache = await caches.open(name);
    try {
        await cache.addAll(FILES.map(
            ([address, digest]) =>
                new Request(address, {cache: 'no-cache', integrity: integrity(digest)})));
    } catch (error) {
        await caches.delete(name);
        throw error;
    }
}

// The caches of older builds go once this build is the one that serves.
async function forgetOlderBuilds() {
    const kept = await builds();
    const own = kept.findIndex(build => build.version === VERSION);
    if (own >= 0) {
        await Promise.all(kept.slice(own + 1).map(build => caches.delete(build.name)));
    }
}

/**
 * The newest build kept whole: its cache and version.
 * @returns {Promise<{cache: Cache, version: string} | null>}
 */
async function newestBuild() {
    for (const build of await builds()) {
        const cache = await caches.open(build.name);
        if (await cache.match(PAGE)) {
            return {cache, version: build.version};
        }
    }
    return null;
}

/**
 * A file by its address with its build's version, else (the page, an address without a
 * version) the newest build's, else the network's.
 * @param {Request} request
 */
async function answer(request) {
    const kept = await caches.match(request);
    if (kept) {
        return kept;
    }
    const address = new URL(request.url);
    const newest = address.searchParams.has('v') ? null : await newestBuild();
    if (newest) {
        const name = address.href.slice(sw.registration.scope.length).replace(/[?#].*/, '');
        const found = await newest.cache.match(
            name === '' || name === PAGE ? PAGE : name + '?v=' + newest.version);
        if (found) {
            return found;
        }
    }
    return fetch(request);
}

sw.addEventListener('install', event => event.waitUntil(keepFiles()));
sw.addEventListener('activate', event => event.waitUntil(forgetOlderBuilds()));
sw.addEventListener('fetch', event => {
    if (event.request.method === 'GET' && event.request.url.startsWith(sw.registration.scope)) {
        event.respondWith(answer(event.request));
    }
});
