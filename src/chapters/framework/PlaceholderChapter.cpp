/*
 * Builds a bare chapter window in two stages: the constructor stores the caption pointer and wires
 * the back button, and FormCreate() applies the caption and geometry.
 */
#include "PlaceholderChapter.h"

namespace kord::chapters {

PlaceholderChapter::PlaceholderChapter(forms::Application& app, int& textseite, const char* caption,
                                       const char* backCaption)
    : ChapterScreen(app, textseite), caption_(caption) {
    setBackButton(addButton("Button1", backCaption, 345, 545, 110, [this] { backButtonClick(); }));
}

void PlaceholderChapter::FormCreate() {
    setCaption(QString::fromUtf8(caption_));
    placeWindow();
    placeImage();
    // With the flag at 1, the first press of the back button closes the screen.
    Textseite = 1;
}

} // namespace kord::chapters
