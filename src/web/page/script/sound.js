// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Sound: the program's beep as a short tone.

/** @type {AudioContext | null} */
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
