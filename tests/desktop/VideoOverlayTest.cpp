/*
 * Plays rewarded videos through the local service and its overlay with no window, passing the time
 * by hand. The Videos fixture ties the service to an overlay stack and counts what the callbacks
 * report. There are two clocks: the service's Tick delivers the answer to a load, and the stack's
 * Tick moves the playing video on. A test therefore loads, watches, then ticks, clicks or goes
 * back, and reads the counters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/desktop/LocalRewardedVideoService.h"
#include "engine/platform/desktop/OverlayStack.h"

using namespace engine;

namespace {

// The service with its overlay on a stack, and a video loaded the way the game does it.
struct Videos {
    explicit Videos(VideoFill fill = VideoFill::Ok) : service(fill) { stack.Add(service.overlay()); }

    // Only for a fill that answers by the next Tick: the callback writes to a local of this
    // function.
    std::shared_ptr<RewardedVideo> Loaded() {
        std::shared_ptr<RewardedVideo> got;
        service.Load("unit", [&](std::shared_ptr<RewardedVideo> v, std::optional<std::string> e) {
            got = v;
            error = e;
        });
        EXPECT_FALSE(got) << "answered inside the call";
        service.Tick();
        return got;
    }
    void Watch(std::shared_ptr<RewardedVideo>& video) {
        // Set before Show, so that a close is counted however soon it comes. Both callbacks hold
        // this fixture, which must outlive the playing.
        video->onClosed = [this] { ++closed; };
        video->Show([this](const VideoReward&) { ++rewards; });
    }
    // Clicks the centre of the overlay's button with that action.
    void ClickButton(int action) {
        for (const OverlayItem& item : service.overlay().Layout())
            if (item.kind == OverlayItem::Kind::Button && item.action == action) {
                stack.Click(item.rect.center());
                return;
            }
        ADD_FAILURE() << "no button " << action;
    }

    // Declared before the stack and so destroyed after it: the stack is given the overlay that the
    // service hands out.
    LocalRewardedVideoService service;
    OverlayStack stack;
    std::optional<std::string> error;
    int rewards = 0;
    int closed = 0;
};

}  // namespace

TEST(RewardedVideoOverlay, WatchedToTheEndGrantsTheRewardThenCloses) {
    Videos v;
    auto video = v.Loaded();
    ASSERT_TRUE(video);
    ASSERT_TRUE(video->CanShow());
    v.Watch(video);
    EXPECT_EQ(v.stack.top(), &v.service.overlay());
    v.stack.Tick(4.9f);
    EXPECT_EQ(v.rewards, 0);
    // 4.9 + 0.2 = 5.1 seconds passes the end of the video, while 4.9 was still short of it.
    v.stack.Tick(0.2f);
    EXPECT_EQ(v.rewards, 1);
    EXPECT_EQ(v.closed, 1);
    EXPECT_EQ(v.stack.top(), nullptr);
    EXPECT_FALSE(video->CanShow());  // a video plays once; the game loads the next
    EXPECT_TRUE(v.Loaded());
}

TEST(RewardedVideoOverlay, ClosingEarlyGrantsNothing) {
    for (bool byBackKey : {false, true}) {
        Videos v;
        auto video = v.Loaded();
        v.Watch(video);
        v.stack.Tick(3);
        if (byBackKey)
            v.stack.Back();
        else
            v.ClickButton(RewardedVideoOverlay::kClose);
        // With the 3 seconds before, this makes 8, well past the end: a video still running behind
        // the closed overlay would grant its reward here.
        v.stack.Tick(5);
        EXPECT_EQ(v.rewards, 0) << byBackKey;
        EXPECT_EQ(v.closed, 1) << byBackKey;
        EXPECT_FALSE(v.service.overlay().open());
    }
}

TEST(RewardedVideoOverlay, TheCountdownAndBarFollowTheTime) {
    Videos v;
    auto video = v.Loaded();
    v.Watch(video);
    v.stack.Tick(2.5f);
    bool sawBar = false, sawCountdown = false;
    for (const OverlayItem& item : v.service.overlay().Layout()) {
        // 2.5 seconds of 5 is exactly one half in floating point, so a plain comparison holds.
        if (item.kind == OverlayItem::Kind::Bar) sawBar = item.fill == 0.5f;
        // The 2.5 seconds left are shown as 3, not cut down to 2.
        if (item.text == "Reward in 3 s") sawCountdown = true;
    }
    EXPECT_TRUE(sawBar);
    EXPECT_TRUE(sawCountdown);
}

TEST(RewardedVideoOverlay, FillModesAnswerAsTheCommandLineSays) {
    Videos failing(ParseVideoFill("fail"));
    EXPECT_FALSE(failing.Loaded());
    EXPECT_EQ(failing.error, "No fill.");

    Videos silent(ParseVideoFill("none"));
    bool answered = false;
    // Loaded is not used here because it expects an answer, and this fill gives none even after a
    // Tick.
    silent.service.Load("unit", [&](auto, auto) { answered = true; });
    silent.service.Tick();
    EXPECT_FALSE(answered);
    EXPECT_EQ(ParseVideoFill("ok"), VideoFill::Ok);
}

TEST(RewardedVideoOverlay, AReleasedOrSecondVideoCannotShowOverAPlayingOne) {
    Videos v;
    auto first = v.Loaded();
    auto second = v.Loaded();
    v.Watch(first);
    EXPECT_FALSE(second->CanShow());
    std::string failure;
    second->onOpenFailed = [&](const std::string& e) { failure = e; };
    // Show on a video that cannot be shown must answer through onOpenFailed and never reach the
    // reward callback.
    second->Show([](const VideoReward&) { ADD_FAILURE() << "rewarded"; });
    EXPECT_FALSE(failure.empty());
    // Six seconds take the first video past its end, which frees the overlay for the second.
    v.stack.Tick(6);
    EXPECT_TRUE(second->CanShow());
    v.service.Release(second);
    EXPECT_FALSE(second->CanShow());
}
