// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Forms: a layer of the stage for each, the one the user sees shown with its caption above it.

/**
 * @param {number} id
 * @param {Boundary.FormDescription} desc
 */
function formAdded(id, desc) {
    const layer = document.createElement('div');
    layer.className = 'form';
    layer.hidden = true;
    stage.appendChild(layer);
    forms.set(id, {id, desc, layer});
    formChanged(id, desc);
}

/**
 * @param {number} id
 * @param {Boundary.FormDescription} desc
 */
function formChanged(id, desc) {
    const form = forms.get(id);
    if (!form) {
        return;
    }
    form.desc = desc;
    form.layer.style.width = desc.clientWidth + 'px';
    form.layer.style.height = desc.clientHeight + 'px';
    form.layer.style.background = desc.colour;
    if (id === activeFormId) {
        showCaption(form);
        fit();
    }
}

/** @param {number} id */
function formRemoved(id) {
    const form = forms.get(id);
    if (form) {
        form.layer.remove();
        forms.delete(id);
    }
}

/** @param {PageForm} form */
function showCaption(form) {
    captionText.textContent = form.desc.caption;
    document.title = form.desc.caption || 'Kordalin';
    closeButton.hidden = !form.desc.closable;
}

/** @param {number} id */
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
    noteFirstScreen();
    const focused = [...controls.values()].find(c => c.formId === id && c.desc.focused);
    (focused ? focused.element : stage).focus({preventScroll: true});
}
