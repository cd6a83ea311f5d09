/*
 * Answers loads from a queue that Tick runs and plays the loaded videos on the one overlay the
 * service owns, so the service must outlive its videos. Load makes the video, Show uses it up, and
 * Release only bars a later Show.
 */
#include "engine/platform/desktop/LocalRewardedVideoService.h"

namespace engine {

VideoFill ParseVideoFill(const std::string& text) {
    if (text == "fail") return VideoFill::Fail;
    if (text == "none") return VideoFill::None;
    return VideoFill::Ok;
}

class LocalRewardedVideoService::Video : public RewardedVideo, public std::enable_shared_from_this<Video> {
public:
    Video(RewardedVideoOverlay& overlay, std::string adUnitId)
        : overlay_(overlay), adUnitId_(std::move(adUnitId)) {}

    bool CanShow() const override { return !shown_ && !released_ && !overlay_.open(); }

    void Show(std::function<void(const VideoReward&)> onReward) override {
        if (!CanShow()) {
            if (onOpenFailed)
                onOpenFailed(shown_ ? "The video was already shown." : "Another video is playing.");
            return;
        }
        // Set before Play, so a callback that asks CanShow again already gets no.
        shown_ = true;
        // The overlay holds the video until it ends, whatever the game does with its reference.
        overlay_.Play([self = shared_from_this(), onReward = std::move(onReward)](bool earned) {
            // The reward comes before the close, and onClosed is called whether or not the reward
            // was earned.
            if (earned && onReward) onReward(VideoReward{});
            if (self->onClosed) self->onClosed();
        });
        if (onOpened) onOpened();
        if (onImpression) onImpression();
    }

    std::string ResponseInfo() const override { return "local desktop video for " + adUnitId_; }
    void MarkReleased() { released_ = true; }

private:
    RewardedVideoOverlay& overlay_;
    std::string adUnitId_;
    bool shown_ = false;
    bool released_ = false;
};

void LocalRewardedVideoService::Load(const std::string& adUnitId, LoadDone done) {
    // Nothing is queued here, so the caller gets no answer at all, not even an error.
    if (!done || fill_ == VideoFill::None) return;
    if (fill_ == VideoFill::Fail) {
        pending_.Later([done = std::move(done)] { done(nullptr, std::string("No fill.")); });
        return;
    }
    auto video = std::make_shared<Video>(overlay_, adUnitId);
    // The queued call owns the video until it is handed over.
    pending_.Later([done = std::move(done), video] { done(video, std::nullopt); });
}

void LocalRewardedVideoService::Release(const std::shared_ptr<RewardedVideo>& video) {
    // The cast gives null for an empty pointer or another kind of video, and both are ignored. A
    // video already playing runs on, since only CanShow reads the mark.
    if (auto* mine = dynamic_cast<Video*>(video.get())) mine->MarkReleased();
}

}  // namespace engine
