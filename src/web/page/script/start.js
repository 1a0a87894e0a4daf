// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Start-up: the module is made with the page's calls, the built-in pictures are decoded, the
// program starts, and the page's events are wired up.

const SENTENCES = {
    noWebAssembly: 'Dieser Browser kann Kordalin nicht ausführen, weil er kein WebAssembly ' +
        'unterstützt; bitte einen aktuellen Browser verwenden.',
    loadFailed: 'Kordalin konnte nicht vollständig geladen werden; bitte die Seite neu laden.',
    ended: 'Kordalin ist beendet. Zum Neustart die Seite neu laden.',
};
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

function programEnded() {
    say(SENTENCES.ended);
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
};

async function start() {
    if (typeof WebAssembly !== 'object' || typeof createKordalin !== 'function') {
        say(typeof WebAssembly !== 'object' ? SENTENCES.noWebAssembly : SENTENCES.loadFailed);
        return;
    }
    const options = new URLSearchParams(location.search);
    const stepped = options.get('clock') === 'stepped';
    const chapter = Number.parseInt(options.get('kapitel') || '0', 10) || 0;
    let failed = false;
    const fail = () => {
        failed = true;
        say(SENTENCES.loadFailed);
    };
    try {
        const module = await createKordalin({
            page: pageCalls,
            onAbort: fail,
            printErr: text => console.warn(text),
        });
        await decodePictures(module);
        program = module;
        learnSpeeds(module.speeds());
        message.hidden = true;
        app.hidden = false;
        stage.tabIndex = -1;
        module.start(stepped, screen.width, screen.height, chapter, options.get('tempo') || '1');
        testApi.ready = true;
    } catch (error) {
        if (!failed) {
            fail();
        }
    }
}

window.kordalin = testApi;
document.body.appendChild(menu);
document.addEventListener('keydown', keyDown);
document.addEventListener('keydown', event => {
    if (event.key === 'Escape') {
        closeMenu();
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
refitOnChanges();
listenToTouch();
closeButton.addEventListener('click', () => program?.closeRequested(activeFormId));
start();
