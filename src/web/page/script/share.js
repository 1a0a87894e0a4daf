// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Handing the place on: the link to the screen shown (the address, which names it), copied
// where the browser lets the page write to the clipboard, else shown selected to copy by hand;
// and, where the page is served over http(s), the link as a large QR code for the projector,
// drawn in the page by the built-in encoder (uqr, from npm). Escape or "Schließen" closes it.

const QR_BORDER = 4;  // modules of white around the code, as its readers want

const shareDialog = document.createElement('div');
shareDialog.id = 'share';
shareDialog.setAttribute('role', 'dialog');
shareDialog.setAttribute('aria-modal', 'true');
shareDialog.hidden = true;
const shareText = document.createElement('p');
const shareCode = document.createElement('canvas');
shareCode.className = 'qr-code';
const shareLink = document.createElement('input');
shareLink.type = 'text';
shareLink.readOnly = true;
shareLink.setAttribute('aria-label', 'Link zu dieser Stelle');
const shareClose = document.createElement('button');
shareClose.type = 'button';
shareClose.textContent = 'Schließen';
shareDialog.append(shareText, shareCode, shareLink, shareClose);
document.body.appendChild(shareDialog);
// What had the focus before the dialog took it.
/** @type {HTMLElement | null} */
let focusBeforeShare = null;

function linkHere() {
    return location.href;
}

function servedOverHttp() {
    return location.protocol === 'http:' || location.protocol === 'https:';
}

/**
 * Shows the dialog with `text`, the link selected, and the QR code where `code` says.
 * @param {string} text
 * @param {boolean} code
 */
function openShare(text, code) {
    focusBeforeShare = /** @type {HTMLElement | null} */ (document.activeElement);
    shareText.textContent = text;
    shareLink.value = linkHere();
    shareCode.hidden = !code;
    shareDialog.hidden = false;
    if (code) {
        drawQrCode(shareLink.value);
    }
    shareLink.focus();
    shareLink.select();
}

function closeShare() {
    if (!shareDialog.hidden) {
        shareDialog.hidden = true;
        (focusBeforeShare || stage).focus({preventScroll: true});
    }
}

function copyLink() {
    const link = linkHere();
    const byHand = () => openShare('Den Link bitte kopieren (Strg+C):', false);
    if (!navigator.clipboard || !navigator.clipboard.writeText) {
        byHand();
        return;
    }
    navigator.clipboard.writeText(link).then(
        () => openShare('Der Link ist kopiert:', false), byHand);
}

function showQrCode() {
    openShare('Mit der Kamera eines Geräts einlesen:', true);
}

/**
 * Draws `text` as a QR code, each module a whole block of device pixels, as large as a
 * square of most of the window allows.
 * @param {string} text
 */
function drawQrCode(text) {
    const code = uqr.encode(text, {ecc: 'M', border: QR_BORDER});
    const ratio = window.devicePixelRatio || 1;
    const room = Math.min(innerWidth, innerHeight - 120) * 0.9 * ratio;
    const block = Math.max(1, Math.floor(room / code.size));
    shareCode.width = shareCode.height = code.size * block;
    shareCode.style.width = shareCode.style.height = code.size * block / ratio + 'px';
    const context = shareCode.getContext('2d');
    if (!context) {
        return;
    }
    context.fillStyle = '#fff';
    context.fillRect(0, 0, shareCode.width, shareCode.height);
    context.fillStyle = '#000';
    code.data.forEach((row, y) => row.forEach((dark, x) => {
        if (dark) {
            context.fillRect(x * block, y * block, block, block);
        }
    }));
}

shareClose.addEventListener('click', closeShare);
// The dialog's keys are its own: the teacher's keys and the stage's do not reach the program.
shareDialog.addEventListener('keydown', event => {
    event.stopPropagation();
    if (event.key === 'Escape') {
        closeShare();
    }
});
