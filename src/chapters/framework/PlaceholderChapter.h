#pragma once

#include "ChapterScreen.h"

namespace kord::chapters {

// A chapter whose diagrams are not there yet: its window with caption and back button only.
class PlaceholderChapter : public ChapterScreen {
    Q_OBJECT
public:
    PlaceholderChapter(forms::Application& app, int& textseite, const char* caption,
                       const char* backCaption);

    void FormCreate() override;

private:
    const char* caption_;
};

} // namespace kord::chapters
