// SPDX-FileCopyrightText: 2026 The Kordalin team
// SPDX-License-Identifier: GPL-3.0-or-later

#include "WebFrontEnd.h"

#include "ControlDescription.h"
#include "forms/Application.h"
#include "forms/BitmapButton.h"
#include "forms/Form.h"
#include "forms/ImageControl.h"
#include "forms/ReadableText.h"
#include "forms/ScreenReading.h"

#include <emscripten/html5.h>
#include <emscripten/val.h>
#include <utility>
#include <vector>

namespace kord::web {

// A control's element: described anew after every change; an image control's pictures and
// surface pixels are sent only when they are new. Its form's screen reading hears of each
// change.
class WebControlView : public forms::ControlView {
public:
    WebControlView(WebFrontEnd& frontEnd, forms::Control& control, int formId)
        : frontEnd_(frontEnd), control_(control), id_(frontEnd.add(control)) {
        if (auto* image = dynamic_cast<forms::ImageControl*>(&control)) {
            image_ = image;
        }
        frontEnd_.page().controlAdded(formId, id_, describeControl(control));
        sendPictures();
    }

    ~WebControlView() override {
        frontEnd_.pending_.erase(this);
        frontEnd_.page().controlRemoved(id_);
        frontEnd_.controls_.erase(id_);
        frontEnd_.controlIds_.erase(&control_);
    }

    void controlChanged() override {
        frontEnd_.page().controlChanged(id_, describeControl(control_));
        sendPictures();
        frontEnd_.readingChanged(control_.form());
    }

    // New drawing is shown once a frame: an animation draws far more often than a screen
    // shows, and sending each tick's part at once would cost the ticks their pace.
    void surfaceChanged(const draw::DirtyRect& changed) override {
        unsent_.add(changed.left, changed.top, changed.right, changed.bottom);
        frontEnd_.showSoon(*this);
        frontEnd_.readingChanged(control_.form());
    }

    void sendUnsent() { sendSurface(std::exchange(unsent_, {})); }

private:
    void sendPictures() {
        if (image_) {
            if (image_->picture() != picture_) {
                picture_ = image_->picture();
                sendPicture(&boundary::Page::picture, picture_.get());
            }
            if (image_->surface() && !surfaceShown_) {
                surfaceShown_ = true;
                sendSurface(wholeOf(image_->surface()->buffer()));
            }
        } else if (const auto* button = dynamic_cast<const forms::BitmapButton*>(&control_)) {
            if (button->glyph() != picture_) {
                picture_ = button->glyph();
                sendPicture(&boundary::Page::glyph, picture_.get());
            }
        }
    }

    // `send` is the page's call for the picture or the glyph.
    using PictureCall = void (boundary::Page::*)(int, int, int,
                                                 std::span<const unsigned char>) const;
    void sendPicture(PictureCall send, const draw::PixelBuffer* picture) {
        if (!picture) {
            (frontEnd_.page().*send)(id_, 0, 0, {});
            return;
        }
        std::vector<unsigned char> rgba;
        copyPixels(*picture, wholeOf(*picture), rgba);
        (frontEnd_.page().*send)(id_, picture->width(), picture->height(), rgba);
    }

    void sendSurface(const draw::DirtyRect& area) {
        if (area.empty()) {
            return;
        }
        // The page reads the changed part straight from the mirror in the module's memory, so
        // an animation makes no garbage for the browser to collect.
        const draw::PixelBuffer& buffer = image_->surface()->buffer();
        copyPixels(buffer, area, mirror_);
        frontEnd_.page().surfacePixels(id_, buffer.width(), buffer.height(), mirror_, area.left,
                                       area.top, area.right - area.left, area.bottom - area.top);
    }

    WebFrontEnd& frontEnd_;
    forms::Control& control_;
    int id_;
    forms::ImageControl* image_ = nullptr;
    std::shared_ptr<const draw::PixelBuffer> picture_;
    bool surfaceShown_ = false;
    draw::DirtyRect unsent_;
    // The surface as red, green, blue and opacity bytes, the page's order.
    std::vector<unsigned char> mirror_;
};

// A form's layer of the stage, shown while the form is the one the user sees. What a screen
// reader is to hear of it goes to the page at the pace of a ScreenReading: the texts on its
// drawing surfaces as their images' names, and the news as an announcement. A new screen's
// first news is its caption and its whole page.
class WebFormView : public forms::FormView {
public:
    WebFormView(WebFrontEnd& frontEnd, forms::Form& form)
        : frontEnd_(frontEnd), form_(form), id_(frontEnd.add(form)),
          reading_(form, &form.application().clock(),
                   [this](const forms::ScreenReading::News& news) { tell(news); }) {
        frontEnd_.page().formAdded(id_, describeForm(form));
    }

    void readingChanged() { reading_.changed(); }
    void changesPresented() override {
        ++frontEnd_.presentations_;
        reading_.presented();
    }

    ~WebFormView() override {
        frontEnd_.page().formRemoved(id_);
        frontEnd_.forms_.erase(id_);
    }

    void formChanged(bool /*activate*/) override {
        frontEnd_.page().formChanged(id_, describeForm(form_));
        frontEnd_.showActiveForm();
        if (form_.isVisible() && !shown_) {
            reading_.tellAllAgain();
        }
        shown_ = form_.isVisible();
        reading_.changed();
    }

    std::unique_ptr<forms::ControlView> controlAdded(forms::Control& control) override {
        return std::make_unique<WebControlView>(frontEnd_, control, id_);
    }

    void stackingChanged(const forms::Control& /*moved*/) override {
        std::vector<int> order;
        for (const forms::Control* control : form_.stackingOrder()) {
            order.push_back(frontEnd_.controlIds_.at(control));
        }
        frontEnd_.page().restack(id_, order);
    }

private:
    void tell(const forms::ScreenReading::News& news) {
        if (news.pageChanged) {
            for (const auto& control : form_.controls()) {
                auto* image = dynamic_cast<forms::ImageControl*>(control.get());
                if (image && image->isShowing() && image->hasCanvas()) {
                    frontEnd_.page().surfaceTexts(
                        frontEnd_.controlIds_.at(image),
                        forms::readableLines(image->canvas().visibleTexts()));
                }
            }
        }
        if (!news.text.empty()) {
            frontEnd_.page().announce(id_, news.text);
        }
    }

    WebFrontEnd& frontEnd_;
    forms::Form& form_;
    int id_;
    bool shown_ = false;
    forms::ScreenReading reading_;
};

void WebFrontEnd::readingChanged(const forms::Form& form) {
    if (auto* view = dynamic_cast<WebFormView*>(form.view())) {
        view->readingChanged();
    }
}

WebFrontEnd::WebFrontEnd() : page_(emscripten::val::module_property("page")) {}

std::unique_ptr<forms::FormView> WebFrontEnd::viewFor(forms::Form& form) {
    return std::make_unique<WebFormView>(*this, form);
}

int WebFrontEnd::add(forms::Form& form) {
    forms_[nextId_] = &form;
    return nextId_++;
}

int WebFrontEnd::add(forms::Control& control) {
    controls_[nextId_] = &control;
    controlIds_[&control] = nextId_;
    return nextId_++;
}

int WebFrontEnd::idOf(const forms::Form* form) const {
    for (const auto& [id, known] : forms_) {
        if (known == form) {
            return id;
        }
    }
    return 0;
}

forms::Form* WebFrontEnd::formWithId(int id) const {
    const auto found = forms_.find(id);
    return found == forms_.end() ? nullptr : found->second;
}

forms::Control* WebFrontEnd::controlWithId(int id) const {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

void WebFrontEnd::showSoon(WebControlView& view) {
    pending_.insert(&view);
    if (!frameRequested_) {
        frameRequested_ = true;
        emscripten_request_animation_frame(
            [](double, void* frontEnd) {
                static_cast<WebFrontEnd*>(frontEnd)->frameRequested_ = false;
                static_cast<WebFrontEnd*>(frontEnd)->showPending();
                return EM_FALSE;
            },
            this);
    }
}

void WebFrontEnd::showPending() {
    for (WebControlView* view : std::exchange(pending_, {})) {
        view->sendUnsent();
    }
}

void WebFrontEnd::showActiveForm() {
    const forms::Form* active = app_ && !app_->terminated() ? app_->activeForm() : nullptr;
    page_.showForm(idOf(active));
}

} // namespace kord::web
