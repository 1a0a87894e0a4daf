// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FilmRecorder.h"

#include "forms/Form.h"
#include "forms/ImageControl.h"

#include <cinttypes>
#include <cstdio>
#include <vector>

namespace kord::tools {

namespace {

// The start value and the multiplier of the 64-bit FNV-1a hash. Changing either one changes every
// digest in a film.
constexpr std::uint64_t kFnvOffset = 14695981039346656037ULL;
constexpr std::uint64_t kFnvPrime = 1099511628211ULL;

// Takes in a whole pixel at each step, where standard FNV-1a takes a byte, so other FNV tools give
// different values. The mask drops the top byte, and only the colour counts.
std::uint64_t fnv(std::uint64_t hash, const std::uint32_t* words, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        hash = (hash ^ (words[i] & 0xFFFFFF)) * kFnvPrime;
    }
    return hash;
}

// One image control's surface, digested row by row so that a small change costs only the rows
// it touched.
class SurfaceView : public forms::ControlView {
public:
    explicit SurfaceView(forms::ImageControl& image) : image_(image) {}

    void controlChanged() override {}
    void surfaceChanged(const draw::DirtyRect& changed) override {
        const draw::PixelBuffer& pixels = image_.surface()->buffer();
        // Rows already digested keep their values, and new ones start with the digest of an empty
        // row.
        rows_.resize(static_cast<std::size_t>(pixels.height()), kFnvOffset);
        const auto width = static_cast<std::size_t>(pixels.width());
        // bottom is exclusive: a change from 10 to 12 digests rows 10 and 11 again, each over its
        // full width.
        for (int y = changed.top; y < changed.bottom; ++y) {
            rows_[static_cast<std::size_t>(y)] =
                fnv(kFnvOffset, pixels.data() + static_cast<std::size_t>(y) * width, width);
        }
        changed_ = true;
    }

    // The digest of the whole surface if it changed since the last call.
    bool takeChange(std::uint64_t& digest) {
        if (!changed_) {
            return false;
        }
        changed_ = false;
        digest = kFnvOffset;
        // The order of the rows counts, so the same rows in other places give another digest.
        for (const std::uint64_t row : rows_) {
            digest = (digest ^ row) * kFnvPrime;
        }
        return true;
    }

private:
    forms::ImageControl& image_;
    std::vector<std::uint64_t> rows_;
    bool changed_ = false;
};

} // namespace

class FilmFormView : public forms::FormView {
public:
    explicit FilmFormView(FilmRecorder& recorder) : recorder_(recorder) {}

    void formChanged(bool /*activate*/) override {}
    std::unique_ptr<forms::ControlView> controlAdded(forms::Control& control) override {
        auto* image = dynamic_cast<forms::ImageControl*>(&control);
        if (!image) {
            return nullptr;
        }
        auto view = std::make_unique<SurfaceView>(*image);
        // The caller owns the view and this list only points to it, so the view must still exist
        // whenever changesPresented() runs.
        surfaces_.push_back(view.get());
        return view;
    }
    void stackingChanged(const forms::Control& /*moved*/) override {}
    void changesPresented() override {
        for (SurfaceView* surface : surfaces_) {
            std::uint64_t digest = 0;
            // takeChange() comes first because it also clears the mark. A repaint that leaves the
            // same picture as the last recorded frame adds no line.
            if (surface->takeChange(digest) && digest != last_) {
                last_ = digest;
                recorder_.frame(digest);
            }
        }
    }

private:
    FilmRecorder& recorder_;
    std::vector<SurfaceView*> surfaces_;
    std::uint64_t last_ = 0;
};

std::unique_ptr<forms::FormView> FilmRecorder::viewFor(forms::Form& /*form*/) {
    return std::make_unique<FilmFormView>(*this);
}

void FilmRecorder::frame(std::uint64_t digest) {
    // Enough for the longest line: 20 characters of time, a space, 16 digits, the line end and the
    // closing zero make 39.
    char line[48];
    std::snprintf(line, sizeof line, "%" PRId64 " %016" PRIx64 "\n", now_(), digest);
    film_ += line;
}

} // namespace kord::tools
