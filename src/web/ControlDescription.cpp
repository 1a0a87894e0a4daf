// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlDescription.h"

#include "draw/GlyphText.h"
#include "draw/SymbolLetters.h"
#include "forms/Bevel.h"
#include "forms/BitmapButton.h"
#include "forms/Form.h"
#include "forms/ImageControl.h"
#include "forms/Label.h"
#include "forms/ReadableText.h"
#include "forms/StaticText.h"
#include "forms/TrackBar.h"

#include <cstdio>
#include <string>

namespace kord::web {

using emscripten::val;

namespace {

// Turns forms and controls into plain JavaScript objects for the page, and pixel buffers into RGBA
// bytes. describeControl sets the properties that all controls share, then picks one describe
// function by dynamic type, which adds the kind and its own properties to the same object. Nothing
// is kept between calls, so each object is a snapshot and goes stale when the control changes.
// Colours lose their top byte and become CSS text, so 0x00FFFF gives #00FFFF; a missing background
// goes out as null.
std::string cssColour(Colour colour) {
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour & 0xFFFFFF));
    return text;
}

// The page picks the installed fonts of the same metrics as the glyph table's by family.
const char* familyOf(std::string_view programFontName) {
    return draw::familyNamed(programFontName) == draw::FontFamily::Symbol ? "symbol" : "sans";
}

// Text in the symbol font is stored in that font's own codes, so the lines, the caption and the
// spoken text must all be converted to Unicode or they would disagree. The caption keeps its
// layout hyphens; the spoken text drops them.
void describeLabel(const forms::Label& label, val& out) {
    const bool symbol = draw::familyNamed(label.fontName()) == draw::FontFamily::Symbol;
    val lines = val::array();
    for (const std::string& line : label.lines()) {
        lines.call<void>("push", symbol ? draw::symbolTextToUnicode(line) : line);
    }
    out.set("kind", "label");
    out.set("caption", symbol ? draw::symbolTextToUnicode(label.caption()) : label.caption());
    out.set("spoken", forms::withoutLayoutHyphens(
                          symbol ? draw::symbolTextToUnicode(label.caption()) : label.caption()));
    out.set("lines", lines);
    out.set("lineHeight", label.layout().lineHeight);
    out.set("boundsWidth", label.boundsWidth());
    out.set("fontFamily", familyOf(label.fontName()));
    out.set("fontSize", label.pixelHeight());
    out.set("bold", label.bold());
    out.set("underline", label.underline());
    out.set("colour", cssColour(label.colour()));
    // An opaque label is filled with its form's colour, not one of its own.
    out.set("background",
            label.transparent() ? val::null() : val(cssColour(label.form().colour())));
    out.set("centred", label.centred());
}

void describeButton(const forms::Button& button, val& out) {
    const forms::Form& form = button.form();
    // Bitmap buttons arrive through the same branch of describeControl as plain ones, so the two
    // are told apart here.
    out.set("kind", dynamic_cast<const forms::BitmapButton*>(&button) ? "bitmapbutton" : "button");
    out.set("caption", button.caption());
    out.set("isDefault", button.isDefault());
    out.set("fontFamily", familyOf(form.fontName()));
    out.set("fontSize", form.fontPixelHeight());
}

void describeImage(const forms::ImageControl& image, val& out) {
    out.set("kind", "image");
    const draw::Surface* surface = image.surface();
    // An image may have no surface; it then reports 0 by 0.
    out.set("surfaceWidth", surface ? surface->width() : 0);
    out.set("surfaceHeight", surface ? surface->height() : 0);
}

void describeStaticText(const forms::StaticText& text, val& out) {
    const forms::Form& form = text.form();
    // Family and size are chosen together: without a font name of its own the text takes both from
    // the form, and its own pixel height is ignored.
    const bool ownFont = !text.fontName().empty();
    out.set("kind", "statictext");
    out.set("caption", text.caption());
    out.set("background", text.background() ? val(cssColour(*text.background())) : val::null());
    out.set("singleBorder", text.singleBorder());
    out.set("centred", text.centred());
    out.set("fontFamily", familyOf(ownFont ? text.fontName() : form.fontName()));
    out.set("fontSize", ownFont ? text.pixelHeight() : form.fontPixelHeight());
}

void describeTrackBar(const forms::TrackBar& bar, val& out) {
    out.set("kind", "trackbar");
    out.set("minimum", bar.minimum());
    out.set("maximum", bar.maximum());
    out.set("position", bar.position());
    out.set("unit", bar.unit());
    out.set("page", forms::TrackBar::kPage);
}

} // namespace

val describeForm(const forms::Form& form) {
    val out = val::object();
    out.set("caption", form.caption());
    out.set("colour", cssColour(form.colour()));
    out.set("clientWidth", form.clientWidth());
    out.set("clientHeight", form.clientHeight());
    // Single is the one style reported as not closable; the menu's SingleWithClose, for example,
    // is closable.
    out.set("closable", form.borderStyle() != forms::BorderStyle::Single);
    out.set("visible", form.isVisible());
    return out;
}

// The first cast that succeeds decides, so a class derived from one tested here needs its own
// branch before its base, or a distinction inside the base's function. A type with no branch still
// goes out with the shared properties, as kind "other".
val describeControl(const forms::Control& control) {
    val out = val::object();
    out.set("name", control.name());
    out.set("left", control.left());
    out.set("top", control.top());
    out.set("width", control.width());
    out.set("height", control.height());
    out.set("visible", control.isVisible());
    out.set("enabled", control.isEnabled());
    out.set("focused", control.hasFocus());
    out.set("accessibleName", control.accessibleName());
    if (const auto* label = dynamic_cast<const forms::Label*>(&control)) {
        describeLabel(*label, out);
    } else if (const auto* button = dynamic_cast<const forms::Button*>(&control)) {
        describeButton(*button, out);
    } else if (const auto* image = dynamic_cast<const forms::ImageControl*>(&control)) {
        describeImage(*image, out);
    } else if (const auto* text = dynamic_cast<const forms::StaticText*>(&control)) {
        describeStaticText(*text, out);
    } else if (const auto* bar = dynamic_cast<const forms::TrackBar*>(&control)) {
        describeTrackBar(*bar, out);
    } else if (dynamic_cast<const forms::Bevel*>(&control)) {
        out.set("kind", "bevel");
    } else {
        out.set("kind", "other");
    }
    return out;
}

// Right and bottom lie one past the last pixel, which is how copyPixels reads them.
draw::DirtyRect wholeOf(const draw::PixelBuffer& buffer) {
    return {0, 0, buffer.width(), buffer.height()};
}

// Writes just the pixels inside area, at their place in a full-size image, and leaves the others
// in rgba as they were. The caller must therefore keep the same vector between calls, and copy the
// whole buffer the first time and after a change of width. Nothing is clipped: area must lie
// within the buffer.
void copyPixels(const draw::PixelBuffer& buffer, const draw::DirtyRect& area,
                std::vector<unsigned char>& rgba) {
    const std::size_t width = static_cast<std::size_t>(buffer.width());
    rgba.resize(width * buffer.height() * 4);
    for (int y = area.top; y < area.bottom; ++y) {
        const std::uint32_t* in = buffer.data() + y * width;
        // With a width of 10 and an area starting at left 3, top 2, writing begins at byte (2 * 10
        // + 3) * 4 = 92.
        unsigned char* out = rgba.data() + (y * width + area.left) * 4;
        for (int x = area.left; x < area.right; ++x) {
            // Red sits in bits 16 to 23, then green, then blue, so 0x00FF8040 is written as FF 80
            // 40 FF. The top byte is dropped and alpha is always full.
            const std::uint32_t pixel = in[x];
            *out++ = static_cast<unsigned char>(pixel >> 16);
            *out++ = static_cast<unsigned char>(pixel >> 8);
            *out++ = static_cast<unsigned char>(pixel);
            *out++ = 0xFF;
        }
    }
}

} // namespace kord::web
