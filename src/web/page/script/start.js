// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up: the module is made with the page's calls, the built-in pictures are decoded, the
// program starts, and the page's events are wired up. Where it cannot start, the page's first
// script (guard.js) says why; where the program ends, the page offers to start it again.

const ENDED = 'Kordalin ist beendet.';
const restartButton = pageElement('restart');
// The built-in pictures, decoded by the browser from the very files the desktop embeds.
const PICTURES = [
    {name: 'intro-photo.jpg', type: 'image/jpeg'},
    {name: 'menu-glyph.bmp', type: 'image/bmp'},
];

/** @param {Boundary.Module} module */
async function decodePictures(module) {
    for (const {name, type} of PICTURES) {
        const bytes = module.embeddedFile(name);
        const bitmap = await createImageBitmap(
            new Blob([bytes.slice()], {type}),
            {colorSpaceConversion: 'none', premultiplyAlpha: 'none'});
        const canvas = document.createElement('canvas');
        canvas.width = bitmap.width;
        canvas.height = bitmap.height;
        const context = canvas.getContext('2d', {willReadFrequently: true});
        if (!context) {
            throw new Error('no 2d context');
        }
        context.drawImage(bitmap, 0, 0);
        const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
        if (!module.setPicture(name, bitmap.width, bitmap.height, pixels)) {
            throw new Error('picture ' + name + ' not taken');
        }
    }
}

// The program ended ("Beenden"): the page says so in its sentence and its title, and offers to
// start it again as the address says.
function programEnded() {
    say(ENDED);
    document.title = ENDED;
    restartButton.hidden = false;
    restartButton.focus();
}

/** @param {unknown} error */
function startFailed(error) {
    window.kordalinStart?.failed(error);
}

/** @type {Boundary.Page} */
const pageCalls = {
    formAdded,
    formChanged,
    formRemoved,
    showForm,
    controlAdded,
    controlChanged,
    controlRemoved,
    restack,
    picture,
    glyph,
    surfacePixels,
    surfaceTexts,
    announce,
    beep,
    programEnded,
    placeShown,
    diagramSeen,
};

async function start() {
    if (typeof WebAssembly !== 'object' || typeof createKordalin !== 'function') {
        startFailed(null);
        return;
    }
    const options = new URLSearchParams(location.search);
    const stepped = options.get('clock') === 'stepped';
    let failed = false;
    /** @param {unknown} error */
    const fail = error => {
        if (!failed) {
            failed = true;
            startFailed(error);
        }
    };
    const faces = loadFaces();
    try {
        const module = await createKordalin({
            page: pageCalls,
            onAbort: fail,
            printErr: text => console.warn(text),
            locateFile: buildFile,
        });
        await decodePictures(module);
        await faces;
        program = module;
        learnSpeeds(module.speeds());
        message.hidden = true;
        app.hidden = false;
        stage.tabIndex = -1;
        keepProgress(module.diagrams());
        offerResume();
        const place = addressPlace();
        followingAddress = true;
        try {
            module.start(
                stepped, screen.width, screen.height, place.chapter, place.diagram,
                options.get('tempo') || '1');
        } finally {
            followingAddress = false;
        }
        addressStarted();
        updateResumeOffer();
        testApi.ready = true;
        keepForOffline();
    } catch (error) {
        fail(error);
    }
}

window.kordalinStart?.running();
window.kordalin = testApi;
document.body.appendChild(menu);
document.addEventListener('keydown', keyDown);
document.addEventListener('keydown', event => {
    if (event.key === 'Escape') {
        closeMenu();
        closeShare();
    }
});
app.addEventListener('contextmenu', openMenu);
document.addEventListener('pointerdown', event => {
    if (!menu.contains(/** @type {Node} */ (event.target))) {
        closeMenu();
    }
});
document.addEventListener('keyup', keyUp);
const firstAction = () => {
    document.removeEventListener('pointerdown', firstAction, true);
    document.removeEventListener('keydown', firstAction, true);
    openAudio();
};
document.addEventListener('pointerdown', firstAction, true);
document.addEventListener('keydown', firstAction, true);
document.addEventListener('visibilitychange', () => program?.pageHidden(document.hidden));
window.addEventListener('popstate', addressChanged);
refitOnChanges();
listenToTouch();
closeButton.addEventListener('click', () => program?.closeRequested(activeFormId));
restartButton.addEventListener('click', () => location.reload());
privacyButton.addEventListener('click', showPrivacy);
privacyDialog.addEventListener('keydown', keepKeyInDialog);
start();
