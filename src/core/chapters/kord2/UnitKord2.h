// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "chapters/framework/ChapterDescriptor.h"
#include "chapters/framework/ChapterScreen.h"
#include "chapters/framework/SharedProgress.h" // this chapter's page flag is chapter 6's Textseite
#include "forms/FormPointer.h"

#include <array>
#include <span>

namespace kord::chapters {

namespace kord2 {
struct FibrePicture;
} // namespace kord2

// Chapter 2, the structure of the three kinds of fibre: a text page and three still pictures
// (step-index, graded-index, monomode), each drawn completely by one button press. The three
// pictures are one drawing; what differs between them is one row of the picture table.
class TBild2 : public ChapterScreen {
public:
    explicit TBild2(forms::Application& app);

    void FormCreate() override;

    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();

    forms::Button* Button1;
    forms::Button* Button2;
    forms::Button* Button3;
    forms::Button* Button4;

private:
    void showPicture(forms::Button* pressed, int index);
    // Draws one picture over the whole surface.
    void drawFibrePicture(const kord2::FibrePicture& p);
    // The radius marks and the index profile of the picture's fibre.
    void drawRadiusMarks(const kord2::FibrePicture& p);
    void drawIndexProfile(const kord2::FibrePicture& p);
};

namespace UnitKord2 {
inline forms::FormPointer<TBild2> Bild2;
} // namespace UnitKord2

} // namespace kord::chapters

namespace kord::chapters::kord2 {

// What the menu, the command line, the handout and the snapshot tour know of this chapter.
const ChapterDescriptor& chapter();

} // namespace kord::chapters::kord2
