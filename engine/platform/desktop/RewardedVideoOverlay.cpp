/*
 * Runs on one clock: Play zeroes it and stores the callback, Tick adds real seconds to it, and
 * Layout derives the ball, the bar and the countdown from it. The countdown's end and an early
 * close both go through Finish, which answers the stored callback and leaves the overlay closed.
 */
#include "engine/platform/desktop/RewardedVideoOverlay.h"

#include <cmath>
#include <string>

#include "engine/platform/desktop/OverlayLook.h"

namespace engine {

void RewardedVideoOverlay::Play(std::function<void(bool)> finished) {
    elapsed_ = 0;
    finished_ = std::move(finished);
}

void RewardedVideoOverlay::Finish(bool earned) {
    if (!finished_) return;
    auto finished = std::move(finished_);
    // A moved-from std::function has an unspecified state, so it is cleared explicitly for open()
    // to read false, and before the call so that the callback may start another Play.
    finished_ = nullptr;
    finished(earned);
}

void RewardedVideoOverlay::Tick(float realSeconds) {
    if (!open()) return;
    elapsed_ += realSeconds;
    if (elapsed_ >= kSeconds) Finish(true);
}

void RewardedVideoOverlay::OnButton(int action) {
    if (action == kClose) Finish(false);
}

std::vector<OverlayItem> RewardedVideoOverlay::Layout() const {
    using namespace overlay_look;
    const Color screen{0.08f, 0.10f, 0.17f, 1};
    const Color white = Color::white();
    // Rounded up, so a started second counts whole: 0.2 seconds in shows 5, and 4.3 seconds in
    // shows 1.
    int left = static_cast<int>(std::ceil(kSeconds - elapsed_));
    // A ball that rolls across the "video", so the screen visibly plays.
    float phase = std::fmod(elapsed_ / 1.25f, 1.0f);
    float bounce = std::fabs(std::sin(elapsed_ * 3.4f));

    std::vector<OverlayItem> items{Shade(1), Card({140, 110, 1000, 520}, screen)};
    items.back().border = {0.25f, 0.30f, 0.42f, 1};
    items.push_back(Label({140, 540, 1000, 60}, "Wall Breaker", 48, white, true));
    items.push_back(Label({140, 495, 1000, 40}, texts().videoTagline, 28, {0.75f, 0.80f, 0.92f, 1}));
    // The ball's left edge runs from 250 to just under 950 every 1.25 seconds, then jumps back.
    // Its lower edge moves between 250, the top of the strip below (236 + 14), and 390.
    OverlayItem ball = Card({250 + phase * 700, 250 + bounce * 140, 44, 44},
                            {0.98f, 0.45f, 0.25f, 1});  // 44 wide: the panel's 22-pixel corners make it round
    ball.border = {1, 0.8f, 0.6f, 1};
    items.push_back(ball);
    items.push_back(Card({200, 236, 880, 14}, {0.30f, 0.34f, 0.46f, 1}));
    // The bar takes a fraction: 2 seconds in gives 0.4.
    items.push_back(Bar({200, 150, 880, 22}, elapsed_ / kSeconds, kPositive));
    items.push_back(Label({200, 180, 880, 36},
                          left > 0 ? WithNumber(texts().videoCountdown, left) : texts().videoEarned, 26,
                          white));
    // ×, on the panel's corner so that a finger's whole target fits on the screen.
    items.push_back(
        Button({1060, 560, kSmallestTarget, kSmallestTarget}, "\xc3\x97", kClose, {0.30f, 0.34f, 0.46f, 1}));
    items.back().fontSize = 48;
    return items;
}

}  // namespace engine
