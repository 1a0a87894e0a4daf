// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ControlDescription.h"

#include "draw/GlyphText.h"
#include "draw/SymbolLetters.h"
#include "draw/Utf8.h"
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

using namespace boundary;

namespace {

std::string cssColour(Colour colour) {
    // Exactly fits "#", six digits and the closing null. The mask below keeps it to six digits:
    // 0xFF12AB34 gives "#12AB34", and 0x80 is padded to "#000080".
    char text[8];
    std::snprintf(text, sizeof text, "#%06X", static_cast<unsigned>(colour & 0xFFFFFF));
    return text;
}

// The page picks the installed fonts of the same metrics as the glyph table's by family.
FontFamily familyOf(std::string_view programFontName) {
    // Symbol is the one family told apart; whatever else the name resolves to is shown as sans.
    return draw::familyNamed(programFontName) == draw::FontFamily::Symbol ? FontFamily::symbol
                                                                          : FontFamily::sans;
}

// The fields every kind has.
void describeCommon(const forms::Control& control, ControlCommon& out) {
    out.name = control.name();
    out.left = control.left();
    out.top = control.top();
    out.width = control.width();
    out.height = control.height();
    out.visible = control.isVisible();
    out.enabled = control.isEnabled();
    out.focused = control.hasFocus();
    out.accessibleName = control.accessibleName();
}

// The description of `control`'s kind, with the fields every kind has filled in.
template <class Description> Description describedAs(const forms::Control& control) {
    // Description must be usable as a ControlCommon. Fields special to its kind are left as
    // constructed, for the caller to fill.
    Description out;
    describeCommon(control, out);
    return out;
}

LabelDescription describeLabel(const forms::Label& label) {
    const bool symbol = draw::familyNamed(label.fontName()) == draw::FontFamily::Symbol;
    auto out = describedAs<LabelDescription>(label);
    // Text in the Symbol font is stored by that font's own letters, so it is translated to the
    // Unicode characters they stand for before the page gets it.
    out.caption = symbol ? draw::symbolTextToUnicode(label.caption()) : label.caption();
    // Taken from the translated caption, so this has to follow the line above.
    out.spoken = forms::withoutLayoutHyphens(out.caption);
    for (const std::string& line : label.lines()) {
        out.lines.push_back(symbol ? draw::symbolTextToUnicode(line) : line);
        // Measured on the untranslated line, since that is the text that belongs to the label's
        // own face. Each line gets one width, so lines and lineWidths share their indexes.
        out.lineWidths.push_back(draw::textAdvance(label.face(), draw::decodeUtf8(line)));
    }
    out.lineHeight = label.layout().lineHeight;
    out.boundsWidth = label.boundsWidth();
    out.fontFamily = familyOf(label.fontName());
    out.fontSize = label.pixelHeight();
    out.bold = label.bold();
    out.underline = label.underline();
    out.colour = cssColour(label.colour());
    // An opaque label is filled with the colour of its form.
    out.background = label.transparent() ? "" : cssColour(label.form().colour());
    out.centred = label.centred();
    return out;
}

ControlDescription describeButton(const forms::Button& button) {
    // The bitmap button has to be recognised first, as the code below would describe it as an
    // ordinary button. Its description gets no font, whereas an ordinary button takes the form's.
    if (dynamic_cast<const forms::BitmapButton*>(&button)) {
        auto out = describedAs<BitmapButtonDescription>(button);
        out.caption = button.caption();
        out.isDefault = button.isDefault();
        return out;
    }
    const forms::Form& form = button.form();
    auto out = describedAs<ButtonDescription>(button);
    out.caption = button.caption();
    out.isDefault = button.isDefault();
    out.fontFamily = familyOf(form.fontName());
    out.fontSize = form.fontPixelHeight();
    return out;
}

ImageDescription describeImage(const forms::ImageControl& image) {
    auto out = describedAs<ImageDescription>(image);
    const draw::Surface* surface = image.surface();
    // An image without a surface is reported as 0 by 0.
    out.surfaceWidth = surface ? surface->width() : 0;
    out.surfaceHeight = surface ? surface->height() : 0;
    return out;
}

StaticTextDescription describeStaticText(const forms::StaticText& text) {
    const forms::Form& form = text.form();
    // The font name decides for both family and size: without one, both come from the form, and
    // the text's own pixel height is not used.
    const bool ownFont = !text.fontName().empty();
    auto out = describedAs<StaticTextDescription>(text);
    out.caption = text.caption();
    out.background = text.background() ? cssColour(*text.background()) : "";
    out.singleBorder = text.singleBorder();
    out.centred = text.centred();
    out.fontFamily = familyOf(ownFont ? text.fontName() : form.fontName());
    out.fontSize = ownFont ? text.pixelHeight() : form.fontPixelHeight();
    return out;
}

TrackBarDescription describeTrackBar(const forms::TrackBar& bar) {
    auto out = describedAs<TrackBarDescription>(bar);
    out.minimum = bar.minimum();
    out.maximum = bar.maximum();
    out.position = bar.position();
    out.unit = bar.unit();
    // The page step is a constant of the class, the same for every track bar.
    out.page = forms::TrackBar::kPage;
    return out;
}

} // namespace

FormDescription describeForm(const forms::Form& form) {
    FormDescription out;
    out.caption = form.caption();
    out.colour = cssColour(form.colour());
    out.clientWidth = form.clientWidth();
    out.clientHeight = form.clientHeight();
    // Every border style except Single gives the form a close button.
    out.closable = form.borderStyle() != forms::BorderStyle::Single;
    out.visible = form.isVisible();
    return out;
}

// Tries the kinds in turn and takes the first match. Button covers bitmap buttons too, which
// describeButton tells apart. A new kind needs its own branch here, or it is described as Other,
// with the common fields only.
ControlDescription describeControl(const forms::Control& control) {
    if (const auto* label = dynamic_cast<const forms::Label*>(&control)) {
        return describeLabel(*label);
    }
    if (const auto* button = dynamic_cast<const forms::Button*>(&control)) {
        return describeButton(*button);
    }
    if (const auto* image = dynamic_cast<const forms::ImageControl*>(&control)) {
        return describeImage(*image);
    }
    if (const auto* text = dynamic_cast<const forms::StaticText*>(&control)) {
        return describeStaticText(*text);
    }
    if (const auto* bar = dynamic_cast<const forms::TrackBar*>(&control)) {
        return describeTrackBar(*bar);
    }
    if (dynamic_cast<const forms::Bevel*>(&control)) {
        return describedAs<BevelDescription>(control);
    }
    return describedAs<OtherDescription>(control);
}

draw::DirtyRect wholeOf(const draw::PixelBuffer& buffer) {
    // The right and bottom edges are exclusive, as the loops in copyPixels expect: a width of 4
    // covers columns 0 to 3.
    return {0, 0, buffer.width(), buffer.height()};
}

// The area must lie within the buffer, as it is not clipped here. An empty area copies nothing,
// but rgba is still sized.
void copyPixels(const draw::PixelBuffer& buffer, const draw::DirtyRect& area,
                std::vector<unsigned char>& rgba) {
    const std::size_t width = static_cast<std::size_t>(buffer.width());
    // Nothing happens when the size already fits, so pixels outside the area stay from earlier
    // calls. After a change of dimensions the old bytes no longer match their rows, and the whole
    // buffer has to be copied.
    rgba.resize(width * buffer.height() * 4);
    for (int y = area.top; y < area.bottom; ++y) {
        // Rows follow each other without padding, so the width is also the step from row to row.
        const std::uint32_t* in = buffer.data() + y * width;
        // Starts at the area's left edge, four bytes a pixel: in a buffer 10 wide, row 2 and left
        // 3 give byte (20 + 3) * 4 = 92. The input pointer stays at the row's start, as x counts
        // from there.
        unsigned char* out = rgba.data() + (y * width + area.left) * 4;
        for (int x = area.left; x < area.right; ++x) {
            // Red sits in bits 16 to 23, green in 8 to 15, blue in 0 to 7: 0x00112233 becomes the
            // bytes 11 22 33 FF. The top byte is dropped and opacity is always full.
            const std::uint32_t pixel = in[x];
            *out++ = static_cast<unsigned char>(pixel >> 16);
            *out++ = static_cast<unsigned char>(pixel >> 8);
            *out++ = static_cast<unsigned char>(pixel);
            *out++ = 0xFF;
        }
    }
}

} // namespace kord::web
