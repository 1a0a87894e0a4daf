// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Fit and scale: the stage at the largest whole factor that fits the window.

const CAPTION_BAR_HEIGHT = 28;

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
    const devicePixels = fullScreen && whole < 2 ?
        fits :
        Math.max(1, Math.round(Math.max(1, Math.floor(fits / ratio)) * ratio));
    const scale = devicePixels / ratio;
    /** @param {number} value */
    const onGrid = value => Math.round(value * ratio) / ratio;
    const shownWidth = width * scale;
    app.style.left = onGrid(Math.max(0, (roomWidth - shownWidth) / 2)) + 'px';
    app.style.top = onGrid(Math.max(0, (roomHeight - height * scale) / 2)) + 'px';
    app.style.width = shownWidth + 'px';
    stageBox.style.width = shownWidth + 'px';
    stageBox.style.height = height * scale + 'px';
    stage.style.transform = 'scale(' + scale + ')';
    stage.dataset.devicePixels = String(devicePixels);
    document.body.classList.toggle('full-screen', fullScreen);
}
