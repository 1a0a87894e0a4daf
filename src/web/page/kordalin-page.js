// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's side of Kordalin in the browser. The program (WebAssembly) owns the forms and
// their controls; this script keeps one element for each of them, as the program describes it,
// shows the active form's client area as the stage, scaled by whole device pixels, and hands
// the learner's clicks and keys back to the program.
(function () {
    'use strict';

    const SENTENCES = {
        noWebAssembly: 'Dieser Browser kann Kordalin nicht ausführen, weil er kein WebAssembly ' +
            'unterstützt; bitte einen aktuellen Browser verwenden.',
        loadFailed: 'Kordalin konnte nicht vollständig geladen werden; bitte die Seite neu laden.',
        ended: 'Kordalin ist beendet. Zum Neustart die Seite neu laden.',
    };
    // The built-in pictures, decoded by the browser from the very files the desktop embeds.
    const PICTURES = [
        { name: 'intro-photo.jpg', type: 'image/jpeg' },
        { name: 'menu-glyph.bmp', type: 'image/bmp' },
    ];
    const CAPTION_BAR_HEIGHT = 28;

    const app = document.getElementById('app');
    const message = document.getElementById('message');
    const captionText = document.getElementById('caption');
    const closeButton = document.getElementById('close');
    const stageBox = document.getElementById('stage-box');
    const stage = document.getElementById('stage');
    const announcer = document.getElementById('announcer');

    let program = null;
    let activeFormId = 0;
    const forms = new Map();
    const controls = new Map();
    // When a button was last pressed and the surfaces last changed, in the page's and in the
    // program's time (tests measure an animation's pace by them).
    const lastPress = { wall: 0, program: 0 };
    const lastSurfaceChange = { wall: 0, program: 0 };

    function noteTime(moment) {
        moment.wall = performance.now();
        moment.program = program ? program.programTime() : 0;
    }

    function say(sentence) {
        app.hidden = true;
        message.textContent = sentence;
        message.hidden = false;
    }

    // ---- Forms ------------------------------------------------------------------------

    function formAdded(id, desc) {
        const layer = document.createElement('div');
        layer.className = 'form';
        layer.hidden = true;
        stage.appendChild(layer);
        forms.set(id, { id, desc, layer });
        formChanged(id, desc);
    }

    function formChanged(id, desc) {
        const form = forms.get(id);
        form.desc = desc;
        form.layer.style.width = desc.clientWidth + 'px';
        form.layer.style.height = desc.clientHeight + 'px';
        form.layer.style.background = desc.colour;
        if (id === activeFormId) {
            showCaption(form);
            fit();
        }
    }

    function formRemoved(id) {
        const form = forms.get(id);
        if (form) {
            form.layer.remove();
            forms.delete(id);
        }
    }

    function showCaption(form) {
        captionText.textContent = form.desc.caption;
        document.title = form.desc.caption || 'Kordalin';
        closeButton.hidden = !form.desc.closable;
    }

    function showForm(id) {
        if (id === activeFormId) {
            return;
        }
        const previous = forms.get(activeFormId);
        if (previous) {
            previous.layer.hidden = true;
        }
        activeFormId = id;
        const form = forms.get(id);
        if (!form) {
            return;
        }
        form.layer.hidden = false;
        showCaption(form);
        fit();
        if (!window.kordalin.firstScreen) {
            // The first screen is up with the next frame (the start-up benchmark reads it).
            requestAnimationFrame(() => { window.kordalin.firstScreen = performance.now(); });
        }
        const focused = [...controls.values()].find(c => c.formId === id && c.desc.focused);
        (focused ? focused.element : stage).focus({ preventScroll: true });
    }

    // The stage at the largest whole factor that fits the window, counted in device pixels so
    // that every surface pixel is a whole block of them, whatever the page's zoom. Full screen,
    // where not even twice the size fits, it fills the screen's height instead, each pixel
    // still a hard block (nearest neighbour).
    function fit() {
        const form = forms.get(activeFormId);
        if (!form) {
            return;
        }
        const width = form.desc.clientWidth;
        const height = form.desc.clientHeight;
        const ratio = window.devicePixelRatio || 1;
        const fullScreen = document.fullscreenElement === document.documentElement;
        const barHeight = fullScreen ? 0 : CAPTION_BAR_HEIGHT;
        const roomWidth = document.documentElement.clientWidth;
        const roomHeight = window.innerHeight - barHeight;
        const fits = Math.min(roomWidth * ratio / width, roomHeight * ratio / height);
        const whole = Math.floor(fits);
        const devicePixels = fullScreen && whole < 2 ? fits
            : Math.max(1, Math.round(Math.max(1, Math.floor(fits / ratio)) * ratio));
        const scale = devicePixels / ratio;
        const onGrid = value => Math.round(value * ratio) / ratio;
        const shownWidth = width * scale;
        app.style.left = onGrid(Math.max(0, (roomWidth - shownWidth) / 2)) + 'px';
        app.style.top = onGrid(Math.max(0, (roomHeight - height * scale) / 2)) + 'px';
        app.style.width = shownWidth + 'px';
        stageBox.style.width = shownWidth + 'px';
        stageBox.style.height = height * scale + 'px';
        stage.style.transform = 'scale(' + scale + ')';
        stage.dataset.devicePixels = devicePixels;
        document.body.classList.toggle('full-screen', fullScreen);
    }

    // ---- Controls ---------------------------------------------------------------------

    const MAKERS = {
        label: () => document.createElement('div'),
        button: () => document.createElement('button'),
        bitmapbutton: () => document.createElement('button'),
        image: () => document.createElement('div'),
        statictext: () => document.createElement('div'),
        trackbar: makeTrackBar,
        bevel: () => document.createElement('div'),
        other: () => document.createElement('div'),
    };

    function controlAdded(formId, id, desc) {
        const element = MAKERS[desc.kind]();
        element.classList.add(desc.kind === 'bitmapbutton' ? 'button' : desc.kind);
        element.dataset.name = desc.name;
        element.dataset.id = id;
        const control = { id, formId, desc, element };
        controls.set(id, control);
        if (desc.kind === 'button' || desc.kind === 'bitmapbutton') {
            element.type = 'button';
            element.addEventListener('click', () => {
                noteTime(lastPress);
                program.click(id);
            });
        } else if (desc.kind === 'bevel' || desc.kind === 'other') {
            element.setAttribute('aria-hidden', 'true');
        }
        element.addEventListener('focus', () => program && program.focusMovedTo(id));
        forms.get(formId).layer.appendChild(element);
        controlChanged(id, desc);
    }

    function controlRemoved(id) {
        const control = controls.get(id);
        if (control) {
            control.element.remove();
            controls.delete(id);
        }
    }

    function restack(formId, ids) {
        ids.forEach((id, index) => {
            controls.get(id).element.style.zIndex = index;
        });
    }

    function controlChanged(id, desc) {
        const control = controls.get(id);
        control.desc = desc;
        const style = control.element.style;
        style.left = desc.left + 'px';
        style.top = desc.top + 'px';
        style.width = desc.width + 'px';
        style.height = desc.height + 'px';
        control.element.hidden = !desc.visible;
        SHOWERS[desc.kind](control, desc);
        if (desc.focused && control.formId === activeFormId &&
            document.activeElement !== control.element) {
            control.element.focus({ preventScroll: true });
        }
    }

    function setFont(element, desc) {
        element.classList.toggle('symbol', desc.fontFamily === 'symbol');
        element.classList.toggle('sans', desc.fontFamily !== 'symbol');
        element.style.fontSize = desc.fontSize + 'px';
    }

    const SHOWERS = {
        label(control, desc) {
            const element = control.element;
            setFont(element, desc);
            element.style.fontWeight = desc.bold ? 'bold' : 'normal';
            element.style.textDecoration = desc.underline ? 'underline' : 'none';
            element.style.color = desc.colour;
            element.style.background = desc.background || 'transparent';
            // The lines the program laid out, each at its line height, as the desktop shows
            // them; a centred line is centred in the width the label was given. A screen reader
            // reads the caption instead, without the hyphens where the layout broke words.
            const spoken = document.createElement('span');
            spoken.className = 'offscreen';
            spoken.textContent = desc.spoken;
            element.replaceChildren(spoken, ...desc.lines.map(text => {
                const line = document.createElement('div');
                line.setAttribute('aria-hidden', 'true');
                line.textContent = text;
                line.style.height = line.style.lineHeight = desc.lineHeight + 'px';
                if (desc.centred) {
                    line.style.width = desc.boundsWidth + 'px';
                    line.style.textAlign = 'center';
                }
                return line;
            }));
        },
        button(control, desc) {
            const element = control.element;
            setFont(element, desc);
            element.textContent = desc.caption;
            element.disabled = !desc.enabled;
            element.classList.toggle('default', desc.isDefault);
        },
        bitmapbutton(control, desc) {
            const element = control.element;
            element.disabled = !desc.enabled;
            element.classList.toggle('default', desc.isDefault);
            element.setAttribute('aria-label', desc.accessibleName || desc.caption);
            showGlyph(control);
        },
        image(control, desc) {
            const element = control.element;
            if (desc.surfaceWidth > 0 && !control.surface) {
                control.surface = document.createElement('canvas');
                control.surface.width = desc.surfaceWidth;
                control.surface.height = desc.surfaceHeight;
                control.surface.className = 'surface';
                element.appendChild(control.surface);
            }
            nameImage(control);
        },
        statictext(control, desc) {
            const element = control.element;
            setFont(element, desc);
            element.textContent = desc.caption;
            element.style.lineHeight = desc.height - 2 + 'px';
            element.style.background = desc.background || 'transparent';
            element.classList.toggle('single', desc.singleBorder);
            element.classList.toggle('centred', desc.centred);
        },
        trackbar: showTrackBar,
        bevel() {},
        other() {},
    };

    // An image is read by the texts on its surface; a picture alone is decoration.
    function nameImage(control) {
        const element = control.element;
        const name = control.desc.accessibleName || (control.texts || []).join('\n');
        if (name) {
            element.setAttribute('role', 'img');
            element.setAttribute('aria-label', name);
            element.removeAttribute('aria-hidden');
        } else {
            element.removeAttribute('role');
            element.removeAttribute('aria-label');
            element.setAttribute('aria-hidden', 'true');
        }
    }

    function imageDataOf(width, height, rgba) {
        return new ImageData(new Uint8ClampedArray(rgba), width, height);
    }

    function picture(id, width, height, rgba) {
        const control = controls.get(id);
        if (control.picture) {
            control.picture.remove();
            control.picture = null;
        }
        if (!rgba) {
            return;
        }
        control.picture = document.createElement('canvas');
        control.picture.width = width;
        control.picture.height = height;
        control.picture.getContext('2d').putImageData(imageDataOf(width, height, rgba), 0, 0);
        control.element.prepend(control.picture);
    }

    // A glyph holds the enabled and the disabled image side by side; the colour of its
    // bottom-left pixel is transparent.
    function glyph(id, width, height, rgba) {
        const control = controls.get(id);
        control.glyph = null;
        if (rgba) {
            const pixels = new Uint8ClampedArray(rgba);
            const key = (height - 1) * width * 4;
            for (let i = 0; i < pixels.length; i += 4) {
                if (pixels[i] === pixels[key] && pixels[i + 1] === pixels[key + 1] &&
                    pixels[i + 2] === pixels[key + 2]) {
                    pixels[i + 3] = 0;
                }
            }
            control.glyph = new ImageData(pixels, width, height);
        }
        showGlyph(control);
    }

    function showGlyph(control) {
        const element = control.element;
        if (!control.glyph) {
            element.replaceChildren();
            return;
        }
        const half = control.glyph.width / 2;
        const canvas = element.firstChild || element.appendChild(document.createElement('canvas'));
        canvas.width = half;
        canvas.height = control.glyph.height;
        canvas.getContext('2d').putImageData(control.glyph, control.desc.enabled ? 0 : -half, 0);
    }

    // `rgba` mirrors the whole surface in the program's memory; only the changed part is put.
    function surfacePixels(id, width, height, rgba, left, top, changedWidth, changedHeight) {
        const control = controls.get(id);
        if (!control.surface) {
            return;
        }
        const pixels = new Uint8ClampedArray(rgba.buffer, rgba.byteOffset, rgba.length);
        control.surface.getContext('2d').putImageData(new ImageData(pixels, width, height), 0, 0,
            left, top, changedWidth, changedHeight);
        noteTime(lastSurfaceChange);
    }

    // The texts on a surface, at most once a second while it changes, and the last state
    // always: the image's name.
    function surfaceTexts(id, texts) {
        const control = controls.get(id);
        control.texts = texts;
        nameImage(control);
    }

    // What a form's screen has new for a screen reader, at the same pace: a polite
    // announcement while the form is the one shown.
    function announce(formId, text) {
        if (formId === activeFormId) {
            announcer.textContent = text;
        }
    }

    // ---- The track bar ----------------------------------------------------------------

    const TRACK_MARGIN = 10;

    function makeTrackBar() {
        const element = document.createElement('div');
        element.setAttribute('role', 'slider');
        element.setAttribute('aria-orientation', 'horizontal');
        element.tabIndex = 0;
        const channel = document.createElement('div');
        channel.className = 'channel';
        const thumb = document.createElement('div');
        thumb.className = 'thumb';
        const ticks = document.createElement('div');
        element.append(channel, ticks, thumb);
        element.addEventListener('pointerdown', trackBarPointerDown);
        return element;
    }

    function trackBarGeometry(desc) {
        const span = Math.max(1, desc.maximum - desc.minimum);
        const length = desc.width - 2 * TRACK_MARGIN;
        return { span, length, xOf: position => TRACK_MARGIN + (position - desc.minimum) * length / span };
    }

    function showTrackBar(control, desc) {
        const element = control.element;
        const [channel, ticks, thumb] = element.children;
        const { span, xOf } = trackBarGeometry(desc);
        element.setAttribute('aria-valuemin', desc.minimum);
        element.setAttribute('aria-valuemax', desc.maximum);
        element.setAttribute('aria-valuenow', desc.position);
        element.setAttribute('aria-valuetext', desc.position + desc.unit);
        element.setAttribute('aria-disabled', String(!desc.enabled));
        if (desc.accessibleName) {
            element.setAttribute('aria-label', desc.accessibleName);
        }
        channel.style.left = TRACK_MARGIN - 2 + 'px';
        channel.style.width = desc.width - 2 * TRACK_MARGIN + 4 + 'px';
        channel.style.top = '8px';
        thumb.style.left = Math.round(xOf(desc.position)) - 5 + 'px';
        thumb.style.top = '1px';
        if (ticks.childElementCount !== span + 1 || ticks.dataset.width !== String(desc.width)) {
            ticks.dataset.width = desc.width;
            ticks.replaceChildren();
            for (let value = desc.minimum; value <= desc.maximum && span <= 200; ++value) {
                const tick = document.createElement('div');
                tick.className = 'tick';
                tick.style.left = Math.round(xOf(value)) + 'px';
                tick.style.top = '24px';
                ticks.appendChild(tick);
            }
        }
    }

    // Dragging the thumb follows the pointer; a press on the channel moves a page towards it,
    // as on the desktop.
    function trackBarPointerDown(event) {
        const element = event.currentTarget;
        const control = controls.get(Number(element.dataset.id));
        const desc = control.desc;
        if (!desc.enabled || event.button !== 0) {
            return;
        }
        element.focus({ preventScroll: true });
        const { span, length, xOf } = trackBarGeometry(desc);
        const localX = e => {
            const box = element.getBoundingClientRect();
            return (e.clientX - box.left) * desc.width / box.width;
        };
        const x = localX(event);
        if (Math.abs(x - xOf(desc.position)) > 6) {
            const page = x > xOf(desc.position) ? desc.page : -desc.page;
            program.moveTrackBar(control.id, desc.position + page);
            event.preventDefault();
            return;
        }
        element.setPointerCapture(event.pointerId);
        const follow = e => {
            const position = desc.minimum + Math.round((localX(e) - TRACK_MARGIN) * span / length);
            program.moveTrackBar(control.id, position);
        };
        const end = () => {
            element.removeEventListener('pointermove', follow);
            element.removeEventListener('pointerup', end);
            element.removeEventListener('pointercancel', end);
        };
        element.addEventListener('pointermove', follow);
        element.addEventListener('pointerup', end);
        element.addEventListener('pointercancel', end);
        event.preventDefault();
    }

    // ---- Keys -------------------------------------------------------------------------

    const TRACK_BAR_KEYS = new Set(['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'PageUp',
        'PageDown', 'Home', 'End']);

    // Tab, Enter and Space go to the program's form as on the desktop (its focus order, its
    // default button); the track bar takes its own keys. Shift+Tab is left to the browser. The
    // teacher's keys are letters and digits, which no screen uses.
    function keyDown(event) {
        if (!program || !activeFormId || event.altKey || event.ctrlKey || event.metaKey) {
            return;
        }
        const teaching = TEACHING_KEYS[event.key.length === 1 ? event.key.toLowerCase() : event.key];
        if (teaching && !event.repeat) {
            closeMenu();
            teaching.act();
            event.preventDefault();
            return;
        }
        const focused = controls.get(Number(document.activeElement.dataset.id));
        const onStage = focused !== undefined || document.activeElement === stage ||
            document.activeElement === document.body;
        let key = null;
        if ((event.key === 'Tab' && !event.shiftKey) || event.key === 'Enter') {
            key = onStage ? event.key : null;
        } else if (event.key === ' ') {
            key = focused && focused.element.tagName === 'BUTTON' ? ' ' : null;
        } else if (TRACK_BAR_KEYS.has(event.key)) {
            key = focused && focused.desc.kind === 'trackbar' ? event.key : null;
        }
        if (key !== null && program.pressKey(activeFormId, key)) {
            event.preventDefault();
        }
    }

    // A button pressed by Space would also be clicked by the browser when the key comes up.
    function keyUp(event) {
        if (event.key === ' ' && document.activeElement.tagName === 'BUTTON' &&
            document.activeElement !== closeButton) {
            event.preventDefault();
        }
    }

    // ---- The teacher's controls --------------------------------------------------------

    // The speeds the program offers ({factor, name, key}), once it runs.
    let speeds = [];

    function toggleFullScreen() {
        if (document.fullscreenElement) {
            document.exitFullscreen().catch(() => {});
        } else if (document.documentElement.requestFullscreen) {
            document.documentElement.requestFullscreen().catch(() => {});
        }
    }

    const TEACHING_KEYS = {
        p: { act: () => program.togglePause() },
        Pause: { act: () => program.togglePause() },
        n: { act: () => program.step() },
        w: { act: () => program.restart() },
        f: { act: toggleFullScreen },
    };

    // The program's speeds, each with the key that chooses it.
    function learnSpeeds(offered) {
        speeds = offered;
        for (const speed of speeds) {
            TEACHING_KEYS[speed.key] = { act: () => program.setSpeed(speed.factor) };
        }
    }

    const menu = document.createElement('div');
    menu.id = 'teaching-menu';
    menu.setAttribute('role', 'menu');
    menu.hidden = true;
    document.body.appendChild(menu);

    function menuItem(label, key, act, { checked = null, enabled = true } = {}) {
        const item = document.createElement('button');
        item.type = 'button';
        item.setAttribute('role', checked === null ? 'menuitem' : 'menuitemradio');
        if (checked !== null) {
            item.setAttribute('aria-checked', String(checked));
        }
        item.disabled = !enabled;
        item.innerHTML = '<span></span><kbd></kbd>';
        item.firstChild.textContent = (checked ? '● ' : '') + label;
        item.lastChild.textContent = key;
        item.addEventListener('click', () => {
            closeMenu();
            act();
        });
        return item;
    }

    // The context menu of every screen: the teacher's actions with their keys, and the speed.
    function openMenu(event) {
        if (!program || !activeFormId) {
            return;
        }
        event.preventDefault();
        const state = program.teachingState();
        const fullScreen = Boolean(document.fullscreenElement);
        menu.replaceChildren(
            menuItem(state.paused ? 'Fortsetzen' : 'Anhalten', 'P', () => program.togglePause()),
            menuItem('Einzelschritt', 'N', () => program.step(), { enabled: state.paused }),
            ...speeds.map(speed => menuItem('Tempo ' + speed.name, speed.key,
                () => program.setSpeed(speed.factor), { checked: state.speed === speed.factor })),
            menuItem('Neu starten', 'W', () => program.restart()),
            menuItem(fullScreen ? 'Vollbild beenden' : 'Vollbild', 'F', toggleFullScreen));
        menu.hidden = false;
        const box = menu.getBoundingClientRect();
        menu.style.left = Math.min(event.clientX, innerWidth - box.width) + 'px';
        menu.style.top = Math.min(event.clientY, innerHeight - box.height) + 'px';
        menu.querySelector('button:enabled').focus();
    }

    function closeMenu() {
        if (!menu.hidden) {
            menu.hidden = true;
        }
    }

    // ---- Sound ------------------------------------------------------------------------

    let audio = null;

    // Browsers refuse sound until the learner first clicks or presses a key; the audio output is
    // opened then, as it takes a while, and not at the first beep in the middle of an animation.
    function openAudio() {
        try {
            const Context = window.AudioContext || window.webkitAudioContext;
            audio = Context ? new Context() : null;
        } catch (error) {
            audio = null;
        }
    }

    // The beep: a short tone; silent before the learner's first action and wherever there is no
    // audio at all.
    function beep() {
        if (!audio) {
            return;
        }
        try {
            if (audio.state === 'suspended') {
                audio.resume().catch(() => {});
            }
            const tone = audio.createOscillator();
            const volume = audio.createGain();
            const now = audio.currentTime;
            tone.frequency.value = 880;
            volume.gain.setValueAtTime(0.2, now);
            volume.gain.exponentialRampToValueAtTime(0.001, now + 0.15);
            tone.connect(volume).connect(audio.destination);
            tone.start(now);
            tone.stop(now + 0.15);
        } catch (error) {
            // No sound is better than a fault.
        }
    }

    // ---- Start ------------------------------------------------------------------------

    async function decodePictures(module) {
        for (const { name, type } of PICTURES) {
            const bytes = module.embeddedFile(name);
            const bitmap = await createImageBitmap(new Blob([bytes.slice()], { type }),
                { colorSpaceConversion: 'none', premultiplyAlpha: 'none' });
            const canvas = document.createElement('canvas');
            canvas.width = bitmap.width;
            canvas.height = bitmap.height;
            const context = canvas.getContext('2d', { willReadFrequently: true });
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

    const pageCalls = {
        formAdded, formChanged, formRemoved, showForm, controlAdded, controlChanged,
        controlRemoved, restack, picture, glyph, surfacePixels, surfaceTexts, announce, beep,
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
            window.kordalin.ready = true;
        } catch (error) {
            if (!failed) {
                fail();
            }
        }
    }

    // What tests and tools see of the page: the program and the stepped clock.
    window.kordalin = {
        ready: false,
        firstScreen: 0,
        advance: ms => program.advance(ms),
        programTime: () => program.programTime(),
        timersRunning: () => program.timersRunning(),
        lastPress,
        lastSurfaceChange,
        teachingState: () => program.teachingState(),
    };

    document.addEventListener('keydown', keyDown);
    document.addEventListener('keydown', event => {
        if (event.key === 'Escape') {
            closeMenu();
        }
    });
    app.addEventListener('contextmenu', openMenu);
    document.addEventListener('pointerdown', event => {
        if (!menu.contains(event.target)) {
            closeMenu();
        }
    });
    document.addEventListener('fullscreenchange', fit);
    document.addEventListener('keyup', keyUp);
    const firstAction = () => {
        document.removeEventListener('pointerdown', firstAction, true);
        document.removeEventListener('keydown', firstAction, true);
        openAudio();
    };
    document.addEventListener('pointerdown', firstAction, true);
    document.addEventListener('keydown', firstAction, true);
    document.addEventListener('visibilitychange', () => program && program.pageHidden(document.hidden));
    window.addEventListener('resize', fit);
    closeButton.addEventListener('click', () => program && program.closeRequested(activeFormId));
    start();
})();
