// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "KeyMapping.h"

#include <Qt>

namespace kord::desktop {

// Translates Qt key codes into the forms' keys and tells which of those move a track bar. Qt has
// separate codes for the main Return key and the keypad's Enter; both become Enter.
std::optional<forms::Key> formsKeyOf(int qtKey) {
    switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return forms::Key::Enter;
    case Qt::Key_Tab:
        return forms::Key::Tab;
    case Qt::Key_Space:
        return forms::Key::Space;
    case Qt::Key_Left:
        return forms::Key::Left;
    case Qt::Key_Right:
        return forms::Key::Right;
    case Qt::Key_Up:
        return forms::Key::Up;
    case Qt::Key_Down:
        return forms::Key::Down;
    case Qt::Key_PageUp:
        return forms::Key::PageUp;
    case Qt::Key_PageDown:
        return forms::Key::PageDown;
    case Qt::Key_Home:
        return forms::Key::Home;
    case Qt::Key_End:
        return forms::Key::End;
    default:
        return std::nullopt;
    }
}

// Works by exclusion: a key added to forms::Key counts as a track bar key unless it is named here.
bool movesTrackBar(forms::Key key) {
    return key != forms::Key::Enter && key != forms::Key::Tab && key != forms::Key::Space;
}

} // namespace kord::desktop
