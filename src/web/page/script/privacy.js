// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The privacy statement (docs/datenschutz.md, built into the page): "Datenschutz" beside the
// caption shows it in a dialog over the program, which takes no key while it is open; Escape or
// its button closes it.

const privacyButton = pageElement('privacy-open');
const privacyDialog = /** @type {HTMLDialogElement} */ (pageElement('privacy'));

function showPrivacy() {
    closeMenu();
    privacyDialog.showModal();
}

// The page's keys (keys.js) are the program's: none of them reaches it from the dialog.
/** @param {KeyboardEvent} event */
function keepKeyInDialog(event) {
    event.stopPropagation();
}
