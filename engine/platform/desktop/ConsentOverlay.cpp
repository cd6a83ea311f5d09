/*
 * Runs the consent form from request to stored answer. The pending callback doubles as the open
 * state: ShowIfRequired keeps it, and a button leads through Answer, which closes the form, writes
 * the answer to the database and then calls back.
 */
#include "engine/platform/desktop/ConsentOverlay.h"

#include "engine/platform/desktop/LocalServicesDatabase.h"
#include "engine/platform/desktop/OverlayLook.h"

namespace engine {

bool ConsentOverlay::required() const {
    return !db_.Consent().has_value();
}

void ConsentOverlay::ShowIfRequired(Done done) {
    if (open()) {
        if (done) done(std::string("The consent form is already shown."));
        return;
    }
    if (!required()) {
        if (done) done(std::nullopt);
        return;
    }
    // An empty callback would read as a closed form, so one that does nothing takes its place.
    done_ = done ? std::move(done) : Done([](std::optional<std::string>) {});
}

void ConsentOverlay::Reset() {
    db_.ClearConsent();
}

void ConsentOverlay::Answer(const std::string& answer) {
    if (!done_) return;
    Done done = std::move(done_);
    // Cleared before the call, so the callback finds the form closed and may ask for it again.
    done_ = nullptr;
    bool stored = db_.SetConsent(answer);
    // A failed write still closes the form; the caller gets the error text.
    done(stored ? std::nullopt : std::optional<std::string>("The consent answer could not be stored."));
}

void ConsentOverlay::OnButton(int action) {
    if (action == kAgree) Answer("personalised");
    if (action == kDecline) Answer("non-personalised");
}

std::vector<OverlayItem> ConsentOverlay::Layout() const {
    using namespace overlay_look;
    std::vector<OverlayItem> items{Shade(0.7f), Card({160, 24, 960, 672})};
    const ServiceTexts& words = texts();
    items.push_back(
        Label({160, 620, 960, 56}, "\xef\x80\xa3  " + words.privacyTitle, 38, kInk, true));  // lock
    items.push_back(Label({200, 500, 880, 112}, words.privacyQuestion, 30, kMutedInk));
    items.push_back(Label({200, 300, 880, 192}, words.privacyDetails, kSmallestText, kMutedInk));
    items.push_back(Button({220, 56, 840, kSmallestTarget}, words.privacyYes, kAgree, kPositive));
    items.push_back(Button({220, 164, 840, kSmallestTarget}, words.privacyNo, kDecline, kQuiet));
    return items;
}

}  // namespace engine
