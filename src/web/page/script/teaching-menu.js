// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The teacher's controls: the context menu of every screen with the teacher's actions, their
// keys (keys.js) and the speeds, full screen for a projector, and the link to the screen shown
// (share.js). A finger opens the menu by a long press (touch.js).

/**
 * The speeds the program offers, once it runs.
 * @type {readonly Boundary.Speed[]}
 */
let speeds = [];

const menu = document.createElement('div');
menu.id = 'teaching-menu';
menu.setAttribute('role', 'menu');
menu.hidden = true;

function toggleFullScreen() {
    if (document.fullscreenElement) {
        document.exitFullscreen().catch(() => {});
    } else if (document.documentElement.requestFullscreen) {
        document.documentElement.requestFullscreen().catch(() => {});
    }
}

/**
 * The program's speeds, each with the key that chooses it.
 * @param {readonly Boundary.Speed[]} offered
 */
function learnSpeeds(offered) {
    speeds = offered;
    for (const speed of speeds) {
        TEACHING_KEYS[speed.key] = () => program?.setSpeed(speed.factor);
    }
}

/**
 * @param {string} label
 * @param {string} key
 * @param {() => void} act
 * @param {{checked?: boolean | null, enabled?: boolean}} [state] a speed's whether it is the one
 *     chosen; whether the item can be chosen now
 */
function menuItem(label, key, act, state = {}) {
    const {checked = null, enabled = true} = state;
    const item = document.createElement('button');
    item.type = 'button';
    item.setAttribute('role', checked === null ? 'menuitem' : 'menuitemradio');
    if (checked !== null) {
        item.setAttribute('aria-checked', String(checked));
    }
    item.disabled = !enabled;
    const text = document.createElement('span');
    text.textContent = (checked ? '● ' : '') + label;
    const shortcut = document.createElement('kbd');
    shortcut.textContent = key;
    item.append(text, shortcut);
    item.addEventListener('click', () => {
        closeMenu();
        act();
    });
    return item;
}

/**
 * The context menu, by the mouse's right button (or the browser's own long press).
 * @param {MouseEvent} event
 */
function openMenu(event) {
    if (program && activeFormId) {
        event.preventDefault();
        openMenuAt(event.clientX, event.clientY);
    }
}

/**
 * The teacher's menu of every screen at `x`, `y` (CSS pixels): the teacher's actions with their
 * keys, and the speed.
 * @param {number} x
 * @param {number} y
 */
function openMenuAt(x, y) {
    if (!program || !activeFormId) {
        return;
    }
    const running = program;
    const state = running.teachingState();
    const fullScreen = Boolean(document.fullscreenElement);
    menu.replaceChildren(
        menuItem(state.paused ? 'Fortsetzen' : 'Anhalten', 'P', () => running.togglePause()),
        menuItem('Einzelschritt', 'N', () => running.step(), {enabled: state.paused}),
        ...speeds.map(
            speed => menuItem(
                'Tempo ' + speed.name, speed.key, () => running.setSpeed(speed.factor),
                {checked: state.speed === speed.factor})),
        menuItem('Neu starten', 'W', () => running.restart()),
        menuItem(fullScreen ? 'Vollbild beenden' : 'Vollbild', 'F', toggleFullScreen),
        menuItem('Link zu dieser Stelle kopieren', '', copyLink),
        ...(servedOverHttp() ? [menuItem('Als QR-Code zeigen', '', showQrCode)] : []));
    menu.hidden = false;
    const box = menu.getBoundingClientRect();
    const room = document.documentElement;
    menu.style.left = Math.max(0, Math.min(x, room.clientWidth - box.width)) + 'px';
    menu.style.top = Math.max(0, Math.min(y, room.clientHeight - box.height)) + 'px';
    /** @type {HTMLElement | null} */ (menu.querySelector('button:enabled'))?.focus();
}

function closeMenu() {
    if (!menu.hidden) {
        menu.hidden = true;
    }
}
