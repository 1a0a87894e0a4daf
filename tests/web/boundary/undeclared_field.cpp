// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

// A label's description with a field the boundary does not declare: must not compile.

#include "boundary/Boundary.h"

kord::web::boundary::LabelDescription shadowedLabel() {
    kord::web::boundary::LabelDescription label;
    label.shadow = true;
    return label;
}
