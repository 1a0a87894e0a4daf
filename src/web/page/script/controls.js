// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// Controls: an element for each, placed and filled as the program describes it; labels,
// buttons and static texts here, images (surface.js) and track bars (trackbar.js) beside.

/**
 * The element each kind of control is shown by.
 * @type {Record<Boundary.ControlKind, () => HTMLElement>}
 */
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

/**
 * @param {number} formId
 * @param {number} id
 * @param {Boundary.ControlDescription} desc
 */
function controlAdded(formId, id, desc) {
    const element = MAKERS[desc.kind]();
    element.classList.add(desc.kind === 'bitmapbutton' ? 'button' : desc.kind);
    element.dataset.name = desc.name;
    element.dataset.id = String(id);
    /** @type {PageControl} */
    const control = {
        id,
        formId,
        desc,
        element,
        surface: null,
        picture: null,
        texts: [],
        glyph: null,
    };
    controls.set(id, control);
    if (element instanceof HTMLButtonElement) {
        element.type = 'button';
        element.addEventListener('click', () => {
            noteTime(lastPress);
            program?.click(id);
        });
    } else if (desc.kind === 'bevel' || desc.kind === 'other') {
        element.setAttribute('aria-hidden', 'true');
    }
    element.addEventListener('focus', () => program?.focusMovedTo(id));
    forms.get(formId)?.layer.appendChild(element);
    controlChanged(id, desc);
}

/** @param {number} id */
function controlRemoved(id) {
    const control = controls.get(id);
    if (control) {
        control.element.remove();
        controls.delete(id);
    }
}

/**
 * @param {number} formId
 * @param {readonly number[]} ids the form's controls from the bottom up
 */
function restack(formId, ids) {
    ids.forEach((id, index) => {
        controlWithId(id).element.style.zIndex = String(index);
    });
}

/**
 * @param {number} id
 * @param {Boundary.ControlDescription} desc
 */
function controlChanged(id, desc) {
    const control = controlWithId(id);
    control.desc = desc;
    const style = control.element.style;
    style.left = desc.left + 'px';
    style.top = desc.top + 'px';
    style.width = desc.width + 'px';
    style.height = desc.height + 'px';
    control.element.hidden = !desc.visible;
    showKind(control, desc);
    if (desc.focused && control.formId === activeFormId &&
        document.activeElement !== control.element) {
        control.element.focus({preventScroll: true});
    }
}

/**
 * What the control's kind shows.
 * @param {PageControl} control
 * @param {Boundary.ControlDescription} desc
 */
function showKind(control, desc) {
    switch (desc.kind) {
        case 'label':
            return showLabel(control.element, desc);
        case 'button':
            return showButton(/** @type {HTMLButtonElement} */ (control.element), desc);
        case 'bitmapbutton':
            return showBitmapButton(control, desc);
        case 'image':
            return showImage(control, desc);
        case 'statictext':
            return showStaticText(control.element, desc);
        case 'trackbar':
            return showTrackBar(control.element, desc);
        case 'bevel':
        case 'other':
            return;
        default:
            return unknownKind(desc);
    }
}

/**
 * Where a kind of the boundary has no case above, the type check fails here.
 * @param {never} desc
 */
function unknownKind(desc) {
    throw new Error('a control of an unknown kind: ' + JSON.stringify(desc));
}

/**
 * @param {HTMLElement} element
 * @param {{fontFamily: Boundary.FontFamily, fontSize: number}} desc
 */
function setFont(element, desc) {
    element.style.fontFamily = FAMILIES[desc.fontFamily];
    element.style.fontSize = desc.fontSize + 'px';
}

/**
 * The lines the program laid out, each at its line height and in its width, as the desktop
 * shows them; a centred line is centred in the width the label was given. A screen reader reads
 * the caption instead, without the hyphens where the layout broke words.
 * @param {HTMLElement} element
 * @param {Boundary.LabelDescription} desc
 */
function showLabel(element, desc) {
    setFont(element, desc);
    element.style.fontWeight = desc.bold ? 'bold' : 'normal';
    element.style.textDecoration = desc.underline ? 'underline' : 'none';
    element.style.color = desc.colour;
    element.style.background = desc.background || 'transparent';
    const spoken = document.createElement('span');
    spoken.className = 'offscreen';
    spoken.textContent = desc.spoken;
    element.replaceChildren(spoken, ...desc.lines.map((text, index) => {
        const line = document.createElement('div');
        line.setAttribute('aria-hidden', 'true');
        line.textContent = text;
        line.style.height = line.style.lineHeight = desc.lineHeight + 'px';
        const width = desc.lineWidths[index];
        fitLine(line, width, desc);
        if (desc.centred) {
            line.style.marginLeft = Math.trunc((desc.boundsWidth - width) / 2) + 'px';
        }
        return line;
    }));
}

/**
 * @param {HTMLButtonElement} element
 * @param {Boundary.ButtonDescription} desc
 */
function showButton(element, desc) {
    setFont(element, desc);
    element.textContent = desc.caption;
    element.disabled = !desc.enabled;
    element.classList.toggle('default', desc.isDefault);
}

/**
 * @param {PageControl} control
 * @param {Boundary.BitmapButtonDescription} desc
 */
function showBitmapButton(control, desc) {
    const element = /** @type {HTMLButtonElement} */ (control.element);
    element.disabled = !desc.enabled;
    element.classList.toggle('default', desc.isDefault);
    element.setAttribute('aria-label', desc.accessibleName || desc.caption);
    showGlyph(control);
}

/**
 * @param {HTMLElement} element
 * @param {Boundary.StaticTextDescription} desc
 */
function showStaticText(element, desc) {
    setFont(element, desc);
    element.textContent = desc.caption;
    element.style.lineHeight = desc.height - 2 + 'px';
    element.style.background = desc.background || 'transparent';
    element.classList.toggle('single', desc.singleBorder);
    element.classList.toggle('centred', desc.centred);
}
