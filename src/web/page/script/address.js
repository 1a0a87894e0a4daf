// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The address names the screen the learner sees: "#kapitel=3" a chapter's page,
// "#kapitel=3&diagramm=Stufenindexfaser" one of its diagrams by its button's caption
// (URL-encoded); the intro, the title and the menu have no fragment. A reload, a link or a
// bookmark starts there (a diagram as its button's press starts it); an address that names no
// place of the program starts with the intro and loses its fragment. `?kapitel=N`, the older
// form, still opens a chapter and becomes the fragment. Settings of the whole visit (`tempo`,
// `clock`) stay in the query.
//
// The browser's history follows the program's own way down and up: the menu, a chapter's
// page, one of its diagrams. Opening a chapter or a diagram adds an entry, another diagram of
// the same chapter takes the diagram's entry, and going up (the program's back button, its
// close button) goes back through the entries as the browser's Back does; Back and Forward
// bring the program there. The intro, the title and the menu are one entry, the first: Back
// from it leaves the page, as Back from any site's first page does.

/**
 * A history entry of ours: the place it names, and how many of the entries before it are its
 * own parent, grandparent (the way down to it, to go back through).
 * @typedef {{place: Boundary.Place, below: number}} AddressEntry
 */

/** @type {Boundary.Place} */
const MENU_PLACE = {
    chapter: 0,
    diagram: ''
};
/** The place the program shows, as it last said. */
let shownPlace = MENU_PLACE;
/** The entry the address names now. @type {AddressEntry} */
let addressEntry = {place: MENU_PLACE, below: 0};
// The page itself brings the program somewhere (its start, Back and Forward): the places it
// passes are not the learner's way.
let followingAddress = false;
// The page went back in the history itself: the program is there already.
let ownTraversals = 0;

/**
 * @param {Boundary.Place} a
 * @param {Boundary.Place} b
 */
function samePlace(a, b) {
    return a.chapter === b.chapter && a.diagram === b.diagram;
}

/** @param {Boundary.Place} place */
function placeDepth(place) {
    return place.chapter === 0 ? 0 : place.diagram === '' ? 1 : 2;
}

/**
 * Whether `outer` lies on the way down to `inner` (and is not `inner`).
 * @param {Boundary.Place} outer
 * @param {Boundary.Place} inner
 */
function encloses(outer, inner) {
    return placeDepth(outer) < placeDepth(inner) &&
        (outer.chapter === 0 || outer.chapter === inner.chapter);
}

/** @param {Boundary.Place} place */
function placeExists(place) {
    return place.chapter === 0 ? place.diagram === '' :
        place.diagram === '' ? progressChapters.some(chapter => chapter.number === place.chapter) :
                               diagramIds.includes(diagramId(place));
}

/**
 * The place a fragment names: null where it names none of the program's.
 * @param {string} fragment the address's fragment, with its "#" or empty
 * @returns {Boundary.Place | null}
 */
function placeOfFragment(fragment) {
    if (fragment === '' || fragment === '#') {
        return MENU_PLACE;
    }
    const fields = new URLSearchParams(fragment.slice(1));
    const names = [...fields.keys()];
    const chapterText = fields.get('kapitel') || '';
    const place = {
        chapter: /^[1-9][0-9]{0,8}$/.test(chapterText) ? Number(chapterText) : -1,
        diagram: fields.get('diagramm') || '',
    };
    const known = names.every(name => name === 'kapitel' || name === 'diagramm') &&
        names.length === new Set(names).size;
    return known && placeExists(place) ? place : null;
}

/**
 * The fragment that names `place`.
 * @param {Boundary.Place} place
 */
function fragmentOf(place) {
    if (place.chapter === 0) {
        return '';
    }
    return '#kapitel=' + place.chapter +
        (place.diagram ? '&diagramm=' + encodeURIComponent(place.diagram) : '');
}

/**
 * The page's address with the fragment of `place`, and the query without `kapitel`.
 * @param {Boundary.Place} place
 */
function addressOf(place) {
    const query = new URLSearchParams(location.search);
    query.delete('kapitel');
    const search = query.toString();
    return location.pathname + (search ? '?' + search : '') + fragmentOf(place);
}

/**
 * Writes `entry` into the history: as a new entry, or in place of the one the address names.
 * A browser that allows the page no history of its own (some do for files) keeps its address.
 * @param {AddressEntry} entry
 * @param {boolean} add
 */
function writeEntry(entry, add) {
    try {
        if (add) {
            history.pushState(entry, '', addressOf(entry.place));
        } else {
            history.replaceState(entry, '', addressOf(entry.place));
        }
        addressEntry = entry;
    } catch (error) {
        // The address stays as it was.
    }
}

/**
 * The place the program starts at: the one the address names (the older `?kapitel=N` where
 * it has no fragment), else the intro's.
 */
function addressPlace() {
    const chapter = new URLSearchParams(location.search).get('kapitel');
    const fragment =
        location.hash === '' && chapter !== null ? '#kapitel=' + chapter : location.hash;
    return placeOfFragment(fragment) || MENU_PLACE;
}

/**
 * The program has started: the address names where it is. The entries before this one are
 * another visit's, so going up stays in this entry.
 */
function addressStarted() {
    writeEntry({place: shownPlace, below: 0}, false);
}

/**
 * The program shows `place` now: the learner's own way goes into the history.
 * @param {Boundary.Place} place
 */
function placeShown(place) {
    shownPlace = place;
    noteChapter(place.chapter);
    updateResumeOffer();
    if (followingAddress || samePlace(place, addressEntry.place)) {
        return;
    }
    const from = addressEntry;
    const up = placeDepth(from.place) - placeDepth(place);
    if (encloses(place, from.place) && up <= from.below) {
        ownTraversals += 1;
        addressEntry = {place, below: from.below - up};
        history.go(-up);
    } else if (encloses(from.place, place)) {
        writeEntry({place, below: up === -1 ? from.below + 1 : 0}, true);
    } else {
        const siblings = placeDepth(place) === 2 && place.chapter === from.place.chapter;
        writeEntry({place, below: siblings ? from.below : 0}, false);
    }
}

/**
 * Brings the program to `place`; the address then names where it got.
 * @param {Boundary.Place} place
 * @param {number} below
 */
function followAddress(place, below) {
    if (program) {
        followingAddress = true;
        try {
            program.goTo(place.chapter, place.diagram);
        } finally {
            followingAddress = false;
        }
    }
    writeEntry({place: shownPlace, below: samePlace(shownPlace, place) ? below : 0}, false);
}

/**
 * Back, Forward, or a fragment typed or followed: the program goes where the entry says.
 * @param {PopStateEvent} event
 */
function addressChanged(event) {
    /** @type {AddressEntry | null} */
    const entry = event.state && event.state.place ? event.state : null;
    if (ownTraversals > 0) {
        ownTraversals -= 1;
        if (entry && samePlace(entry.place, shownPlace)) {
            addressEntry = entry;
            return;
        }
    }
    const place = entry ? entry.place : placeOfFragment(location.hash);
    followAddress(place || MENU_PLACE, entry ? entry.below : 0);
}
