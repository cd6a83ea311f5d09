#pragma once
// Rewarded videos on the desktop: loads are answered on the next frame as the command line says
// (ok: a video, fail: an error, none: never), and a shown video plays as the countdown overlay.
// Only one video plays at a time; a video plays once.
#include <memory>
#include <string>

#include "engine/platform/desktop/PendingCalls.h"
#include "engine/platform/desktop/RewardedVideoOverlay.h"
#include "engine/services/RewardedVideo.h"

namespace engine {

enum class VideoFill { Ok, Fail, None };
// "fail" and "none" as the command line spells them; anything else is Ok.
VideoFill ParseVideoFill(const std::string& text);

class LocalRewardedVideoService : public RewardedVideoService {
public:
    explicit LocalRewardedVideoService(VideoFill fill) : fill_(fill) {}

    void Load(const std::string& adUnitId, LoadDone done) override;
    void Release(const std::shared_ptr<RewardedVideo>& video) override;

    void Tick() { pending_.RunDue(); }
    RewardedVideoOverlay& overlay() { return overlay_; }

private:
    class Video;
    VideoFill fill_;
    PendingCalls pending_;
    RewardedVideoOverlay overlay_;
};

}  // namespace engine
