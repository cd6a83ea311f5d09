/*
 * The held callback is the prompt's open state: Show stores it, and Finish takes it away and calls
 * it with the rating. A tap on a star only changes the stored rating, which the next Layout
 * paints, so the choice can be altered until Submit or "Not now" ends it.
 */
#include "engine/platform/desktop/ReviewOverlay.h"

#include "engine/platform/desktop/OverlayLook.h"

namespace engine {

void ReviewOverlay::Show(std::function<void(int)> over) {
    stars_ = 0;
    over_ = std::move(over);
}

void ReviewOverlay::Finish(int stars) {
    if (!over_) return;
    // Emptied before the call, so the prompt already counts as closed and the callback may call
    // Show again without its new callback being wiped.
    auto over = std::move(over_);
    over_ = nullptr;
    over(stars);
}

void ReviewOverlay::OnButton(int action) {
    if (action == kNotNow) Finish(0);
    // With no star chosen the press is ignored and the prompt stays open.
    if (action == kSubmit && stars_ > 0) Finish(stars_);
    // Action 12 gives 12 - 10 + 1 = 3 stars.
    if (action >= kFirstStar && action < kFirstStar + 5) stars_ = action - kFirstStar + 1;
}

std::vector<OverlayItem> ReviewOverlay::Layout() const {
    using namespace overlay_look;
    const Color gold{1.0f, 0.76f, 0.18f, 1};
    std::vector<OverlayItem> items{Shade(0.55f), Card({290, 110, 700, 500})};
    items.push_back(Label({290, 530, 700, 56}, texts().reviewQuestion, 38, kInk, true));
    items.push_back(Label({290, 485, 700, 40}, texts().reviewHint, 28, kMutedInk));
    for (int i = 0; i < 5; ++i) {
        // Font Awesome's star, filled up to the chosen rating.
        OverlayItem star = Button({338 + i * 124.0f, 350, kSmallestTarget + 12, kSmallestTarget + 12},
                                  "\xef\x80\x85", kFirstStar + i, i < stars_ ? gold : kQuiet);
        star.fontSize = 48;
        items.push_back(star);
    }
    items.push_back(Button({330, 160, 300, kSmallestTarget}, texts().reviewLater, kNotNow, kQuiet));
    items.push_back(Button({650, 160, 300, kSmallestTarget}, texts().reviewSubmit, kSubmit,
                           stars_ > 0 ? kPositive : kCardBorder));
    return items;
}

}  // namespace engine
