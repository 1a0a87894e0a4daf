// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "forms/BitmapButton.h"
#include "forms/Form.h"
#include "forms/Label.h"

#include <QPointer>
#include <array>

namespace kord::app {

// The chapter menu: a column of chapter titles and sub-topics with seven arrow buttons, six
// that open the chapters and one that ends the program.
class TMenubild : public forms::Form {
    Q_OBJECT
public:
    explicit TMenubild(forms::Application& app);

    void FormCreate() override;
    void FormClose() override;

    // BitBtn1 ... BitBtn7 in tab order.
    std::array<forms::BitmapButton*, 7> BitBtn{};

    // What BitBtn1 ... BitBtn6 do: hides the menu and shows a new instance of chapter `number`
    // (1 to 6); closing the chapter shows the menu again.
    void openChapter(int number);
};

namespace UnitLmenu {
inline QPointer<TMenubild> Menubild;
} // namespace UnitLmenu

} // namespace kord::app
