/*
 * Plays a rewarded video in two steps: Show opens it and registers it with the service, and the
 * next Tick finishes it. The reward and close callbacks therefore come from Tick, never from
 * inside Show.
 */
#include "engine/platform/headless/FakeRewardedVideoService.h"

#include <functional>

namespace engine {

class FakeRewardedVideoService::Video : public RewardedVideo, public std::enable_shared_from_this<Video> {
public:
    explicit Video(FakeRewardedVideoService& owner) : owner_(owner) {}
    bool CanShow() const override { return !shown_; }
    void Show(std::function<void(const VideoReward&)> onReward) override {
        shown_ = true;
        onReward_ = std::move(onReward);
        // Shares ownership, so the video lives until Tick even if the game drops its own pointer.
        owner_.playing_ = shared_from_this();
        if (onOpened) onOpened();
        if (onImpression) onImpression();
    }
    std::string ResponseInfo() const override { return "headless test video"; }

    void Finish(bool earned) {
        // The reward comes before the close.
        if (earned && onReward_) onReward_(VideoReward{});
        if (onClosed) onClosed();
    }

private:
    FakeRewardedVideoService& owner_;
    bool shown_ = false;
    std::function<void(const VideoReward&)> onReward_;
};

void FakeRewardedVideoService::Load(const std::string& adUnitId, LoadDone done) {
    ++loadsRequested;
    adUnitsRequested.push_back(adUnitId);
    // In Mode::None neither branch below runs, so the load stays unanswered.
    if (!done) return;
    if (mode == Mode::Ok) done(std::make_shared<Video>(*this), std::nullopt);
    if (mode == Mode::Fail) done(nullptr, std::string("No fill."));
}

void FakeRewardedVideoService::Release(const std::shared_ptr<RewardedVideo>&) {
    ++released;
}

void FakeRewardedVideoService::Tick() {
    if (!playing_) return;
    // Taken out of playing_ before the callbacks run, so a video shown from onClosed is kept for
    // the next Tick.
    std::shared_ptr<Video> video = std::move(playing_);
    playing_.reset();
    video->Finish(earnReward);
}

FakeRewardedVideoService::Mode FakeRewardedVideoService::ParseMode(const std::string& text) {
    if (text == "fail") return Mode::Fail;
    if (text == "none") return Mode::None;
    // Unknown or empty text also means Ok.
    return Mode::Ok;
}

}  // namespace engine
