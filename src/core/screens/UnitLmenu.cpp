// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "UnitLmenu.h"

#include "ChapterRegistry.h"
#include "ScreenPictures.h"
#include "UnitTitel1.h"
#include "Unitautor1.h"
#include "Whereabouts.h"
#include "chapters/framework/ChapterScreen.h"
#include "forms/Application.h"
#include "forms/LabelRow.h"

namespace kord::screens {

namespace {

// Builds the menu window from the registered chapters' descriptors and leads the user to a chapter
// and back. The constructor makes all labels before the buttons, because each button takes its
// accessible name from its label. The chapter list, the button labels and BitBtn share one order,
// with the end entry last in the latter two. A press runs openChapter(), which hides the menu and
// gives the chapter a callback that shows it again. Closing the menu closes the intro and title
// forms too, where they exist.
constexpr int kLabelLeft = 64;
constexpr int kButtonLeft = 24;
constexpr int kButtonWidth = 25;

// Below the chapters' lines: the line and the button that end the program.
constexpr chapters::MenuLine kEndLine{"Label14", 517, 177, 24, "Programm beenden", 19};
constexpr chapters::MenuButton kEndButton{.top = 514, .height = 25};

forms::Label* createMenuLabel(forms::Form& menu, const chapters::MenuLine& line) {
    return forms::createLabel(menu, {line.name, kLabelLeft, line.top, line.width, line.height,
                                     line.caption, line.pixelHeight, clWindowText,
                                     line.style | forms::Opaque});
}

} // namespace

TMenubild::TMenubild(forms::Application& app) : forms::Form(app) {
    setCaption("Lichtwellenleiter Menu");
    setColour(clBtnFace);
    setBorderStyle(forms::BorderStyle::SingleWithClose);
    setCentredOnFirstShow(true);

    // The chapters' lines from top to bottom, then the end line; each button beside its line.
    const auto chapterList = registeredChapters();
    std::vector<forms::Label*> buttonLabels;
    for (const chapters::ChapterDescriptor* chapter : chapterList) {
        // The first menu line is the one the button stands beside, so a chapter needs at least
        // one. The others are plain topic lines without a button.
        buttonLabels.push_back(createMenuLabel(*this, chapter->menuLines.front()));
        for (const chapters::MenuLine& topic : chapter->menuLines.subspan(1)) {
            createMenuLabel(*this, topic);
        }
    }
    buttonLabels.push_back(createMenuLabel(*this, kEndLine));

    const std::shared_ptr<const draw::PixelBuffer>& glyph = screenPictures().menuGlyph;
    auto addButton = [&](const chapters::MenuButton& place, forms::Label* label) {
        // Numbered from 1 in the order of adding: with six chapters the end button is BitBtn7.
        auto* button = add<forms::BitmapButton>("BitBtn" + std::to_string(BitBtn.size() + 1));
        button->setGlyph(glyph);
        button->setBounds(kButtonLeft, place.top, kButtonWidth, place.height);
        // The label beside each button says what it does: a screen reader names the button by it.
        button->setAccessibleName(label->caption());
        BitBtn.push_back(button);
        return button;
    };
    for (std::size_t i = 0; i < chapterList.size(); ++i) {
        // Copied into the handler by value, since the loop's variables are gone when the button is
        // pressed.
        const int number = chapterList[i]->number;
        addButton(chapterList[i]->menuButton, buttonLabels[i])->onClick = [this, number] {
            openChapter(number);
        };
    }
    addButton(kEndButton, buttonLabels.back())->onClick = [this] { Close(); };
    // The first chapter's button; the end button is always added, so the index is valid even
    // without chapters.
    setDefaultButton(BitBtn[0]);
}

void TMenubild::FormCreate() {
    setBounds(100, 50, 800, 600);
    BitBtn[0]->setFocus();
}

void TMenubild::openChapter(int number) {
    Hide();
    application().disposeClosedForms();
    // The number must be a registered one, as the descriptor is used without a null test.
    chapters::ChapterScreen* chapter = chapterNumbered(number)->open(application());
    // Set before the chapter is shown, so that the way back exists from the start.
    chapter->setReturnToMenu([this] {
        Show();
        menuBack();
    });
    chapterOpened(number, *chapter);
    chapter->Show();
}

void TMenubild::FormClose() {
    // Either form may be missing: startProgram() with a chapter makes the intro but no title form.
    if (UnitTitel1::Vorspann) {
        UnitTitel1::Vorspann->Close();
    }
    if (Unitautor1::Titelbild) {
        Unitautor1::Titelbild->Close();
    }
}

} // namespace kord::screens
