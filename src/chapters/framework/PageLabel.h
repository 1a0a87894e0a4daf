#pragma once

#include "draw/Colour.h"

namespace kord::chapters {

// One label of a chapter's text page, as a row of the page table.
struct PageLabel {
    const char* name;
    int left, top, width, height;
    const char* caption; // UTF-8
    int pixelHeight;
    bool bold;
    bool underline;
    Colour colour;
    bool wordWrap;
};

} // namespace kord::chapters
