// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// The offer to go on where the learner was: "Weiter bei Kapitel N" in the caption bar, beside
// the stage, while the intro, the title or the menu is shown and the learner has opened no
// chapter yet in this visit. One click (or Enter on it) opens the chapter; the program's own
// way (intro, title, menu) stays what Enter and the stage's buttons do.

const resumeButton = document.createElement('button');
resumeButton.type = 'button';
resumeButton.id = 'resume';
resumeButton.hidden = true;
pageElement('caption-bar').insertBefore(resumeButton, closeButton);
// The chapter the learner was in when this visit began, or was told by another keeper since.
let resumeChapter = 0;
let chapterOpened = false;

function updateResumeOffer() {
    chapterOpened = chapterOpened || shownPlace.chapter !== 0;
    resumeButton.hidden = chapterOpened || resumeChapter === 0 || !activeFormId;
    resumeButton.textContent = 'Weiter bei Kapitel ' + resumeChapter;
}

/** Offers the chapter the kept progress names, now and whenever a keeper restores another. */
function offerResume() {
    resumeChapter = progress.location();
    progress.subscribe(state => {
        if (!chapterOpened) {
            resumeChapter = state.location;
            updateResumeOffer();
        }
    });
    updateResumeOffer();
}

resumeButton.addEventListener('click', () => program?.goTo(resumeChapter, ''));
