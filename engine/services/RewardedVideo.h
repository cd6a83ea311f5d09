#pragma once
// The rewarded-video advertising service. Every handler and event arrives on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {

struct VideoReward {
    double amount = 1;
    std::string type = "coins";
};

// One loaded video. The owner sets the event handlers it wants before showing it.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    virtual bool CanShow() const = 0;
    // Plays the video full screen; `onReward` runs if the player earns the reward.
    virtual void Show(std::function<void(const VideoReward&)> onReward) = 0;
    // Describes how the video was served, for the debug log.
    virtual std::string ResponseInfo() const = 0;

    std::function<void(long long value, const std::string& currency)> onPaid;
    std::function<void()> onImpression;
    std::function<void()> onClicked;
    std::function<void()> onOpened;
    std::function<void()> onClosed;
    std::function<void(const std::string& error)> onOpenFailed;
};

class RewardedVideoService {
public:
    using LoadDone =
        std::function<void(std::shared_ptr<RewardedVideo> video, std::optional<std::string> error)>;
    virtual ~RewardedVideoService() = default;
    // Requests a video; `done` is called once with a video or an error.
    virtual void Load(const std::string& adUnitId, LoadDone done) = 0;
    // Frees a video; it is not used again.
    virtual void Release(const std::shared_ptr<RewardedVideo>& video) = 0;
};

}  // namespace engine
