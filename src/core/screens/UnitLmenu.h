// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/BitmapButton.h"
#include "forms/Form.h"
#include "forms/FormPointer.h"
#include "forms/Label.h"

#include <vector>

namespace kord::screens {

// The chapter menu: a column of chapter titles and sub-topics with an arrow button beside each
// chapter's title, and a last one that ends the program.
class TMenubild : public forms::Form {
public:
    explicit TMenubild(forms::Application& app);

    void FormCreate() override;
    void FormClose() override;

    // BitBtn1, BitBtn2 ... in tab order: one per chapter, then the one that ends the program.
    std::vector<forms::BitmapButton*> BitBtn;

    // What a chapter's button does: hides the menu and shows a new instance of chapter `number`;
    // closing the chapter shows the menu again.
    void openChapter(int number);
};

namespace UnitLmenu {
inline forms::FormPointer<TMenubild> Menubild;
} // namespace UnitLmenu

} // namespace kord::screens
